// SPDX-License-Identifier: GPL-3.0-or-later

#include "Formatting.h"

#include <cmath>

QString hexText(std::int32_t value)
{
    return QString::number(std::uint32_t(value), 16).toUpper();
}

QString decimalText(std::int32_t value)
{
    return QString::number(value);
}

std::int32_t integerPart(float x)
{
    return std::int32_t(std::floor(x));
}

QString visibleText(QString text)
{
    for (QChar &character : text) {
        const char16_t unit = character.unicode();
        if (unit != u'\t' && (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F)))
            character = QChar::ReplacementCharacter;
    }
    return text;
}
