// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QStringList>

// The languages the program has a translation for, as the translations in its resources
// name them ("de", "pt_BR"), so that a language added to the build is tested too.
inline QStringList shippedLanguages()
{
    const QString prefix = QStringLiteral("zorvantile_");
    QStringList languages;
    const QStringList files = QDir(QStringLiteral(":/translations"))
                                  .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        languages << file.sliced(prefix.size()).chopped(3);
    if (languages.isEmpty())
        qFatal("the program holds no translations");
    return languages;
}
