// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserLanguages.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's texts, and Qt's own (the farewell box's button, the headings of --help),
// in the first of the user's languages that the program is translated into. The texts
// are written in English, so English needs no translation: when it comes first, or when
// none of the user's languages has a translation, every text stays as it is written.
// The translations are installed into the running application for as long as this
// object lives, which is why it needs the application to exist first.
class Translations
{
public:
    // The user's languages, most wanted first, as QLocale::uiLanguages() names them.
    explicit Translations(const QStringList &preferredLanguages = userLanguages());

    // The language chosen, as the translation is named ("de", "pt_BR"); empty for English.
    QString language() const { return program.language(); }

private:
    QTranslator program;
    QTranslator qt;
};
