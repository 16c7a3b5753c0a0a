#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

// Reads a text device one line at a time, never holding more than one line, and never
// reading anything before it is first asked.
//
// Encoding: UTF-16 LE or BE when the device starts with that byte-order mark; otherwise
// UTF-8 (a UTF-8 byte-order mark is skipped). A line whose kept bytes (see below) are not
// valid UTF-8 is read as Windows-1252; bytes past the cut are not looked at. CR LF, LF
// and a lone CR each end a line; the ending is not part of the line, and an ending after
// the last line makes no further line. Every other character, NUL included, belongs to
// its line.
//
// A line longer than maxLineLength UTF-16 units is cut there, or one unit earlier where
// the cut would split a surrogate pair, and the rest of it is skipped unread. Skipping
// takes at most readBudget bytes from the device per call, so that one enormous line
// cannot hold up the caller: what is left is skipped by the following calls, which give
// no line until the skip is done.
class LineReader
{
public:
    static constexpr qsizetype maxLineLength = 65536;
    static constexpr qint64 defaultReadBudget = 8 * 1024 * 1024;

    explicit LineReader(std::unique_ptr<QIODevice> source, qint64 budget = defaultReadBudget);
    ~LineReader();

    // True when no line is left. False after a read error, so that readLine reports it,
    // and while an overlong line is still being skipped.
    bool atEnd();

    // The next line without its ending. Nothing when there is no line to give this time:
    // after a read error (failed() then tells), or while the rest of an overlong line is
    // still being skipped.
    std::optional<QString> readLine();

    bool failed() const { return readFailed; }

private:
    enum class Encoding { Utf8OrWindows1252, Utf16LE, Utf16BE };

    void detectEncoding();
    bool fill();
    bool ensure(qsizetype bytes);
    char16_t unitAt(qsizetype index) const;
    qsizetype findLineEnd() const;
    void passLineEnding();
    bool skipRestOfLine();
    QString decode(const QByteArray &bytes, bool cut) const;

    std::unique_ptr<QIODevice> device;
    qint64 readBudget;
    qint64 bytesTakenThisCall = 0;
    QByteArray buffer;
    qsizetype pos = 0;
    bool encodingKnown = false;
    Encoding encoding = Encoding::Utf8OrWindows1252;
    qsizetype unitSize = 1;
    bool skipping = false;
    bool readFailed = false;
};
