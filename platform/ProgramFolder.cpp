#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString pathInFolder(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty())
        return QString();
    return folder + QDir::separator() + fileName;
}
