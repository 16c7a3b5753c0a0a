// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineReader.h"
#include "TrickleDevice.h"

#include <QBuffer>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Only the bytes count: a clock that stands still, so results never depend on how busy
// the machine is.
ReadBudget untimed(qint64 bytes = ReadBudget {}.bytes)
{
    return ReadBudget {
        .bytes = bytes, .time = ReadBudget {}.time, .clock = [] { return nanoseconds(0); }};
}

// How the device is read: whole chunks at a time, or one byte a read and one read a
// turn, so that every turn stops early and the next one takes up where it stopped.
enum class Reading { WholeChunks, OneBytePerTurn };

// Every line the reader gives before it reports the end.
QStringList readAll(const QByteArray &bytes, Reading reading = Reading::WholeChunks)
{
    std::unique_ptr<QIODevice> device;
    ReadBudget budget = untimed();
    if (reading == Reading::WholeChunks) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        device = std::move(buffer);
    } else {
        device = std::make_unique<TrickleDevice>(bytes, 1);
        budget.time = {};
    }
    LineReader reader(std::move(device), budget);
    QStringList lines;
    for (qsizetype turns = 0; !reader.atEnd(); ++turns) {
        if (turns > 2 * bytes.size() + 2)
            qFatal("the reader does not get on");
        const std::optional<QString> line = reader.readLine();
        if (reader.failed())
            qFatal("these devices never fail to read");
        if (line)
            lines << *line;
    }
    return lines;
}

QByteArray utf16(const QString &text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

// A device that gives its bytes and then fails.
class BreakingDevice : public QIODevice
{
public:
    explicit BreakingDevice(QByteArray content)
        : bytes(std::move(content))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (bytes.isEmpty())
            return -1;
        const qint64 n = std::min<qint64>(maxSize, bytes.size());
        memcpy(data, bytes.constData(), size_t(n));
        bytes.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
};

// A download: its bytes come when the test hands them over, and it is at its end only
// once it is finished and everything has been read.
class ArrivingDevice : public QIODevice
{
public:
    ArrivingDevice() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    void arrive(const QByteArray &more) { waiting += more; }
    void finish() { finished = true; }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return finished && waiting.isEmpty(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, waiting.size());
        memcpy(data, waiting.constData(), size_t(n));
        waiting.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray waiting;
    bool finished = false;
};

} // namespace

class TestLineReader : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void longLineIsCutAndTheRestSkipped();
    void cutNeverSplitsACharacter_data();
    void cutNeverSplitsACharacter();
    void overlongLineIsSkippedAFewMegabytesAtATime();
    void eachTurnStopsReadingOnceItsTimeIsSpent_data();
    void eachTurnStopsReadingOnceItsTimeIsSpent();
    void timeOutsideTheReaderDoesNotCount();
    void invalidBytePastTheCutLeavesTheLineUtf8();
    void nothingIsReadUntilAsked();
    void readErrorIsReported();
    void downloadUnderWayIsNotTheEnd();
};

void TestLineReader::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no bytes") << QByteArray() << QStringList();
    QTest::newRow("one ending only") << "\r\n"_ba << QStringList {u""_s};
    QTest::newRow("CR LF, ending at the end") << "a\r\nb\r\n"_ba << QStringList {u"a"_s, u"b"_s};
    QTest::newRow("no ending at the end") << "a\r\nb"_ba << QStringList {u"a"_s, u"b"_s};
    QTest::newRow("LF") << "a\nb\n"_ba << QStringList {u"a"_s, u"b"_s};
    QTest::newRow("lone CR") << "a\rb\r"_ba << QStringList {u"a"_s, u"b"_s};
    QTest::newRow("LF CR is two endings") << "a\n\rb"_ba << QStringList {u"a"_s, u""_s, u"b"_s};
    QTest::newRow("empty line") << "a\r\n\r\nb"_ba << QStringList {u"a"_s, u""_s, u"b"_s};
    QTest::newRow("spaces kept") << "  a b  \r\n"_ba << QStringList {u"  a b  "_s};
    QTest::newRow("NUL and control characters stay in the line") << QByteArray("a\0b\x1A"
                                                                               "c\nd",
                                                                               7)
                                                                 << QStringList {u"a\0b\x1A"
                                                                                 "c"_s,
                                                                                 u"d"_s};
    QTest::newRow("UTF-8") << "caf\xC3\xA9 \xE2\x82\xAC\n"_ba << QStringList {u"café €"_s};
    QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBFx\ny"_ba << QStringList {u"x"_s, u"y"_s};
    QTest::newRow("BOM alone") << "\xEF\xBB\xBF"_ba << QStringList();
    QTest::newRow("Windows-1252 line among UTF-8 lines")
        << "\xC3\xA9\ncaf\xE9 \x80\n"_ba << QStringList {u"é"_s, u"café €"_s};
    QTest::newRow("Windows-1252 where it differs from Latin-1")
        << "\x80\x81\x8A\x9C\x9F\xA0\xFF"_ba << QStringList {u"€\u0081Šœ\u0178\u00A0ÿ"_s};
    QTest::newRow("UTF-16 LE") << utf16(u"x\u20AC\r\ny\rz"_s, true)
                               << QStringList {u"x€"_s, u"y"_s, u"z"_s};
    QTest::newRow("UTF-16 BE") << utf16(u"x\u20AC\r\ny\n"_s, false)
                               << QStringList {u"x€"_s, u"y"_s};
    QTest::newRow("UTF-16 character 0x0D0A is no ending")
        << utf16(u"\u0D0A\u0A0D"_s, true) << QStringList {u"\u0D0A\u0A0D"_s};
    QTest::newRow("UTF-16, a stray byte at the end")
        << "\xFF\xFE\xD6"_ba << QStringList {u"\uFFFD"_s};
    QTest::newRow("UTF-16, U+FFFE starting a line is a character")
        << utf16(u"a\n\uFFFEb"_s, true) << QStringList {u"a"_s, u"\uFFFEb"_s};
    QTest::newRow("HTML stays text")
        << "<b>F</b> & <img src=\"x\">"_ba << QStringList {u"<b>F</b> & <img src=\"x\">"_s};
}

