// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"
#include "LineReader.h"
#include "OrdinaryFile.h"
#include "ProductIdentity.h"
#include "ProductInfo.h"
#include "TextFiles.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// What the tip label shows until a first tip has been read. The tests also expect it back,
// unchanged, whenever nothing could be read.
const QString thankYou = u"Thank you for using Zorvantile.  Please visit "_s
    + QLatin1String(ProductInfo::webAddress) + u"."_s;

// Stops the whole run on failure, since a QVERIFY in here would only leave this helper and let the
// test go on. The file is closed on return, so a driver built afterwards finds all the bytes on
// disk.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file that counts the bytes taken from it, and that a test can make fail.
class WatchedFile : public QFile
{
public:
    // The counter is held by reference and must outlive the file. The failure flag is copied, so
    // changing the test's variable later affects only files made after that.
    WatchedFile(const QString &path, qint64 &bytesCounter, bool failEveryRead)
        : QFile(path)
        , bytesRead(bytesCounter)
        , failReads(failEveryRead)
    { }

protected:
    // Buffered reading fetches whole blocks through here, so the count is of bytes taken from the
    // file, which may be more than the line handed out.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (failReads)
            return -1;
        const qint64 n = QFile::readData(data, maxSize);
        // A failed read returns -1, which must not lower the count.
        bytesRead += std::max<qint64>(n, 0);
        return n;
    }

private:
    qint64 &bytesRead;
    bool failReads;
};

// Opens each tips file as a WatchedFile that counts into bytesRead (and each opening into
// opens, where given); none where it cannot be opened.
TextFiles::Opener watchedOpener(qint64 &bytesRead, int *opens = nullptr)
{
    // The lambda refers to the caller's own counter, not to this function's parameter, so it may
    // be used after the return for as long as that counter lives.
    return [&bytesRead, opens](const QString &path) -> std::unique_ptr<QIODevice> {
        if (opens)
            ++*opens;
        auto file = std::make_unique<WatchedFile>(path, bytesRead, false);
        if (!file->open(QIODevice::ReadOnly))
            return nullptr;
        return file;
    };
}

} // namespace

// Most tests write tips.txt into the folder, build a FormDriver on it and compare what successive
// reveals show. Those that count or spoil the reading hand the driver an opener of their own as
// its third argument.
class TestTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProductIdentity(); }
    // Runs before each test. Replacing the pointer deletes the previous folder with its files, so
    // no test sees another's tips.
    void init() { folder = std::make_unique<QTemporaryDir>(); }

    void withoutTheFileTheThankYouStays();

    void cycle_data();
    void cycle();

    void dealingAndTogglingLeaveTheTipAlone();
    void removedAfterLoadLeavesTipAndReaderUntouched_data();
    void removedAfterLoadLeavesTipAndReaderUntouched();
    void appearingAfterLoadStartsAtTheFirstLine();
    void somethingElseNamedTipsCountsAsNoFile();
    void unreadableFileKeepsTheTipAndIsTriedAgain();
    void eachRevealReadsOneLine();
    void longLineIsCutToItsFirst64KiCharacters();
    void enormousLineIsReadABoundedAmountPerReveal();
    void nothingIsReadAtStart();
    void withoutAProgramFolderNothingIsOpened();
#ifdef Q_OS_UNIX
    void swappedBetweenCheckAndOpenIsNotRead_data();
    void swappedBetweenCheckAndOpenIsNotRead();
#endif

private:
    std::unique_ptr<QTemporaryDir> folder; // a fresh one for each test
    QString tipsPath() const;
};

QString TestTips::tipsPath() const
{
    return folder->filePath(u"tips.txt"_s);
}

void TestTips::withoutTheFileTheThankYouStays()
{
    FormDriver driver;
    QCOMPARE(driver.caption("tip"), thankYou);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(driver.revealTip(), thankYou);
}

