// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserLanguages.h"

#include <QLocale>

QStringList userLanguages()
{
    return QLocale::system().uiLanguages();
}
