#include "CardSpeech.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString inGroups(const QString &text, qsizetype groupSize)
{
    QStringList groups;
    for (qsizetype i = 0; i < text.size(); i += groupSize)
        groups << text.mid(i, groupSize);
    return groups.join(u' ');
}

} // namespace

QString spokenOperation(const QString &operationCaption)
{
    return operationCaption == u"+" ? u"plus"_s : u"times"_s;
}

QString spokenAnswer(const QString &number1, const QString &operationCaption,
                     const QString &number2, const QString &hex, const QString &binary,
                     const QString &decimal)
{
    return u"%1 %2 %3 equals hex %4, binary %5, decimal %6"_s.arg(
        number1, spokenOperation(operationCaption), number2, inGroups(hex, 1), inGroups(binary, 4),
        decimal);
}