void TestTips::cycle_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("tips");

    // The empty entry is the reveal that meets the end of the file. The one after it starts over,
    // so two lines give a cycle of three reveals.
    const QStringList twoLines {u"Tip: one"_s, u"Tip: two"_s, u""_s,
                                u"Tip: one"_s, u"Tip: two"_s, u""_s};
    QTest::newRow("two lines, final ending") << "one\r\ntwo\r\n"_ba << twoLines;
    QTest::newRow("two lines, no final ending") << "one\r\ntwo"_ba << twoLines;
    QTest::newRow("two lines, LF") << "one\ntwo\n"_ba << twoLines;
    QTest::newRow("two lines, lone CR") << "one\rtwo\r"_ba << twoLines;
    QTest::newRow("no lines") << ""_ba << QStringList {u""_s, u""_s, u""_s};
    // An empty line still shows the "Tip: " prefix, which tells it apart from the end of the file,
    // where the label is empty.
    QTest::newRow("an empty line")
        << "\r\nx\r\n"_ba << QStringList {u"Tip: "_s, u"Tip: x"_s, u""_s, u"Tip: "_s};
    QTest::newRow("spaces kept") << "  a  \r\n"_ba << QStringList {u"Tip:   a  "_s, u""_s};
    QTest::newRow("UTF-8 with BOM")
        << "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"_ba << QStringList {u"Tip: été"_s, u""_s};
    // The _ba literal knows its length, so the zero bytes inside it are kept. A plain char pointer
    // would end at the first one.
    QTest::newRow("UTF-16 LE with BOM")
        << "\xFF\xFEx\0\r\0\n\0"_ba << QStringList {u"Tip: x"_s, u""_s};
    // E9 followed by "t" is not valid UTF-8, so the bytes are taken as Windows-1252, where E9 is é
    // and 80 is €.
    QTest::newRow("Windows-1252") << "\xE9t\xE9 \x80\r\n"_ba
                                  << QStringList {u"Tip: été €"_s, u""_s};
    // The tab is kept. NUL, bell, DEL, U+0085 and escape each become one U+FFFD, leaving the "[1m"
    // after the escape as ordinary text.
    QTest::newRow("control characters")
        << "a\0b\ac\td\x7F\u0085e\x1B[1m"_ba
        << QStringList {u"Tip: a\uFFFDb\uFFFDc\td\uFFFD\uFFFDe\uFFFD[1m"_s, u""_s};
    QTest::newRow("looks like HTML")
        << "<b>F</b> & <img src=\"x\">"_ba << QStringList {u"Tip: <b>F</b> & <img src=\"x\">"_s};
}

void TestTips::cycle()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, tips);

    writeFile(tipsPath(), file);
    FormDriver driver(QString(), folder->path());
    QCOMPARE(driver.caption("tip"), thankYou); // nothing is read at Load
    auto *tipLabel = driver.form().findChild<QLabel *>(u"tip"_s);
    for (const QString &tip : tips) {
        QCOMPARE(driver.revealTip(), tip);
        // What a screen reader is handed is what the screen shows.
        QCOMPARE(QAccessible::queryAccessibleInterface(tipLabel)->text(QAccessible::Name),
                 tipLabel->text());
    }
    // The comparisons above cannot show this: text() returns the same string whether or not the
    // label would render its tags.
    QCOMPARE(tipLabel->textFormat(), Qt::PlainText);
}

void TestTips::dealingAndTogglingLeaveTheTipAlone()
{
    writeFile(tipsPath(), "one\ntwo\n");
    FormDriver driver(QString(), folder->path());
    QCOMPARE(driver.revealTip(), u"Tip: one"_s);
    driver.click("result"); // deal
    driver.click("operationButton");
    driver.click("operationButton");
    QCOMPARE(driver.caption("tip"), u"Tip: one"_s);
    // Getting "two" shows that the reader's place was left alone as well as the caption.
    QCOMPARE(driver.revealTip(), u"Tip: two"_s);
}

void TestTips::removedAfterLoadLeavesTipAndReaderUntouched_data()
{
    QTest::addColumn<bool>("deleted"); // or moved away, as an editor does before saving anew

    QTest::newRow("deleted") << true;
    QTest::newRow("moved away") << false;
}

// The program holds its tips open, and others may still delete, move and replace them.
void TestTips::removedAfterLoadLeavesTipAndReaderUntouched()
{
    QFETCH(bool, deleted);
    writeFile(tipsPath(), "one\ntwo\n");
    FormDriver driver(QString(), folder->path());
    QCOMPARE(driver.revealTip(), u"Tip: one"_s);

    if (deleted) {
        QVERIFY(QFile::remove(tipsPath()));
#ifdef Q_OS_WIN
        // Windows lets it be deleted, but keeps its name until the program closes it;
        // what follows needs the name gone.
        return;
#endif
    } else {
        QVERIFY(QFile::rename(tipsPath(), folder->filePath(u"tips-old.txt"_s)));
    }
    // With the name gone the tip is kept, and the reader must not move on unseen: the next reveal
    // still finds "two".
    QCOMPARE(driver.revealTip(), u"Tip: one"_s);

    // Back again with other text: the reader still holds the old file where it was.
    writeFile(tipsPath(), "new\n");
    QCOMPARE(driver.revealTip(), u"Tip: two"_s);
    // The end of the old file. Only after it is the file opened again by name.
    QCOMPARE(driver.revealTip(), u""_s);
    QCOMPARE(driver.revealTip(), u"Tip: new"_s); // reopened, from the file on disk now
}

