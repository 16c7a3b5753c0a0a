// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionEnd.h"

#include <QGuiApplication>
#include <QWidget>

void closeWithTheSession(QWidget *window)
{
    // Direct, as Qt asks: the session manager's question is answered before it returns.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, window, &QWidget::close,
                     Qt::DirectConnection);
}
