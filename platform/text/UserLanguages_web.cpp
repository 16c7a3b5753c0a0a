// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserLanguages.h"

#include <QLocale>
#include <QString>

#include <emscripten/val.h>

using emscripten::val;

QStringList userLanguages()
{
    const val navigator = val::global("navigator");
    QStringList languages;
    const val listed = navigator["languages"];
    if (!listed.isUndefined() && !listed.isNull()) {
        const int count = listed["length"].as<int>();
        for (int i = 0; i < count; ++i)
            languages << QString::fromStdString(listed[i].as<std::string>());
    }
    if (languages.isEmpty())
        return QLocale::system().uiLanguages();
    return languages;
}
