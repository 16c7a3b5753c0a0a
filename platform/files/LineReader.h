// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Time on a clock that only goes forward, from any fixed start.
std::chrono::nanoseconds steadyTime();

// What the reader may spend on one turn (see LineReader). On a page-cached disk 8 MiB
// take a few milliseconds, so there the bytes end a turn; the time ends it on a slow
// medium.
struct ReadBudget
{
    qint64 bytes = 8 * 1024 * 1024;
    std::chrono::nanoseconds time = std::chrono::milliseconds(16);
    std::function<std::chrono::nanoseconds()> clock = steadyTime;
};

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
// the cut would split a surrogate pair, and the rest of it is skipped unread.
//
// No call holds up the caller for long, however long the line and however slow the
// device. A turn is what it takes to give one line: the calls from the first one after
// the last readLine up to and including the next readLine (for the window, one reveal:
// atEnd, then readLine). A turn stops reading once budget.time (16 ms, a frame of the
// screen) has been spent inside its calls, and its readLine takes at most budget.bytes
// (8 MiB) from the device. Both are checked before each read; the first read of a turn
// is always made, so every turn gets on. Each read asks for 64 KiB at most. So a turn
// holds the caller for the budget's time and at most the one read under way when it ran
// out. What the reader cannot bound is that one read, when the system itself holds it
// up (a stalled network share, a disk that retries): it ends when the system lets it.
// A turn that runs out before it has a line gives none; the next turns go on where it
// stopped, gathering the line, or skipping the rest of an overlong one.
//
// A device that has no bytes yet but is not at its end (a download under way: it
// answers atEnd() false) ends the turn in the same way; any other device that gives no
// bytes is at the end of the text.
class LineReader
{
public:
    static constexpr qsizetype maxLineLength = 65536;

    explicit LineReader(std::unique_ptr<QIODevice> source, ReadBudget budget = {});
    ~LineReader();

    // True when no line is left. False after a read error, so that readLine reports it,
    // and while that is not known yet: a line is half gathered or still being skipped,
    // or the turn ran out before the device could tell.
    bool atEnd();

    // The next line without its ending; ends the turn. Nothing when there is no line to
    // give this time: after a read error (failed() then tells), at the end of the text,
    // or when the turn ran out first.
    std::optional<QString> readLine();

    bool failed() const { return readFailed; }

private:
    enum class Encoding { Utf8OrWindows1252, Utf16LE, Utf16BE };

    void beginCall();
    void endCall(bool endsTurn);
    bool mayRead() const;

    bool detectEncoding();
    bool fill();
    bool ensure(qsizetype bytes);
    bool stopped() const { return readFailed || outOfBudget; }
    char16_t unitAt(qsizetype index) const;
    qsizetype findLineEnd() const;
    void passLineEnding();
    bool passLineFeedAfterCarriageReturn();
    bool skipRestOfLine();
    QString decode(const QByteArray &bytes, bool cut) const;

    std::unique_ptr<QIODevice> device;
    ReadBudget budget;
    QByteArray buffer;
    qsizetype pos = 0;
    bool encodingKnown = false;
    Encoding encoding = Encoding::Utf8OrWindows1252;
    qsizetype unitSize = 1;
    QByteArray lineSoFar; // the kept bytes of a line that a turn left unfinished
    bool skipping = false;
    bool lineFeedMayFollow = false; // a CR ended the buffer, and with it the last line
    bool readFailed = false;

    bool inTurn = false;
    bool outOfBudget = false;
    int readsThisTurn = 0;
    qint64 bytesThisLine = 0; // taken by readLine in this turn
    std::chrono::nanoseconds spentThisTurn {};
    std::chrono::nanoseconds callStart {};
};
