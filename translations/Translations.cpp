// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The languages the program carries, as the translations are named ("de", "pt_BR").
QStringList shippedLanguages()
{
    const QString prefix = u"zorvantile_"_s;
    QStringList shipped;
    for (const QString &file : QDir(u":/translations"_s).entryList({prefix + u"*.qm"_s}))
        shipped << file.sliced(prefix.size()).chopped(3);
    return shipped;
}

} // namespace

Translations::Translations(const QStringList &preferredLanguages)
{
    for (const QString &preferred : preferredLanguages) {
        // The C locale is English where the user has it; later in the list it is how Qt
        // names a code it does not know, which is passed over below.
        if (preferred == u"C" || preferred == u"POSIX") {
            if (&preferred == &preferredLanguages.first())
                return; // the texts as they are written
            continue;
        }
        const QLocale locale(preferred);
        // A code Qt does not know: the user's next language is taken instead.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        if (locale.language() == QLocale::English)
            return;
        // Tries the language with its region and script first, then without.
        if (program.load(locale, u"zorvantile"_s, u"_"_s, u":/translations"_s))
            break;
        // A region without a translation of its own reads that of another region that
        // writes the language in the same script (Singapore's Chinese is China's).
        bool loaded = false;
        for (const QString &shipped : shippedLanguages()) {
            const QLocale other(shipped);
            if (other.language() == locale.language() && other.script() == locale.script()) {
                loaded = program.load(u":/translations/zorvantile_"_s + shipped);
                break;
            }
        }
        if (loaded)
            break;
    }
    if (program.isEmpty())
        return;
    QCoreApplication::installTranslator(&program);

    // Where Qt's translations are not installed, its few words stay English.
    if (qt.load(QLocale(program.language()), u"qtbase"_s, u"_"_s,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}
