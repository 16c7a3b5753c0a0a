// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnyNumBase.h"

#include "Formatting.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

struct DigitEntry
{
    const char *key;
    std::int32_t value;
    const char *bits;
};

constexpr std::array<DigitEntry, 16> digitTable {{
    {"0", 0, "0000"},
    {"1", 1, "0001"},
    {"2", 2, "0010"},
    {"3", 3, "0011"},
    {"4", 4, "0100"},
    {"5", 5, "0101"},
    {"6", 6, "0110"},
    {"7", 7, "0111"},
    {"8", 8, "1000"},
    {"9", 9, "1001"},
    {"A", 10, "1010"},
    {"B", 11, "1011"},
    {"C", 12, "1100"},
    {"D", 13, "1101"},
    {"E", 14, "1110"},
    {"F", 15, "1111"},
}};

// The whole text is compared, so "1A" or "" match no key.
const DigitEntry *lookUpDigit(const QString &digit)
{
    const QString key = digit.toUpper();
    for (const DigitEntry &entry : digitTable) {
        if (key == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

std::string failureAt(const char *property, std::int32_t position, const char *what)
{
    return std::string(property) + ": " + what + " at character " + std::to_string(position);
}

} // namespace

std::int32_t AnyNumBase::DeciNum() const
{
    return value;
}

void AnyNumBase::setDeciNum(std::int32_t DecNumber)
{
    value = DecNumber;
}

QString AnyNumBase::HexNum() const
{
    return hexText(value);
}

void AnyNumBase::setHexNum(const QString &HexNumber)
{
    readPositional(HexNumber, 16.0, "HexNum",
                   [](const QString &character, std::int32_t) { return HexDigitToNum(character); });
}

QString AnyNumBase::BinNum() const
{
    const QString hex = HexNum();
    QString binary;
    for (std::int32_t i = 1; i <= hex.size(); ++i)
        binary += HexDigitToBin(hex.mid(i - 1, 1));
    return binary;
}

void AnyNumBase::setBinNum(const QString &BinNumber)
{
    readPositional(BinNumber, 2.0, "BinNum",
                   [](const QString &character, std::int32_t position) -> std::int32_t {
                       const QChar c = character.front();
                       if (c < u'0' || c > u'9')
                           throw std::invalid_argument(
                               failureAt("BinNum", position, "not a decimal digit"));
                       return c.unicode() - u'0';
                   });
}

QString AnyNumBase::HexDigitToBin(const QString &digit)
{
    const DigitEntry *entry = lookUpDigit(digit);
    return entry ? QString::fromLatin1(entry->bits) : QString();
}

std::int32_t AnyNumBase::HexDigitToNum(const QString &digit)
{
    const DigitEntry *entry = lookUpDigit(digit);
    return entry ? entry->value : 0;
}

// Each power is computed in double precision per character, so a position with an
// exponent past the range of a double fails even when its digit is zero.
template<typename DigitValue>
void AnyNumBase::readPositional(const QString &text, double base, const char *property,
                                DigitValue digitValue)
{
    value = 0;
    const auto n = std::int32_t(text.size());
    for (std::int32_t i = n; i >= 1; --i) {
        const std::int32_t d = digitValue(text.mid(i - 1, 1), i);
        const std::int32_t k = n - i;
        const double power = std::pow(base, double(k));
        const double product = power * double(d);
        if (!std::isfinite(power) || !std::isfinite(product))
            throw std::range_error(failureAt(property, i, "floating-point overflow"));
        if (product > double(std::numeric_limits<std::int32_t>::max()))
            throw std::overflow_error(failureAt(property, i, "value out of 32-bit range"));
        const std::int64_t sum = std::int64_t(value) + std::int64_t(product);
        if (!std::in_range<std::int32_t>(sum))
            throw std::overflow_error(failureAt(property, i, "value out of 32-bit range"));
        value = std::int32_t(sum);
    }
}
