// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProductIdentity.h"

#include "ProductInfo.h"

#include <QGuiApplication>

void applyProductIdentity()
{
    QGuiApplication::setApplicationName(QString::fromLatin1(ProductInfo::name));
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(ProductInfo::name));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(ProductInfo::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProductInfo::desktopFileName));
}