void TestTips::appearingAfterLoadStartsAtTheFirstLine()
{
    FormDriver driver(QString(), folder->path());
    QCOMPARE(driver.revealTip(), thankYou);
    // The first reveal found no file, and that must not be remembered: the next one looks again.
    writeFile(tipsPath(), "one\ntwo\n");
    QCOMPARE(driver.revealTip(), u"Tip: one"_s);
    QCOMPARE(driver.revealTip(), u"Tip: two"_s);
}

void TestTips::somethingElseNamedTipsCountsAsNoFile()
{
    writeFile(tipsPath(), "one\ntwo\n");
    FormDriver driver(QString(), folder->path());
    QCOMPARE(driver.revealTip(), u"Tip: one"_s);

    QVERIFY(QFile::rename(tipsPath(), folder->filePath(u"tips-old.txt"_s)));
    QVERIFY(QDir(folder->path()).mkdir(u"tips.txt"_s));
    // A folder of that name counts as no file, so the tip stays as if the file had been removed.
    QCOMPARE(driver.revealTip(), u"Tip: one"_s);
    // The name must be free again, or mkfifo below would fail.
    QVERIFY(QDir(folder->path()).rmdir(u"tips.txt"_s));

#ifdef Q_OS_UNIX
    // Opening a pipe would wait for a writer; it must not even be tried.
    QCOMPARE(::mkfifo(QFile::encodeName(tipsPath()).constData(), 0600), 0);
    // The first driver already has the ordinary file open. A new one meets the pipe at Load, with
    // no tip shown yet, hence the thank-you.
    FormDriver pipeDriver(QString(), folder->path());
    QCOMPARE(pipeDriver.revealTip(), thankYou);
    QVERIFY(QFile::remove(tipsPath()));
#endif
}

void TestTips::unreadableFileKeepsTheTipAndIsTriedAgain()
{
    writeFile(tipsPath(), "one\ntwo\n");
    qint64 bytesRead = 0;
    int opens = 0;
    bool failOpen = false;
    bool failReads = true;
    // The flags are captured by reference, so the test can change them between reveals. A file
    // opened while failReads is true keeps failing for as long as it is held.
    FormDriver driver(QString(), folder->path(), [&](const QString &path) {
        ++opens;
        auto file = std::make_unique<WatchedFile>(path, bytesRead, failReads);
        // Both returns spell out the same pointer type, because a lambda without a declared return
        // type must deduce one type from all its returns.
        if (failOpen || !file->open(QIODevice::ReadOnly))
            return std::unique_ptr<QIODevice>();
        return std::unique_ptr<QIODevice>(std::move(file));
    });
    QCOMPARE(opens, 1);

    driver.click("result");
    QCOMPARE(driver.caption("result").isEmpty(), false); // the answer stays shown
    QCOMPARE(driver.caption("tip"), thankYou);

    failReads = false;
    failOpen = true;
    QCOMPARE(driver.revealTip(), thankYou); // tried again, cannot even open
    // One opening at Load and one at this reveal: the failed read before it did not open the file
    // again by itself.
    QCOMPARE(opens, 2);

    failOpen = false;
    QCOMPARE(driver.revealTip(), u"Tip: one"_s);
    QCOMPARE(opens, 3);
}

void TestTips::eachRevealReadsOneLine()
{
    QByteArray many;
    for (int i = 0; i < 200000; ++i)
        many += "tip number " + QByteArray::number(i) + "\r\n";
    // About 3.7 million bytes, some fourteen times the limit checked below, so reading the whole
    // file cannot pass unnoticed.
    writeFile(tipsPath(), many);

    qint64 bytesRead = 0;
    FormDriver driver(QString(), folder->path(), watchedOpener(bytesRead));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(driver.revealTip(), u"Tip: tip number "_s + QString::number(i));
    // A few buffered blocks at most, not the file of several megabytes.
    QVERIFY2(bytesRead <= 256 * 1024, qPrintable(QString::number(bytesRead)));
}

