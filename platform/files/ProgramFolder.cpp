// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif
#ifdef Q_OS_WASM
#include "WebPage.h"
#endif

namespace {

#ifdef Q_OS_LINUX
// The running executable's path as the system's bytes; empty when it cannot tell.
QByteArray executablePath()
{
    QByteArray path(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), std::size_t(path.size()));
        if (length < 0)
            return QByteArray();
        if (length < path.size())
            return path.first(length);
        path.resize(2 * path.size());
    }
}
#endif

} // namespace

QString programFolder()
{
#if defined(Q_OS_LINUX)
    // Qt's own answer is decoded from these bytes, lossily where they are no valid text.
    return folderOfExecutable(executablePath());
#elif defined(Q_OS_WASM)
    // In a browser the program is its page, and its files are beside the page.
    return pageFolder();
#else
    // Windows names files in UTF-16, which QString holds unchanged.
    return QCoreApplication::applicationDirPath();
#endif
}

QString folderOfExecutable(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QString();
    const QByteArray folder = slash == 0 ? QByteArray("/") : path.first(slash);
    const QString text = QFile::decodeName(folder);
    if (QFile::encodeName(text) != folder)
        return QString(); // the text would name another folder, or none
    return text;
}

QString pathInFolder(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty())
        return QString();
    return folder + QDir::separator() + fileName;
}
