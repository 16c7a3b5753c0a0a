// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

void useWindowFonts()
{
    for (const QString &face : {u"Regular"_s, u"Bold"_s, u"BoldItalic"_s})
        QFontDatabase::addApplicationFont(u":/fonts/LiberationSans-%1.ttf"_s.arg(face));
    // Taken only where no font is named Arial: a system that has Arial keeps it.
    QFont::insertSubstitution(u"Arial"_s, u"Liberation Sans"_s);
}
