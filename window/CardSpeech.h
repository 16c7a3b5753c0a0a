#pragma once

#include <QString>

// How the card reads aloud, for screen readers. A speech engine reads "4D" as a word
// and "01001101" as a large number, so hexadecimal digits are spelled one by one and
// binary digits are grouped in fours.

// "plus" for "+", "times" for any other operation caption.
QString spokenOperation(const QString &operationCaption);

// For example "B times 7 equals hex 4 D, binary 0100 1101, decimal 77".
QString spokenAnswer(const QString &number1, const QString &operationCaption,
                     const QString &number2, const QString &hex, const QString &binary,
                     const QString &decimal);
