// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineReader.h"

#include <QScopeGuard>
#include <QStringDecoder>

#include <cstring>
#include <utility>

namespace {

constexpr qint64 chunkSize = 64 * 1024;
constexpr char16_t carriageReturn = u'\r';
constexpr char16_t lineFeed = u'\n';

// Keeps a byte-order mark inside a line as the character it is.
constexpr auto lineFlags = QStringConverter::Flag::ConvertInitialBom;

// Windows-1252 is Latin-1 but for 0x80 to 0x9F, where it has printable characters; the
// five codes it leaves free stay the control characters they are in Latin-1. Written out
// here because not every Qt (Qt for Windows without ICU) decodes it by name.
constexpr char16_t windows1252High[32]
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

// At most length units of the text. A text that was cut, here or already by bytes, never
// ends in the first half of a surrogate pair: that half alone is no character.
QString keepWholeCharacters(QString text, qsizetype length, bool cut)
{
    if (text.size() > length) {
        text.truncate(length);
        cut = true;
    }
    if (cut && !text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

} // namespace

std::chrono::nanoseconds steadyTime()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

LineReader::LineReader(std::unique_ptr<QIODevice> source, ReadBudget given)
    : device(std::move(source))
    , budget(std::move(given))
{ }

LineReader::~LineReader() = default;

void LineReader::beginCall()
{
    if (!inTurn) {
        inTurn = true;
        outOfBudget = false;
        readsThisTurn = 0;
        spentThisTurn = {};
    }
    callStart = budget.clock();
}

void LineReader::endCall(bool endsTurn)
{
    spentThisTurn += budget.clock() - callStart;
    if (endsTurn)
        inTurn = false;
}

// Only the time spent inside the reader counts, so that a caller that pauses between
// atEnd and readLine does not starve the turn.
bool LineReader::mayRead() const
{
    if (readsThisTurn == 0)
        return true;
    return bytesThisLine < budget.bytes
        && spentThisTurn + (budget.clock() - callStart) < budget.time;
}

bool LineReader::atEnd()
{
    beginCall();
    const auto endOfCall = qScopeGuard([this] { endCall(false); });
    if (skipping || !lineSoFar.isEmpty())
        return false;
    if (!detectEncoding() || !passLineFeedAfterCarriageReturn())
        return false;
    return !ensure(1) && !stopped();
}

std::optional<QString> LineReader::readLine()
{
    beginCall();
    const auto endTurn = qScopeGuard([this] { endCall(true); });
    bytesThisLine = 0;
    if (!detectEncoding() || (skipping && !skipRestOfLine()) || !passLineFeedAfterCarriageReturn())
        return std::nullopt;
    if (lineSoFar.isEmpty() && !ensure(1))
        return std::nullopt; // the end of the text, or the turn stopped before the line

    // Enough bytes for maxLineLength units in any of the encodings.
    const qsizetype byteLimit = unitSize == 2 ? 2 * maxLineLength : 3 * maxLineLength;
    bool cut = false;
    for (;;) {
        if (!ensure(unitSize)) {
            if (stopped())
                return std::nullopt; // what was gathered waits for the next turn
            lineSoFar.append(buffer.mid(pos)); // a stray odd byte at the end of UTF-16 text
            pos = buffer.size();
            break;
        }
        const qsizetype end = findLineEnd();
        const qsizetype whole = (buffer.size() - pos) / unitSize * unitSize;
        const qsizetype stop = end >= 0 ? end : pos + whole;
        const qsizetype room = byteLimit - lineSoFar.size();
        if (stop - pos > room) {
            lineSoFar.append(buffer.constData() + pos, room);
            pos += room;
            cut = skipping = true;
            skipRestOfLine(); // as far as the turn allows; the line is shown meanwhile
            break;
        }
        lineSoFar.append(buffer.constData() + pos, stop - pos);
        pos = stop;
        if (end >= 0) {
            passLineEnding();
            break;
        }
    }
    const QByteArray line = std::exchange(lineSoFar, QByteArray());
    if (readFailed)
        return std::nullopt;
    return keepWholeCharacters(decode(line, cut), maxLineLength, cut);
}

// Deferred to the first question, so that opening a file reads nothing. False while
// the turn stopped before the first three bytes, or the end, were seen.
bool LineReader::detectEncoding()
{
    if (encodingKnown)
        return true;
    if (!ensure(3) && stopped())
        return false;
    encodingKnown = true;
    if (buffer.startsWith("\xEF\xBB\xBF")) {
        pos = 3;
    } else if (buffer.startsWith("\xFF\xFE")) {
        encoding = Encoding::Utf16LE;
        unitSize = 2;
        pos = 2;
    } else if (buffer.startsWith("\xFE\xFF")) {
        encoding = Encoding::Utf16BE;
        unitSize = 2;
        pos = 2;
    }
    return true;
}

// One read from the device, when the turn still allows one. False when nothing came:
// the end of the text, a read error, or the turn's budget spent (outOfBudget).
bool LineReader::fill()
{
    if (readFailed || !device)
        return false;
    if (!mayRead()) {
        outOfBudget = true;
        return false;
    }
    buffer.remove(0, pos);
    pos = 0;
    const qsizetype old = buffer.size();
    buffer.resize(old + chunkSize);
    const qint64 got = device->read(buffer.data() + old, chunkSize);
    buffer.resize(old + std::max<qint64>(got, 0));
    readFailed = got < 0;
    ++readsThisTurn;
    bytesThisLine += std::max<qint64>(got, 0);
    if (got == 0 && !device->atEnd())
        outOfBudget = true; // the bytes are still on their way
    return got > 0;
}

bool LineReader::ensure(qsizetype bytes)
{
    while (buffer.size() - pos < bytes) {
        if (!fill())
            return false;
    }
    return true;
}

// pos is on a CR or an LF. Whether an LF follows a CR is settled at once when the
// buffer shows it, otherwise by the next call, so that no read waits on it.
void LineReader::passLineEnding()
{
    const bool cr = unitAt(pos) == carriageReturn;
    pos += unitSize;
    if (cr && buffer.size() - pos >= unitSize) {
        if (unitAt(pos) == lineFeed)
            pos += unitSize;
    } else {
        lineFeedMayFollow = cr;
    }
}

// False when the turn stopped before it could tell.
bool LineReader::passLineFeedAfterCarriageReturn()
{
    if (!lineFeedMayFollow)
        return true;
    if (!ensure(unitSize)) {
        if (stopped())
            return false;
        lineFeedMayFollow = false; // the end of the text
        return true;
    }
    lineFeedMayFollow = false;
    if (unitAt(pos) == lineFeed)
        pos += unitSize;
    return true;
}

// True once the rest of the current line has been passed; false when the turn stopped
// first (skipping stays set) or the device failed.
bool LineReader::skipRestOfLine()
{
    for (;;) {
        if (const qsizetype end = findLineEnd(); end >= 0) {
            pos = end;
            passLineEnding();
            skipping = false;
            return true;
        }
        pos += (buffer.size() - pos) / unitSize * unitSize;
        if (!ensure(unitSize)) {
            if (stopped())
                return false;
            pos = buffer.size(); // the line ran to the end of the text
            skipping = false;
            return true;
        }
    }
}

char16_t LineReader::unitAt(qsizetype index) const
{
    const auto byte = [this](qsizetype i) { return char16_t(quint8(buffer.at(i))); };
    switch (encoding) {
    case Encoding::Utf16LE:
        return char16_t(byte(index) | byte(index + 1) << 8);
    case Encoding::Utf16BE:
        return char16_t(byte(index) << 8 | byte(index + 1));
    case Encoding::Utf8OrWindows1252:
        break;
    }
    return byte(index);
}

qsizetype LineReader::findLineEnd() const
{
    if (unitSize == 1) {
        // memchr is the fast way through a long line, which may run to gigabytes.
        const char *begin = buffer.constData() + pos;
        const std::size_t length = std::size_t(buffer.size() - pos);
        const auto *lf = static_cast<const char *>(std::memchr(begin, '\n', length));
        const std::size_t crLength = lf ? std::size_t(lf - begin) : length;
        const auto *cr = static_cast<const char *>(std::memchr(begin, '\r', crLength));
        const char *end = cr ? cr : lf;
        return end ? pos + (end - begin) : -1;
    }
    for (qsizetype i = pos; i + unitSize <= buffer.size(); i += unitSize) {
        const char16_t unit = unitAt(i);
        if (unit == carriageReturn || unit == lineFeed)
            return i;
    }
    return -1;
}

QString LineReader::decode(const QByteArray &bytes, bool cut) const
{
    // A line cut short may end inside a character: a stateful decoder leaves that
    // unfinished character out instead of calling the line invalid.
    const auto flags = cut ? lineFlags : lineFlags | QStringConverter::Flag::Stateless;
    if (encoding != Encoding::Utf8OrWindows1252) {
        // A stray byte at the very end of UTF-16 text is half a character.
        const qsizetype whole = bytes.size() / 2 * 2;
        QString text = QStringDecoder(encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                                    : QStringConverter::Utf16BE,
                                      flags)
                           .decode(QByteArrayView(bytes).first(whole));
        if (whole < bytes.size())
            text += QChar(QChar::ReplacementCharacter);
        return text;
    }
    QStringDecoder utf8(QStringConverter::Utf8, flags);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}
