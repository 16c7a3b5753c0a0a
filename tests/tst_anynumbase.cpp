#include "AnyNumBase.h"

#include <QTest>

#include <cstdint>
#include <stdexcept>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::int32_t)

namespace {

enum class Failure { None, Overflow, FloatingPoint, Conversion };

// Runs the assignment and reports which error it threw, if any.
template<typename Assign> Failure failureOf(Assign assign)
{
    try {
        assign();
    } catch (const std::overflow_error &) {
        return Failure::Overflow;
    } catch (const std::range_error &) {
        return Failure::FloatingPoint;
    } catch (const std::invalid_argument &) {
        return Failure::Conversion;
    }
    return Failure::None;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestAnyNumBase : public QObject
{
    Q_OBJECT

private slots:
    void newInstanceHoldsZero();

    void assignHex_data();
    void assignHex();

    void assignBin_data();
    void assignBin();

    void readBack_data();
    void readBack();

    void roundTripsForEveryNonNegativeValue();
    void negativeReadBacksCannotBeAssignedBack();

    void lengthLimitsOfTheDoublePrecisionPower_data();
    void lengthLimitsOfTheDoublePrecisionPower();

    void errorMessageNamesPropertyAndPosition();
};

void TestAnyNumBase::newInstanceHoldsZero()
{
    const AnyNumBase number;
    QCOMPARE(number.DeciNum(), 0);
    QCOMPARE(number.HexNum(), u"0"_s);
    QCOMPARE(number.BinNum(), u"0000"_s);
}

// Each row: the text assigned, the failure expected, and the value stored afterwards
// (for a failure, the sum of the characters to the right of the failing one).
void TestAnyNumBase::assignHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<std::int32_t>("stored");

    QTest::newRow("empty") << u""_s << Failure::None << 0;
    QTest::newRow("0") << u"0"_s << Failure::None << 0;
    QTest::newRow("F") << u"F"_s << Failure::None << 15;
    QTest::newRow("lower f") << u"f"_s << Failure::None << 15;
    QTest::newRow("1E") << u"1E"_s << Failure::None << 30;
    QTest::newRow("lower 1e") << u"1e"_s << Failure::None << 30;
    QTest::newRow("E1") << u"E1"_s << Failure::None << 225;
    QTest::newRow("00FF") << u"00FF"_s << Failure::None << 255;
    QTest::newRow("7FFFFFFF") << u"7FFFFFFF"_s << Failure::None << 2147483647;
    QTest::newRow("nine characters") << u"000000001"_s << Failure::None << 1;
    QTest::newRow("G counts as 0") << u"G"_s << Failure::None << 0;
    QTest::newRow("1G") << u"1G"_s << Failure::None << 16;
    QTest::newRow("G1") << u"G1"_s << Failure::None << 1;
    QTest::newRow("1 space") << u"1 "_s << Failure::None << 16;
    QTest::newRow("space 1") << u" 1"_s << Failure::None << 1;
    QTest::newRow("80000000") << u"80000000"_s << Failure::Overflow << 0;
    QTest::newRow("FFFFFFFF") << u"FFFFFFFF"_s << Failure::Overflow << 268435455;
    QTest::newRow("100000000") << u"100000000"_s << Failure::Overflow << 0;
}

void TestAnyNumBase::assignHex()
{
    QFETCH(QString, text);
    QFETCH(Failure, failure);
    QFETCH(std::int32_t, stored);

    AnyNumBase number;
    number.setDeciNum(12345); // every assignment starts again from 0
    QCOMPARE(failureOf([&] { number.setHexNum(text); }), failure);
    QCOMPARE(number.DeciNum(), stored);
}

void TestAnyNumBase::assignBin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<std::int32_t>("stored");

    const QString ones31(31, u'1');
    QTest::newRow("empty") << u""_s << Failure::None << 0;
    QTest::newRow("1") << u"1"_s << Failure::None << 1;
    QTest::newRow("10") << u"10"_s << Failure::None << 2;
    QTest::newRow("0001") << u"0001"_s << Failure::None << 1;
    QTest::newRow("11111111") << u"11111111"_s << Failure::None << 255;
    QTest::newRow("2 counts as two") << u"2"_s << Failure::None << 2;
    QTest::newRow("12") << u"12"_s << Failure::None << 4;
    QTest::newRow("31 ones") << ones31 << Failure::None << 2147483647;
    QTest::newRow("0 and 31 ones") << (u"0"_s + ones31) << Failure::None << 2147483647;
    QTest::newRow("1 and 31 zeros") << (u"1"_s + QString(31, u'0')) << Failure::Overflow << 0;
    QTest::newRow("thirty 3s: the sum overflows, no single term")
        << QString(30, u'3') << Failure::Overflow << 1610612733;
    QTest::newRow("1A") << u"1A"_s << Failure::Conversion << 0;
    QTest::newRow("1 space") << u"1 "_s << Failure::Conversion << 0;
    QTest::newRow("A1") << u"A1"_s << Failure::Conversion << 1;
    QTest::newRow("minus sign") << u"-1"_s << Failure::Conversion << 1;
    QTest::newRow("U+FFFE is no digit") << u"\uFFFE1"_s << Failure::Conversion << 1;
    QTest::newRow("non-ASCII digit") << u"1\u0663"_s << Failure::Conversion << 0;
}