void TestLineReader::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(readAll(bytes), expected);
    QCOMPARE(readAll(bytes, Reading::OneBytePerTurn), expected);
}

void TestLineReader::longLineIsCutAndTheRestSkipped()
{
    const qsizetype limit = LineReader::maxLineLength;
    // Multi-byte characters all the way, so the cut falls inside the byte stream.
    QByteArray bytes;
    for (qsizetype i = 0; i < limit + 1000; ++i)
        bytes += "\xC3\xA9";
    bytes += "\nnext\n";
    bytes += QByteArray(3 * limit, 'x') + "\r\nlast";

    const QStringList lines = readAll(bytes);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QString(limit, u'é'));
    QCOMPARE(lines[1], u"next"_s);
    QCOMPARE(lines[2], QString(limit, u'x'));
    QCOMPARE(lines[3], u"last"_s);
}

void TestLineReader::cutNeverSplitsACharacter_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("kept");

    // U+1F600, two UTF-16 units and four UTF-8 bytes.
    const QString face = QString::fromUcs4(U"\U0001F600");
    const QString faces = face.repeated(LineReader::maxLineLength / 2);
    for (const char *encoding : {"UTF-8", "UTF-16 LE", "UTF-16 BE"}) {
        const QString across = u"a"_s + faces + u"b"_s;
        QTest::addRow("%s, a pair across the limit", encoding)
            << QString::fromLatin1(encoding) << across
            << across.first(LineReader::maxLineLength - 1);
        QTest::addRow("%s, a pair ending at the limit", encoding)
            << QString::fromLatin1(encoding) << faces + u"b"_s << faces;
    }
}

void TestLineReader::cutNeverSplitsACharacter()
{
    QFETCH(QString, encoding);
    QFETCH(QString, line);
    QFETCH(QString, kept);
    const QString text = line + u"\nnext"_s;
    const QByteArray bytes
        = encoding == u"UTF-8" ? text.toUtf8() : utf16(text, encoding == u"UTF-16 LE");
    const QStringList lines = readAll(bytes);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].isValidUtf16());
    QCOMPARE(lines[0].size(), kept.size());
    QCOMPARE(lines[0], kept);
    QCOMPARE(lines[1], u"next"_s);
}

void TestLineReader::overlongLineIsSkippedAFewMegabytesAtATime()
{
    constexpr qint64 budget = 1024 * 1024;
    auto buffer = std::make_unique<QBuffer>();
    QBuffer *device = buffer.get();
    buffer->setData(QByteArray(4 * budget + 5, 'w') + "\nnext\n");
    buffer->open(QIODevice::ReadOnly);
    LineReader reader(std::move(buffer), untimed(budget));

    qint64 before = device->pos();
    const auto takenByThisCall = [&] {
        const qint64 taken = device->pos() - before;
        before = device->pos();
        return taken;
    };

    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), std::optional<QString>(QString(LineReader::maxLineLength, u'w')));
    QVERIFY(takenByThisCall() <= budget + 256 * 1024);
    // The rest of the line takes further calls, each within the budget, and gives no line.
    int callsWithoutLine = 0;
    std::optional<QString> line;
    while (!(line = reader.readLine())) {
        QVERIFY(!reader.failed());
        QVERIFY(!reader.atEnd());
        QVERIFY(takenByThisCall() <= budget + 128 * 1024);
        ++callsWithoutLine;
    }
    QCOMPARE(callsWithoutLine, 2);
    QCOMPARE(*line, u"next"_s);
    QVERIFY(reader.atEnd());
}

