// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// As the system lists them, without fontconfig's aliases: with its usual configuration it
// answers for Arial with any sans-serif face. Qt names a family that two foundries make
// "Family [Foundry]".
bool systemHasFamily(const QStringList &families, const QString &family)
{
    return std::any_of(families.cbegin(), families.cend(), [&](const QString &listed) {
        return listed.compare(family, Qt::CaseInsensitive) == 0
            || listed.startsWith(family + u" ["_s, Qt::CaseInsensitive);
    });
}

} // namespace

int addMissingWindowFonts(const QString &fontFolder)
{
    const QStringList families = QFontDatabase::families();
    if (systemHasFamily(families, u"Arial"_s) || systemHasFamily(families, u"Liberation Sans"_s))
        return 0;
    int added = 0;
    for (const QString &face : {u"Regular"_s, u"Bold"_s, u"BoldItalic"_s}) {
        if (QFontDatabase::addApplicationFont(u"%1/LiberationSans-%2.ttf"_s.arg(fontFolder, face))
            != -1)
            ++added;
    }
    if (added < 3)
        std::fprintf(stderr,
                     "zorvantile: the Liberation Sans fonts are missing from %s (Debian "
                     "package fonts-liberation2); captions may not fit the window\n",
                     qPrintable(fontFolder));
    return added;
}

void useWindowFonts()
{
    addMissingWindowFonts(QStringLiteral(ZORVANTILE_FONT_FOLDER));
    // Taken only where no font is named Arial: a system that has Arial keeps it.
    QFont::insertSubstitution(u"Arial"_s, u"Liberation Sans"_s);
}
