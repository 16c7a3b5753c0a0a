#include "Formatting.h"
#include "UnitRandom.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void unitValuesStayBelowOne();
    void sameSeedSameSequence();
    void formatting();
};

void TestPlatform::unitValuesStayBelowOne()
{
    const float largest = UnitRandom::unitFromBits(std::numeric_limits<std::uint32_t>::max());
    QVERIFY(largest < 1.0f);
    QCOMPARE(integerPart(16.0f * largest), 15);
    QCOMPARE(UnitRandom::unitFromBits(0), 0.0f);

    UnitRandom random;
    random.seed(1234.5f);
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
}

void TestPlatform::sameSeedSameSequence()
{
    UnitRandom first;
    UnitRandom second;
    UnitRandom otherSeed;
    first.seed(43210.25f);
    second.seed(43210.25f);
    otherSeed.seed(43210.5f); // half a second later
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const float value = first.next();
        QCOMPARE(second.next(), value);
        differs = differs || otherSeed.next() != value;
    }
    QVERIFY(differs);
}

void TestPlatform::formatting()
{
    QCOMPARE(hexText(0), u"0"_s);
    QCOMPARE(hexText(225), u"E1"_s);
    QCOMPARE(hexText(-1), u"FFFFFFFF"_s);
    QCOMPARE(decimalText(1234567), u"1234567"_s); // no digit grouping
    QCOMPARE(decimalText(-5), u"-5"_s);
    QCOMPARE(integerPart(15.99f), 15);
    QCOMPARE(integerPart(-0.5f), -1);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
