#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

// Reads a text device one line at a time, never holding more than one line.
//
// Encoding: UTF-16 LE or BE when the device starts with that byte-order mark; otherwise
// UTF-8 (a UTF-8 byte-order mark is skipped), and a line whose bytes are not valid UTF-8
// is read as Windows-1252. CR LF, LF and a lone CR each end a line; the ending is not
// part of the line, and an ending after the last line makes no further line. Every
// other character, NUL included, belongs to its line. A line longer than
// maxLineLength UTF-16 units is cut there and the rest of it is skipped unread.
class LineReader
{
public:
    static constexpr qsizetype maxLineLength = 65536;

    explicit LineReader(std::unique_ptr<QIODevice> device);
    ~LineReader();

    // True when no line is left. False after a read error, so that readLine reports it.
    bool atEnd();

    // The next line without its ending, or nothing when the device failed to read.
    std::optional<QString> readLine();

private:
    enum class Encoding { Utf8OrWindows1252, Utf16LE, Utf16BE };

    bool fill();
    bool ensure(qsizetype bytes);
    char16_t unitAt(qsizetype index) const;
    qsizetype findLineEnd() const;
    QString decode(const QByteArray &bytes, bool cut) const;

    std::unique_ptr<QIODevice> device;
    QByteArray buffer;
    qsizetype pos = 0;
    Encoding encoding = Encoding::Utf8OrWindows1252;
    qsizetype unitSize = 1;
    bool failed = false;
};