void TestLineReader::eachTurnStopsReadingOnceItsTimeIsSpent_data()
{
    QTest::addColumn<int>("millisecondsPerRead");
    QTest::addColumn<int>("budgetMilliseconds");
    QTest::addColumn<int>("readsPerTurn");
    const int standard = int(std::chrono::duration_cast<milliseconds>(ReadBudget {}.time).count());
    QTest::newRow("a slow medium, the standard budget") << 100 << standard << 1;
    QTest::newRow("each read as long as the budget") << standard << standard << 1;
    QTest::newRow("reads of 5 ms, a budget of 16 ms") << 5 << 16 << 4;
    QTest::newRow("reads of 4 ms, a budget of 16 ms") << 4 << 16 << 4;
    QTest::newRow("no time: one read a turn") << 1 << 0 << 1;
}

void TestLineReader::eachTurnStopsReadingOnceItsTimeIsSpent()
{
    QFETCH(int, millisecondsPerRead);
    QFETCH(int, budgetMilliseconds);
    QFETCH(int, readsPerTurn);

    constexpr qint64 chunk = 64 * 1024;
    const QByteArray bytes = QByteArray(40 * chunk + 7, 'x') + "\r\nnext";
    nanoseconds now {};
    auto trickle
        = std::make_unique<TrickleDevice>(bytes, chunk, milliseconds(millisecondsPerRead), &now);
    TrickleDevice *device = trickle.get();
    LineReader reader(std::move(trickle),
                      ReadBudget {.bytes = ReadBudget {}.bytes,
                                  .time = milliseconds(budgetMilliseconds),
                                  .clock = [&now] { return now; }});

    QStringList lines;
    for (int turn = 0;; ++turn) {
        QVERIFY(turn < 1000);
        const int before = device->reads;
        const bool atEnd = reader.atEnd();
        if (!atEnd) {
            if (const std::optional<QString> line = reader.readLine())
                lines << *line;
        }
        QVERIFY(!reader.failed());
        const int reads = device->reads - before;
        QVERIFY2(reads <= readsPerTurn, qPrintable(QString::number(reads)));
        if (device->reads * chunk < bytes.size()) // the text went on after this turn
            QCOMPARE(reads, readsPerTurn);
        if (atEnd)
            break;
    }
    QCOMPARE(lines, QStringList({QString(LineReader::maxLineLength, u'x'), u"next"_s}));
}

void TestLineReader::timeOutsideTheReaderDoesNotCount()
{
    nanoseconds now {};
    auto trickle
        = std::make_unique<TrickleDevice>(QByteArray(1 << 20, 'x'), 1024, milliseconds(1), &now);
    TrickleDevice *device = trickle.get();
    LineReader reader(std::move(trickle), ReadBudget {.clock = [&now] { return now; }});
    QVERIFY(!reader.atEnd());
    QCOMPARE(device->reads, 1);
    now += std::chrono::seconds(1); // the caller's own work between the two questions
    QCOMPARE(reader.readLine(), std::nullopt);
    QCOMPARE(device->reads, int(ReadBudget {}.time / milliseconds(1)));
}

void TestLineReader::invalidBytePastTheCutLeavesTheLineUtf8()
{
    // Three bytes a character: the kept bytes hold exactly the first 65,536 of them.
    QByteArray euros;
    for (qsizetype i = 0; i < LineReader::maxLineLength; ++i)
        euros += "\xE2\x82\xAC";
    QCOMPARE(readAll(euros + "\xFF\nnext"_ba),
             QStringList({QString(LineReader::maxLineLength, u'€'), u"next"_s}));
}

void TestLineReader::nothingIsReadUntilAsked()
{
    auto buffer = std::make_unique<QBuffer>();
    QBuffer *device = buffer.get();
    buffer->setData("\xEF\xBB\xBFone\n"_ba);
    buffer->open(QIODevice::ReadOnly);
    LineReader reader(std::move(buffer));
    QCOMPARE(device->pos(), 0);
    QCOMPARE(reader.readLine(), std::optional<QString>(u"one"_s));
}

void TestLineReader::readErrorIsReported()
{
    LineReader reader(std::make_unique<BreakingDevice>("one\ntw"_ba), untimed());
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), std::optional<QString>(u"one"_s));
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), std::nullopt);
    QVERIFY(reader.failed());
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_linereader.moc"

void TestLineReader::downloadUnderWayIsNotTheEnd()
{
    auto arriving = std::make_unique<ArrivingDevice>();
    ArrivingDevice *download = arriving.get();
    LineReader reader(std::move(arriving), untimed());

    // Nothing has come yet: no line, no end, no error.
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), std::nullopt);
    QVERIFY(!reader.failed());

    // A CR at the end of what came: the line is whole, and the LF that may follow is
    // waited for rather than taken for the end.
    download->arrive("one\r"_ba);
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), std::optional<QString>(u"one"_s));
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), std::nullopt);

    // Half a line waits for the rest; the first half is not given as a line.
    download->arrive("\ntw"_ba);
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), std::nullopt);
    download->arrive("o"_ba);
    download->finish();
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), std::optional<QString>(u"two"_s));
    QVERIFY(reader.atEnd());
    QVERIFY(!reader.failed());
}
