// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// One signed 32-bit whole number, written and read in three notations:
// as an integer (DeciNum), as hexadecimal text (HexNum) and as binary text (BinNum).
//
// Assigning a text reads it positionally from the last character to the first and
// stores each partial sum as it goes. A failing assignment throws, leaving the sum of
// the characters to the right of the failing one:
//   std::overflow_error   a term or the sum leaves the 32-bit range;
//   std::range_error      the power or the product is no longer a finite double;
//   std::invalid_argument a BinNum character that is not a decimal digit.
class AnyNumBase
{
public:
    std::int32_t DeciNum() const;
    void setDeciNum(std::int32_t DecNumber);

    QString BinNum() const;
    void setBinNum(const QString &BinNumber);

    QString HexNum() const;
    void setHexNum(const QString &HexNumber);

private:
    static QString HexDigitToBin(const QString &digit);
    static std::int32_t HexDigitToNum(const QString &digit);

    template<typename DigitValue>
    void readPositional(const QString &text, double base, const char *property,
                        DigitValue digitValue);

    std::int32_t value = 0;
};