void TestTips::longLineIsCutToItsFirst64KiCharacters()
{
    // 1,048,576 letters, sixteen times what is shown. The remaining 983,040 must be skipped, not
    // dealt out as further tips.
    writeFile(tipsPath(), QByteArray(1 << 20, 'w') + "\nshort\n");
    FormDriver driver(QString(), folder->path());
    QCOMPARE(driver.revealTip(), u"Tip: "_s + QString(65536, u'w'));
    QCOMPARE(driver.revealTip(), u"Tip: short"_s);
}

void TestTips::enormousLineIsReadABoundedAmountPerReveal()
{
    {
        QFile sparse(tipsPath()); // a gigabyte of zeros that takes no room on disk
        // With no line ending among its 1,073,741,824 bytes, the file is a single line. The inner
        // block closes it before the driver opens it.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(1) << 30));
    }
    qint64 bytesRead = 0;
    FormDriver driver(QString(), folder->path(), watchedOpener(bytesRead));
    // Each zero byte shows as U+FFFD, and the line is cut at the reader's maximum length.
    const QString cutLine
        = u"Tip: "_s + QString(LineReader::maxLineLength, QChar::ReplacementCharacter);
    const qint64 allowance = ReadBudget {}.bytes + 512 * 1024;
    for (int reveal = 0; reveal < 3; ++reveal) {
        // Starting from zero each time holds every single reveal to the allowance, not just their
        // average.
        bytesRead = 0;
        QCOMPARE(driver.revealTip(), cutLine); // shown at once, then kept while skipping
        QVERIFY2(bytesRead <= allowance, qPrintable(QString::number(bytesRead)));
        QVERIFY(!driver.caption("result").isEmpty());
    }
}

void TestTips::nothingIsReadAtStart()
{
    writeFile(tipsPath(), "one\n");
    qint64 bytesRead = 0;
    int opens = 0;
    FormDriver driver(QString(), folder->path(), watchedOpener(bytesRead, &opens));
    QCOMPARE(opens, 1);
    // Load opens the file but must not fetch even one buffered block, which would be counted here.
    QCOMPARE(bytesRead, 0);
    QCOMPARE(driver.revealTip(), u"Tip: one"_s);
}

void TestTips::withoutAProgramFolderNothingIsOpened()
{
    int opens = 0;
    // An empty folder must not be joined into a path: a bare "tips.txt" would be looked up in the
    // working directory.
    FormDriver driver(QString(), u""_s, [&](const QString &path) {
        ++opens;
        return openOrdinaryFile(path);
    });
    QCOMPARE(driver.revealTip(), thankYou);
    QCOMPARE(driver.revealTip(), thankYou);
    QCOMPARE(opens, 0);
}

#ifdef Q_OS_UNIX
void TestTips::swappedBetweenCheckAndOpenIsNotRead_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a pipe, which would stall the open") << true;
    QTest::newRow("a link to an endless device") << false;
}

void TestTips::swappedBetweenCheckAndOpenIsNotRead()
{
    QFETCH(bool, pipe);
    writeFile(tipsPath(), "one\n");
    int opens = 0;
    // The ordinary file is swapped away just for the moment of the open, so that the
    // existence test before and after finds it as it should be.
    FormDriver driver(QString(), folder->path(), [&](const QString &path) {
        ++opens;
        const QByteArray name = QFile::encodeName(path);
        QFile::remove(path);
        // The two calls report success in opposite ways: mkfifo returns 0, QFile::link returns
        // true.
        if (pipe ? ::mkfifo(name.constData(), 0600) != 0 : !QFile::link(u"/dev/zero"_s, path))
            qFatal("cannot swap the tips file");
        std::unique_ptr<QIODevice> device = openOrdinaryFile(path);
        // Must come before the rewrite: writeFile would otherwise wait for a reader on the pipe,
        // or write through the link into the device.
        QFile::remove(path);
        writeFile(path, "one\n");
        return device;
    });
    QCOMPARE(driver.revealTip(), thankYou);
    QCOMPARE(driver.revealTip(), thankYou);
    QCOMPARE(opens, 3); // at Load and at each reveal, refused every time
}
#endif

// The form's widgets need a full application object, so the guiless main would not do here.
QTEST_MAIN(TestTips)
#include "tst_tips.moc"
