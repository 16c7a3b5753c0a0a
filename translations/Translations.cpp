#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

using namespace Qt::StringLiterals;

Translations::Translations(const QStringList &preferredLanguages)
{
    for (const QString &preferred : preferredLanguages) {
        const QLocale locale(preferred);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return; // the texts as they are written
        // Tries the language with its region and script first, then without.
        if (program.load(locale, u"zorvantile"_s, u"_"_s, u":/translations"_s))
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
