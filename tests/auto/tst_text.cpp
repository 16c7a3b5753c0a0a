// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers written as text.

#include "Formatting.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void formatting();
};

void TestText::formatting()
{
    QCOMPARE(hexText(0), u"0"_s);
    QCOMPARE(hexText(225), u"E1"_s);
    // All 32 bits of -1 are set, so it is written as eight hex digits, not with a minus sign.
    QCOMPARE(hexText(-1), u"FFFFFFFF"_s);
    QCOMPARE(decimalText(1234567), u"1234567"_s); // no digit grouping
    QCOMPARE(decimalText(-5), u"-5"_s);
    QCOMPARE(integerPart(15.99f), 15);
    // Rounds down: cutting off the fraction would give 0 here.
    QCOMPARE(integerPart(-0.5f), -1);
}

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
