// SPDX-License-Identifier: GPL-3.0-or-later

// The random values that deal the cards.

#include "Formatting.h"
#include "UnitRandom.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Checks that the generator's values lie from 0 up to but not including 1, and that a seed fixes
// the sequence. Each test seeds its own UnitRandom objects, so neither depends on the other, and
// no window is needed.
class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void unitValuesStayBelowOne();
    void sameSeedSameSequence();
};

void TestRandom::unitValuesStayBelowOne()
{
    // A float holds 24 significant bits, so dividing these 32 set bits by 2^32 with ordinary
    // rounding would give exactly 1, and 16 times that would be 16 instead of 15.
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

void TestRandom::sameSeedSameSequence()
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
    // One difference in sixteen values is enough, since different seeds may still agree on single
    // values.
    QVERIFY(differs);
}

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
