// SPDX-License-Identifier: GPL-3.0-or-later

// The program's folder, and only ordinary files opened.

#include "OrdinaryFile.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void pathInFolder_data();
    void pathInFolder();
#ifdef Q_OS_LINUX
    void folderIsKeptOnlyWhenItsNameSurvives_data();
    void folderIsKeptOnlyWhenItsNameSurvives();
#endif
    void onlyOrdinaryFilesAreOpened_data();
    void onlyOrdinaryFilesAreOpened();
    void fileOverFourGiBIsOpened();
};

void TestFiles::pathInFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    const QString separator = QDir::separator();
    QTest::newRow("a folder") << u"/opt/z"_s << u"/opt/z"_s + separator + u"tips.txt"_s;
    QTest::newRow("a folder text ending in a separator is used unchanged")
        << u"/opt/z"_s + separator << u"/opt/z"_s + separator + separator + u"tips.txt"_s;
    QTest::newRow("no folder: no path, never one at the root") << u""_s << QString();
}

void TestFiles::pathInFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(::pathInFolder(folder, u"tips.txt"_s), path);
}

#ifdef Q_OS_LINUX
void TestFiles::folderIsKeptOnlyWhenItsNameSurvives_data()
{
    QTest::addColumn<QByteArray>("executable");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/opt/z/zorvantile"_ba << u"/opt/z"_s;
    QTest::newRow("UTF-8") << "/opt/caf\xC3\xA9/zorvantile"_ba << u"/opt/café"_s;
    QTest::newRow("a real U+FFFD") << "/opt/prog\xEF\xBF\xBD/zorvantile"_ba << u"/opt/prog\uFFFD"_s;
    QTest::newRow("at the root") << "/zorvantile"_ba << u"/"_s;
    QTest::newRow("no folder") << "zorvantile"_ba << QString();
    QTest::newRow("nothing") << QByteArray() << QString();
    // Each of these decodes to U+FFFD, and so to the name of the folder before.
    QTest::newRow("a byte that is no UTF-8") << "/opt/prog\xFF/zorvantile"_ba << QString();
    QTest::newRow("an overlong form") << "/opt/\xC0\xAF/zorvantile"_ba << QString();
    QTest::newRow("a surrogate in UTF-8") << "/opt/\xED\xA0\x80/zorvantile"_ba << QString();
    QTest::newRow("a character cut short") << "/opt/\xE2\x82/zorvantile"_ba << QString();
}

void TestFiles::folderIsKeptOnlyWhenItsNameSurvives()
{
    QFETCH(QByteArray, executable);
    QFETCH(QString, folder);
    QCOMPARE(folderOfExecutable(executable), folder);
}
#endif

void TestFiles::onlyOrdinaryFilesAreOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ordinary");
    QTest::newRow("a file") << u"file"_s << true;
    QTest::newRow("a hidden file") << u"hidden"_s << false;
#ifdef Q_OS_WIN
    QTest::newRow("a system file") << u"system"_s << false;
#endif
    QTest::newRow("a folder") << u"folder"_s << false;
    QTest::newRow("nothing") << u"nothing"_s << false;
#ifdef Q_OS_UNIX
    QTest::newRow("a link to a file") << u"link to file"_s << true;
    QTest::newRow("a pipe") << u"pipe"_s << false;
    QTest::newRow("a link to a device") << u"link to device"_s << false;
#endif
}

void TestFiles::onlyOrdinaryFilesAreOpened()
{
    QFETCH(QString, kind);
    QFETCH(bool, ordinary);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"file.txt"_s);
    {
        QFile writer(file);
        QVERIFY(writer.open(QIODevice::WriteOnly) && writer.write("x\n") == 2);
    }
    QString path = folder.filePath(u"tips.txt"_s);
    if (kind == u"file")
        path = file;
#ifdef Q_OS_WIN
    else if (kind == u"hidden" || kind == u"system") {
        QVERIFY(QFile::copy(file, path));
        const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
        QVERIFY(SetFileAttributesW(
            name.c_str(), kind == u"hidden" ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_SYSTEM));
    }
#else
    else if (kind == u"hidden")
        QVERIFY(QFile::copy(file, path = folder.filePath(u".tips.txt"_s)));
#endif
    else if (kind == u"folder")
        QVERIFY(QDir(folder.path()).mkdir(u"tips.txt"_s));
    else if (kind == u"link to file")
        QVERIFY(QFile::link(file, path));
    else if (kind == u"link to device")
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
#ifdef Q_OS_UNIX
    else if (kind == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif

    QCOMPARE(isOrdinaryFile(path), ordinary);
    const std::unique_ptr<QIODevice> device = openOrdinaryFile(path); // never waits
    QCOMPARE(bool(device), ordinary);
    if (device)
        QCOMPARE(device->readAll(), "x\n"_ba);
}

// Past what 32-bit offsets and sizes hold: the size of a tips file is the user's.
void TestFiles::fileOverFourGiBIsOpened()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"tips.txt"_s);
    {
        QFile sparse(path); // takes no room on disk where the file system has holes
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.write("x\n") == 2);
        if (!sparse.resize((qint64(5) << 30) + 1))
            QSKIP("this file system holds no file of 5 GiB");
    }
    QVERIFY(isOrdinaryFile(path));
    const std::unique_ptr<QIODevice> device = openOrdinaryFile(path);
    QVERIFY(device);
    QCOMPARE(device->read(2), "x\n"_ba);
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
