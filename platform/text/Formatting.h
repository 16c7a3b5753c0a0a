// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// Upper-case hexadecimal digits, no leading zeros, "0" for zero; a negative value is
// written as its 32-bit two's complement (always eight digits).
QString hexText(std::int32_t value);

// Decimal digits with no grouping, padding or locale; a minus sign only below zero.
QString decimalText(std::int32_t value);

// The largest whole number not above x.
std::int32_t integerPart(float x);

// The text with each control character but the tab (C0, DEL, C1) replaced by U+FFFD,
// the replacement character: a NUL would end the text where a screen reader is handed
// it, and other controls show as nothing, so that the reader and the screen would differ.
QString visibleText(QString text);
