// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How the card reads aloud, for screen readers; braille displays show the same text,
// so it stays plain writing. What speech engines make of the captions as they are:
// "A" before another word is read as the article, so each number of the card is
// followed by a comma; "64" in hexadecimal is six four, not sixty-four, so two decimal
// digits side by side are parted by a space ("3C" and "A5" read right as they are);
// binary digits are read one by one, not as a number in the thousands. The words are in
// the user's language where it has a translation, and so is how the digits of the
// hexadecimal answer are parted, which speech engines of other languages may need.

// "plus" for "+", "times" for any other operation caption.
QString spokenOperation(const QString &operationCaption);

// For example "C, times 5".
QString spokenCard(const QString &number1, const QString &operationCaption, const QString &number2);

// For example "C, times 5, equals hex 3C, binary 0 0 1 1 1 1 0 0, decimal 60".
QString spokenAnswer(const QString &spokenCard, const QString &hex, const QString &binary,
                     const QString &decimal);