void TestAnyNumBase::assignBin()
{
    QFETCH(QString, text);
    QFETCH(Failure, failure);
    QFETCH(std::int32_t, stored);

    AnyNumBase number;
    number.setDeciNum(12345);
    QCOMPARE(failureOf([&] { number.setBinNum(text); }), failure);
    QCOMPARE(number.DeciNum(), stored);
}

void TestAnyNumBase::readBack_data()
{
    QTest::addColumn<std::int32_t>("value");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("binary");

    QTest::newRow("0") << 0 << u"0"_s << u"0000"_s;
    QTest::newRow("1") << 1 << u"1"_s << u"0001"_s;
    QTest::newRow("15") << 15 << u"F"_s << u"1111"_s;
    QTest::newRow("16") << 16 << u"10"_s << u"00010000"_s;
    QTest::newRow("30") << 30 << u"1E"_s << u"00011110"_s;
    QTest::newRow("225") << 225 << u"E1"_s << u"11100001"_s;
    QTest::newRow("255") << 255 << u"FF"_s << u"11111111"_s;
    QTest::newRow("max") << 2147483647 << u"7FFFFFFF"_s << (u"0"_s + QString(31, u'1'));
    QTest::newRow("-1") << -1 << u"FFFFFFFF"_s << QString(32, u'1');
    QTest::newRow("-16") << -16 << u"FFFFFFF0"_s << (QString(28, u'1') + u"0000"_s);
    QTest::newRow("min") << std::int32_t(-2147483647 - 1) << u"80000000"_s
                         << (u"1"_s + QString(31, u'0'));
}

void TestAnyNumBase::readBack()
{
    QFETCH(std::int32_t, value);
    QFETCH(QString, hex);
    QFETCH(QString, binary);

    AnyNumBase number;
    number.setDeciNum(value);
    QCOMPARE(number.HexNum(), hex);
    QCOMPARE(number.BinNum(), binary);
    QCOMPARE(number.DeciNum(), value); // reading changes nothing
}

void TestAnyNumBase::roundTripsForEveryNonNegativeValue()
{
    // A prime stride reaches every digit position and both ends of the range.
    for (std::int64_t v = 0; v <= 2147483647; v += 999983) {
        for (const std::int32_t value : {std::int32_t(v), std::int32_t(2147483647 - v)}) {
            AnyNumBase number;
            number.setDeciNum(value);
            const QString hex = number.HexNum();
            const QString binary = number.BinNum();

            AnyNumBase fromHex;
            fromHex.setHexNum(hex);
            QCOMPARE(fromHex.DeciNum(), value);
            AnyNumBase fromBinary;
            fromBinary.setBinNum(binary);
            QCOMPARE(fromBinary.DeciNum(), value);
        }
    }
}

void TestAnyNumBase::negativeReadBacksCannotBeAssignedBack()
{
    for (const std::int32_t value : {-1, -16, -123456789, std::int32_t(-2147483647 - 1)}) {
        AnyNumBase number;
        number.setDeciNum(value);
        const QString hex = number.HexNum();
        const QString binary = number.BinNum();
        QCOMPARE(failureOf([&] { number.setHexNum(hex); }), Failure::Overflow);
        QCOMPARE(failureOf([&] { number.setBinNum(binary); }), Failure::Overflow);
    }
}

void TestAnyNumBase::lengthLimitsOfTheDoublePrecisionPower_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Failure>("failure");

    QTest::newRow("hex, 256 zeros and a 1")
        << true << (QString(255, u'0') + u"1"_s) << Failure::None;
    QTest::newRow("hex, 257 zeros") << true << QString(257, u'0') << Failure::FloatingPoint;
    QTest::newRow("hex, 300 zeros") << true << QString(300, u'0') << Failure::FloatingPoint;
    QTest::newRow("binary, 1024 zeros") << false << QString(1024, u'0') << Failure::None;
    QTest::newRow("binary, 1025 zeros") << false << QString(1025, u'0') << Failure::FloatingPoint;
}

void TestAnyNumBase::lengthLimitsOfTheDoublePrecisionPower()
{
    QFETCH(bool, hex);
    QFETCH(QString, text);
    QFETCH(Failure, failure);

    AnyNumBase number;
    QCOMPARE(failureOf([&] { hex ? number.setHexNum(text) : number.setBinNum(text); }), failure);
}

void TestAnyNumBase::errorMessageNamesPropertyAndPosition()
{
    AnyNumBase number;
    try {
        number.setBinNum(u"10x1"_s);
        QFAIL("a letter must not convert");
    } catch (const std::invalid_argument &error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.contains(u"BinNum"_s), qPrintable(message));
        QVERIFY2(message.contains(u"character 3"_s), qPrintable(message));
    }
    try {
        number.setHexNum(u"FFFFFFFF"_s);
        QFAIL("FFFFFFFF must overflow");
    } catch (const std::overflow_error &error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.contains(u"HexNum"_s), qPrintable(message));
        QVERIFY2(message.contains(u"character 1"_s), qPrintable(message));
    }
}

QTEST_GUILESS_MAIN(TestAnyNumBase)
#include "tst_anynumbase.moc"
