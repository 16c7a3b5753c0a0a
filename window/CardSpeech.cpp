// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSpeech.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString digitByDigit(const QString &digits)
{
    QStringList each;
    for (const QChar digit : digits)
        each << QString(digit);
    return each.join(u' ');
}

QString hexDigitsApart(const QString &hex)
{
    //: Two number digits side by side in the hexadecimal answer, as in 64, for a speech
    //: engine: %1 is what comes before, %2 the next digit. The space makes the engine say
    //: them one by one (six four), not as a number (sixty-four). Where your language's
    //: engine changes a digit's sound before the next one (French six, huit), part them
    //: with a comma: "%1, %2".
    const QString afterNumber = QCoreApplication::translate("CardSpeech", "%1 %2");
    //: A letter beside a digit in the hexadecimal answer, as in 3C or E1, for a speech
    //: engine: %1 is what comes before, %2 the next digit. English reads them right as they
    //: are. Where your language's engine reads a letter as a word there (Portuguese says
    //: the E of E1 as "e", and) or changes a digit's sound, part them with a comma:
    //: "%1, %2".
    const QString besideLetter = QCoreApplication::translate("CardSpeech", "%1%2");
    QString spoken = hex.left(1);
    for (qsizetype i = 1; i < hex.size(); ++i) {
        const bool twoNumbers = hex[i - 1].isDigit() && hex[i].isDigit();
        spoken = (twoNumbers ? afterNumber : besideLetter).arg(spoken, QString(hex[i]));
    }
    return spoken;
}

} // namespace

QString spokenOperation(const QString &operationCaption)
{
    // Each on a statement of its own: lupdate passes a note inside an expression over.
    if (operationCaption == u"+")
        //: The operation "+", as said in a maths lesson.
        return QCoreApplication::translate("CardSpeech", "plus");
    //: The operation "x", multiplication, as said in a maths lesson.
    return QCoreApplication::translate("CardSpeech", "times");
}

QString spokenCard(const QString &number1, const QString &operationCaption, const QString &number2)
{
    //: A card read aloud, "C, times 5": %1 and %3 are its digits, %2 is "plus" or "times".
    //: Keep the comma after the first digit, so that a speech engine reads a letter such
    //: as A by its name rather than as a word.
    return QCoreApplication::translate("CardSpeech", "%1, %2 %3")
        .arg(number1, spokenOperation(operationCaption), number2);
}

QString spokenAnswer(const QString &spokenCard, const QString &hex, const QString &binary,
                     const QString &decimal)
{
    //: An answer read aloud, "C, times 5, equals hex 3C, binary 0 0 1 1 1 1 0 0, decimal
    //: 60": %1 is the card read aloud, %2 the answer in hexadecimal, %3 in binary (digit by
    //: digit) and %4 in decimal. Use the words a school uses for these number systems.
    return QCoreApplication::translate("CardSpeech", "%1, equals hex %2, binary %3, decimal %4")
        .arg(spokenCard, hexDigitsApart(hex), digitByDigit(binary), decimal);
}
