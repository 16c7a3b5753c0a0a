// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes AnyNumBase against a reference model that uses exact integer arithmetic.
//
// Input: a first byte that picks the operation, then its argument:
//   0: a UTF-16 text (little-endian pairs) assigned to HexNum
//   1: the same, assigned to BinNum
//   2: four bytes, a signed 32-bit integer assigned to DeciNum
// Checked: the stored value, the kind of error, the value left after an error, and the
// read-backs (HexNum and BinNum of the value, and assigning them back).

#include "AnyNumBase.h"
#include "NumberFailure.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

struct Outcome
{
    Failure failure = Failure::None;
    std::int32_t stored = 0;
};

[[noreturn]] void mismatch(const char *what)
{
    std::fprintf(stderr, "mismatch: %s\n", what);
    std::abort();
}

int bitLength(std::int64_t d)
{
    int bits = 0;
    while (d > 0) {
        ++bits;
        d >>= 1;
    }
    return bits;
}

std::optional<std::int64_t> hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return std::nullopt;
}

// Positional reading from the last character to the first, with exact terms. A power
// of the base is a power of two, so its double is exact, and d * 2^e overflows a double
// exactly when it reaches 2^1024.
Outcome referenceRead(const std::u16string &text, bool hex)
{
    Outcome out;
    const auto n = std::int64_t(text.size());
    const int bitsPerDigit = hex ? 4 : 1;
    for (std::int64_t i = n; i >= 1; --i) {
        const char16_t c = text[std::size_t(i - 1)];
        std::int64_t d = 0;
        if (hex) {
            d = hexDigit(c).value_or(0);
        } else {
            if (c < u'0' || c > u'9')
                return {Failure::Conversion, out.stored};
            d = c - u'0';
        }
        const std::int64_t exponent = (n - i) * bitsPerDigit;
        if (exponent >= 1024 || (d > 0 && exponent + bitLength(d) - 1 >= 1024))
            return {Failure::FloatingPoint, out.stored};
        if (d == 0)
            continue;
        if (exponent + bitLength(d) > 31)
            return {Failure::Overflow, out.stored};
        const std::int64_t sum = out.stored + (d << exponent);
        if (sum > std::numeric_limits<std::int32_t>::max())
            return {Failure::Overflow, out.stored};
        out.stored = std::int32_t(sum);
    }
    return out;
}

template<typename Assign> Outcome actual(AnyNumBase &number, Assign assign)
{
    Outcome out;
    out.failure = failureOf(assign);
    out.stored = number.DeciNum();
    return out;
}

QString referenceHex(std::int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", unsigned(std::uint32_t(value)));
    return QString::fromLatin1(text);
}

QString referenceBinary(std::int32_t value)
{
    QString binary;
    for (const QChar digit : referenceHex(value)) {
        const int v = hexDigit(digit.unicode()).value_or(0);
        for (int bit = 3; bit >= 0; --bit)
            binary += QChar(v >> bit & 1 ? u'1' : u'0');
    }
    return binary;
}

void checkReadBacks(std::int32_t value)
{
    AnyNumBase number;
    number.setDeciNum(value);
    const QString hex = number.HexNum();
    const QString binary = number.BinNum();
    if (hex != referenceHex(value))
        mismatch("HexNum read-back");
    if (binary != referenceBinary(value))
        mismatch("BinNum read-back");

    const Failure wanted = value < 0 ? Failure::Overflow : Failure::None;
    AnyNumBase back;
    Outcome fromHex = actual(back, [&] { back.setHexNum(hex); });
    if (fromHex.failure != wanted || (value >= 0 && fromHex.stored != value))
        mismatch("HexNum round trip");
    Outcome fromBinary = actual(back, [&] { back.setBinNum(binary); });
    if (fromBinary.failure != wanted || (value >= 0 && fromBinary.stored != value))
        mismatch("BinNum round trip");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t operation = data[0] % 3;
    ++data;
    --size;

    if (operation == 2) {
        if (size < 4)
            return 0;
        std::int32_t value;
        std::memcpy(&value, data, 4);
        checkReadBacks(value);
        return 0;
    }

    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text += char16_t(data[i] | data[i + 1] << 8);
    const bool hex = operation == 0;
    AnyNumBase number;
    number.setDeciNum(-12345); // an assignment starts again from zero
    // Raw units: QString::fromUtf16 would read a leading U+FFFE as a byte-order mark.
    const QString qtext(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
    const Outcome got
        = actual(number, [&] { hex ? number.setHexNum(qtext) : number.setBinNum(qtext); });
    const Outcome wanted = referenceRead(text, hex);
    if (got.failure != wanted.failure || got.stored != wanted.stored) {
        std::fprintf(stderr, "error kind %d, stored %d; the model: %d, %d\n", int(got.failure),
                     got.stored, int(wanted.failure), wanted.stored);
        mismatch(got.failure != wanted.failure ? "kind of error" : "stored value");
    }
    if (got.failure == Failure::None)
        checkReadBacks(got.stored);
    return 0;
}
