// SPDX-License-Identifier: GPL-3.0-or-later

#include "Formatting.h"
#include "OrdinaryFile.h"
#include "Placement.h"
#include "ProgramFolder.h"
#include "QtCommandLine.h"
#include "ScaleFactors.h"
#include "UnitRandom.h"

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

#include <limits>

using namespace Qt::StringLiterals;

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void unitValuesStayBelowOne();
    void sameSeedSameSequence();
    void formatting();
    void scaleFactorsBelowOneAreRaised_data();
    void scaleFactorsBelowOneAreRaised();
    void frameIsPlaced_data();
    void frameIsPlaced();
    void pathInFolder_data();
    void pathInFolder();
#ifdef Q_OS_LINUX
    void folderIsKeptOnlyWhenItsNameSurvives_data();
    void folderIsKeptOnlyWhenItsNameSurvives();
#endif
    void qtTakesItsOptionsPassByPass_data();
    void qtTakesItsOptionsPassByPass();
    void onlyOrdinaryFilesAreOpened_data();
    void onlyOrdinaryFilesAreOpened();
};

void TestPlatform::unitValuesStayBelowOne()
{
    const float largest = UnitRandom::unitFromBits(std::numeric_limits<std::uint32_t>::max());
    QVERIFY(largest < 1.0f);
    QCOMPARE(integerPart(16.0f * largest), 15);
    QCOMPARE(UnitRandom::unitFromBits(0), 0.0f);

    UnitRandom random;
    random.seed(1234.5f);
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
}

void TestPlatform::sameSeedSameSequence()
{
    UnitRandom first;
    UnitRandom second;
    UnitRandom otherSeed;
    first.seed(43210.25f);
    second.seed(43210.25f);
    otherSeed.seed(43210.5f); // half a second later
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const float value = first.next();
        QCOMPARE(second.next(), value);
        differs = differs || otherSeed.next() != value;
    }
    QVERIFY(differs);
}

void TestPlatform::formatting()
{
    QCOMPARE(hexText(0), u"0"_s);
    QCOMPARE(hexText(225), u"E1"_s);
    QCOMPARE(hexText(-1), u"FFFFFFFF"_s);
    QCOMPARE(decimalText(1234567), u"1234567"_s); // no digit grouping
    QCOMPARE(decimalText(-5), u"-5"_s);
    QCOMPARE(integerPart(15.99f), 15);
    QCOMPARE(integerPart(-0.5f), -1);
}

void TestPlatform::scaleFactorsBelowOneAreRaised_data()
{
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QByteArray>("used");
    QTest::newRow("none") << ""_ba
                          << ""_ba;
    QTest::newRow("one") << "1"_ba
                         << "1"_ba;
    QTest::newRow("above one") << "2.5"_ba
                               << "2.5"_ba;
    QTest::newRow("below one") << "0.5"_ba
                               << "1"_ba;
    QTest::newRow("just below one") << "0.999"_ba
                                    << "1"_ba;
    QTest::newRow("each screen") << "0.75;2"_ba
                                 << "1;2"_ba;
    QTest::newRow("screens by name") << "DP-1=0.5;HDMI-1=1.5"_ba
                                     << "DP-1=1;HDMI-1=1.5"_ba;
    QTest::newRow("zero, for Qt to refuse") << "0"_ba
                                            << "0"_ba;
    QTest::newRow("below zero") << "-0.5"_ba
                                << "-0.5"_ba;
    QTest::newRow("no number") << "half"_ba
                               << "half"_ba;
}

void TestPlatform::scaleFactorsBelowOneAreRaised()
{
    QFETCH(QByteArray, set);
    QFETCH(QByteArray, used);
    QCOMPARE(factorsAtLeastOne(set), used);
}

void TestPlatform::frameIsPlaced_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("place");
    // The area a panel leaves on a 1280 x 1024 screen.
    QTest::newRow("fits: centred") << QSize(480, 390) << QPoint(400, 329);
    QTest::newRow("as large as the area") << QSize(1280, 1000) << QPoint(0, 24);
    QTest::newRow("taller: title bar at the top") << QSize(480, 1100) << QPoint(400, 24);
    QTest::newRow("wider: close button on the right") << QSize(1424, 390) << QPoint(-144, 329);
    QTest::newRow("both") << QSize(1424, 1130) << QPoint(-144, 24);
}

void TestPlatform::frameIsPlaced()
{
    QFETCH(QSize, frame);
    QFETCH(QPoint, place);
    QCOMPARE(framePlace(frame, QRect(0, 24, 1280, 1000)), place);
}

void TestPlatform::pathInFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    const QString separator = QDir::separator();
    QTest::newRow("a folder") << u"/opt/z"_s << u"/opt/z"_s + separator + u"tips.txt"_s;
    QTest::newRow("a folder text ending in a separator is used unchanged")
        << u"/opt/z"_s + separator << u"/opt/z"_s + separator + separator + u"tips.txt"_s;
    QTest::newRow("no folder: no path, never one at the root") << u""_s << QString();
}

void TestPlatform::pathInFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(::pathInFolder(folder, u"tips.txt"_s), path);
}

#ifdef Q_OS_LINUX
void TestPlatform::folderIsKeptOnlyWhenItsNameSurvives_data()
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

void TestPlatform::folderIsKeptOnlyWhenItsNameSurvives()
{
    QFETCH(QByteArray, executable);
    QFETCH(QString, folder);
    QCOMPARE(folderOfExecutable(executable), folder);
}
#endif

void TestPlatform::qtTakesItsOptionsPassByPass_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("left"); // what Qt leaves to the program
    QTest::addColumn<QString>("platform"); // the value of -platform; empty when none
    const auto row
        = [](const char *name, const char *line, const char *left, const char *platform) {
              QTest::newRow(name) << QString::fromLatin1(line) << QString::fromLatin1(left)
                                  << QString::fromLatin1(platform);
          };
    row("nothing of Qt's", "a -x --y", "a -x --y", "");
    row("one dash or two", "-platform p --reverse x", "x", "p");
    row("the last -platform counts", "-platform a -platform b", "", "b");
    row("a value is taken whatever it is", "-qwindowtitle -h -style --help", "", "");
    row("-style= and -stylesheet= stand alone", "-style=x -stylesheet=y -v", "-v", "");
    row("-platform with nothing after goes", "x -platform", "x", "");
    row("-style with nothing after stays", "x -style", "x -style", "");
    // The platform's pass comes first: -session finds nothing after it and stays.
    row("passes in Qt's order", "-session -platform p", "-session", "p");
    row("no -platform= form", "-platform=p", "-platform=p", "");
    row("\"--\" is no end for Qt", "-- -platform p", "--", "p");
}

void TestPlatform::qtTakesItsOptionsPassByPass()
{
    QFETCH(QString, line);
    QFETCH(QString, left);
    QFETCH(QString, platform);
    QByteArrayList arguments;
    for (const QString &word : line.split(u' ', Qt::SkipEmptyParts))
        arguments << word.toLatin1();
    const QtCommandLine commandLine(arguments);
    QCOMPARE(commandLine.leftToProgram().join(' '), left.toLatin1());
    QCOMPARE(commandLine.value("platform").value_or(QByteArray()), platform.toLatin1());
}

void TestPlatform::onlyOrdinaryFilesAreOpened_data()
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

void TestPlatform::onlyOrdinaryFilesAreOpened()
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

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
