#include "CardSpeech.h"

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
    QString spoken;
    for (const QChar digit : hex) {
        if (!spoken.isEmpty() && spoken.back().isDigit() && digit.isDigit())
            spoken += u' ';
        spoken += digit;
    }
    return spoken;
}

} // namespace

QString spokenOperation(const QString &operationCaption)
{
    return operationCaption == u"+" ? u"plus"_s : u"times"_s;
}

QString spokenCard(const QString &number1, const QString &operationCaption, const QString &number2)
{
    return u"%1, %2 %3"_s.arg(number1, spokenOperation(operationCaption), number2);
}

QString spokenAnswer(const QString &spokenCard, const QString &hex, const QString &binary,
                     const QString &decimal)
{
    return u"%1, equals hex %2, binary %3, decimal %4"_s.arg(spokenCard, hexDigitsApart(hex),
                                                             digitByDigit(binary), decimal);
}
