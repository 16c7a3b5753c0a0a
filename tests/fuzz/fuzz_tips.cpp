// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the tips with arbitrary file bytes: the line reader against a reference split
// of the same bytes, and the window's tip cycle over the same file.
//
// The reference: UTF-16 LE or BE after its byte-order mark, otherwise UTF-8 (after an
// optional byte-order mark) line by line, a line that is not valid UTF-8 being read as
// Windows-1252; CR LF, LF and a lone CR end a line, and an ending after the last line
// makes no further line.

#include "Formatting.h"
#include "LineReader.h"
#include "OrdinaryFile.h"
#include "TrickleDevice.h"
#include "UnitRandom.h"
#include "mainForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

[[noreturn]] void mismatch(const char *what, qsizetype line)
{
    std::fprintf(stderr, "mismatch: %s at line %lld\n", what, static_cast<long long>(line));
    std::abort();
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::u16string> decodeUtf8(const std::string &bytes)
{
    std::u16string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = std::uint8_t(bytes[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (b < 0x80) {
            length = 1;
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            cp = b & 0x1F;
            minimum = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            cp = b & 0x0F;
            minimum = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            cp = b & 0x07;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + std::size_t(length) > bytes.size())
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto c = std::uint8_t(bytes[i + std::size_t(k)]);
            if ((c & 0xC0) != 0x80)
                return std::nullopt;
            cp = cp << 6 | (c & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        if (cp >= 0x10000) {
            out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += char16_t(cp);
        }
        i += std::size_t(length);
    }
    return out;
}

std::u16string decodeWindows1252(const std::string &bytes)
{
    static const char16_t high[32]
        = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
           0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
           0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::u16string out;
    for (const char c : bytes) {
        const auto b = std::uint8_t(c);
        out += b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b);
    }
    return out;
}

// Raw units: QString::fromUtf16 would read a leading U+FFFE as a byte-order mark.
QString rawText(const std::u16string &units)
{
    return QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size()));
}

std::vector<QString> referenceLines(const std::uint8_t *data, std::size_t size)
{
    std::vector<QString> lines;
    std::size_t pos = 0;
    int unit = 1;
    bool bigEndian = false;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        unit = 2;
        pos = 2;
    } else if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF) {
        unit = 2;
        pos = 2;
        bigEndian = true;
    } else if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
        pos = 3;
    }
    const auto unitAt = [&](std::size_t i) -> char16_t {
        if (unit == 1)
            return data[i];
        return bigEndian ? char16_t(data[i] << 8 | data[i + 1])
                         : char16_t(data[i] | data[i + 1] << 8);
    };
    while (pos < size) {
        std::size_t end = pos;
        while (end + std::size_t(unit) <= size && unitAt(end) != u'\r' && unitAt(end) != u'\n')
            end += std::size_t(unit);
        const bool ended = end + std::size_t(unit) <= size;
        const std::size_t stop = ended ? end : size; // a stray odd byte stays in the line
        if (unit == 2) {
            std::u16string text;
            for (std::size_t i = pos; i + 1 < stop; i += 2)
                text += unitAt(i);
            QString line = rawText(text);
            if ((stop - pos) % 2)
                line += QChar(QChar::ReplacementCharacter);
            lines.push_back(line);
        } else {
            const std::string bytes(reinterpret_cast<const char *>(data + pos), stop - pos);
            const std::optional<std::u16string> utf8 = decodeUtf8(bytes);
            lines.push_back(rawText(utf8 ? *utf8 : decodeWindows1252(bytes)));
        }
        pos = stop;
        if (ended) {
            const bool cr = unitAt(pos) == u'\r';
            pos += std::size_t(unit);
            if (cr && pos + std::size_t(unit) <= size && unitAt(pos) == u'\n')
                pos += std::size_t(unit);
        }
    }
    return lines;
}

class FixedRandom final : public RandomSource
{
public:
    void seed(float) override { }
    float next() override { return 0.5f; }
};

// The reader's budget without its clock: the results never depend on how slow the
// sanitized run is.
ReadBudget untimed()
{
    return ReadBudget {.clock = [] { return std::chrono::nanoseconds(0); }};
}

class WholeBuffer : public QBuffer
{
public:
    explicit WholeBuffer(const QByteArray &bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
};

// The reader over the device gives the wanted lines, whichever turns they take.
void checkReader(std::unique_ptr<QIODevice> device, ReadBudget budget,
                 const std::vector<QString> &wanted)
{
    LineReader reader(std::move(device), std::move(budget));
    qsizetype count = 0;
    while (!reader.atEnd()) {
        const std::optional<QString> line = reader.readLine();
        if (reader.failed())
            mismatch("a read failed", count);
        if (!line)
            continue; // the turn stopped early; the next goes on
        if (count >= qsizetype(wanted.size()))
            mismatch("an extra line", count);
        if (*line != wanted[std::size_t(count)])
            mismatch("line text", count);
        ++count;
    }
    if (count != qsizetype(wanted.size()))
        mismatch("too few lines", count);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer ends the process with exit(), whose handlers would destroy
    // a static application after Qt's own statics that its clean-up still reaches (the
    // accessibility observers the window installs).
    static const QApplication *const app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::vector<QString> wanted = referenceLines(data, size);

    checkReader(std::make_unique<WholeBuffer>(bytes), untimed(), wanted);
    ReadBudget oneReadATurn = untimed();
    oneReadATurn.time = {};
    checkReader(std::make_unique<TrickleDevice>(bytes, 1), oneReadATurn, wanted);

    // The window over the same file: each line after "Tip: " (its control characters
    // shown as U+FFFD), one empty tip, then the first line again.
    if (wanted.size() > 200)
        return 0;
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("tips.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    FixedRandom random;
    mainForm window({random, [] { return 0.0f; }, folder.path(), openOrdinaryFile, untimed()});
    auto *result = window.findChild<QAbstractButton *>(QStringLiteral("result"));
    auto *tip = window.findChild<QLabel *>(QStringLiteral("tip"));
    const qsizetype period = qsizetype(wanted.size()) + 1;
    for (qsizetype reveal = 0; reveal < period + 1; ++reveal) {
        result->click(); // reveal
        const qsizetype index = reveal % period;
        const QString expected = index < qsizetype(wanted.size())
            ? QStringLiteral("Tip: ") + visibleText(wanted[std::size_t(index)])
            : QString();
        if (tip->text() != expected)
            mismatch("tip cycle", reveal);
        result->click(); // deal
    }
    return 0;
}
