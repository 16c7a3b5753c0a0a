// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnyNumBase.h"
#include "NumberFailure.h"

#include <QTest>

#include <limits>

#include <cstdint>
#include <stdexcept>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::int32_t)

namespace {

enum class Notation { Hex, Binary };

} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Notation)

class TestAnyNumBase : public QObject
{
    Q_OBJECT

private slots:
    void newInstanceHoldsZero();

    void assign_data();
    void assign();

    void readBack_data();
    void readBack();

    void roundTripsForEveryNonNegativeValue();
    void negativeReadBacksCannotBeAssignedBack();

    void errorMessageNamesPropertyAndPosition();
};

void TestAnyNumBase::newInstanceHoldsZero()
{
    const AnyNumBase number;
    QCOMPARE(number.DeciNum(), 0);
    QCOMPARE(number.HexNum(), u"0"_s);
    QCOMPARE(number.BinNum(), u"0000"_s);
}

// Each row: the notation, the text assigned, the failure expected, and the value stored
// afterwards (for a failure, the sum of the characters to the right of the failing one).
void TestAnyNumBase::assign_data()
{
    QTest::addColumn<Notation>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<std::int32_t>("stored");

    const auto hex = [](const char *name) -> QTestData & {
        return QTest::newRow(qPrintable(u"hex: "_s + QLatin1String(name))) << Notation::Hex;
    };
    const auto binary = [](const char *name) -> QTestData & {
        return QTest::newRow(qPrintable(u"binary: "_s + QLatin1String(name))) << Notation::Binary;
    };
    hex("empty") << u""_s << Failure::None << 0;
    hex("0") << u"0"_s << Failure::None << 0;
    hex("F") << u"F"_s << Failure::None << 15;
    hex("lower f") << u"f"_s << Failure::None << 15;
    hex("1E") << u"1E"_s << Failure::None << 30;
    hex("lower 1e") << u"1e"_s << Failure::None << 30;
    hex("E1") << u"E1"_s << Failure::None << 225;
    hex("00FF") << u"00FF"_s << Failure::None << 255;
    hex("7FFFFFFF") << u"7FFFFFFF"_s << Failure::None << 2147483647;
    hex("nine characters") << u"000000001"_s << Failure::None << 1;
    hex("G counts as 0") << u"G"_s << Failure::None << 0;
    hex("1G") << u"1G"_s << Failure::None << 16;
    hex("G1") << u"G1"_s << Failure::None << 1;
    hex("1 space") << u"1 "_s << Failure::None << 16;
    hex("space 1") << u" 1"_s << Failure::None << 1;
    hex("80000000") << u"80000000"_s << Failure::Overflow << 0;
    hex("FFFFFFFF") << u"FFFFFFFF"_s << Failure::Overflow << 268435455;
    hex("100000000") << u"100000000"_s << Failure::Overflow << 0;
    // The power is a double: past 16^255 or 2^1023 it is no longer finite.
    hex("255 zeros and a 1") << (QString(255, u'0') + u"1"_s) << Failure::None << 1;
    hex("257 zeros") << QString(257, u'0') << Failure::FloatingPoint << 0;

    const QString ones31(31, u'1');
    binary("empty") << u""_s << Failure::None << 0;
    binary("1") << u"1"_s << Failure::None << 1;
    binary("10") << u"10"_s << Failure::None << 2;
    binary("0001") << u"0001"_s << Failure::None << 1;
    binary("11111111") << u"11111111"_s << Failure::None << 255;
    binary("2 counts as two") << u"2"_s << Failure::None << 2;
    binary("12") << u"12"_s << Failure::None << 4;
    binary("31 ones") << ones31 << Failure::None << 2147483647;
    binary("0 and 31 ones") << (u"0"_s + ones31) << Failure::None << 2147483647;
    binary("1 and 31 zeros") << (u"1"_s + QString(31, u'0')) << Failure::Overflow << 0;
    binary("thirty 3s: the sum overflows, no single term")
        << QString(30, u'3') << Failure::Overflow << 1610612733;
    binary("1A") << u"1A"_s << Failure::Conversion << 0;
    binary("1 space") << u"1 "_s << Failure::Conversion << 0;
    binary("A1") << u"A1"_s << Failure::Conversion << 1;
    binary("minus sign") << u"-1"_s << Failure::Conversion << 1;
    binary("U+FFFE is no digit") << u"\uFFFE1"_s << Failure::Conversion << 1;
    binary("non-ASCII digit") << u"1\u0663"_s << Failure::Conversion << 0;
    binary("1024 zeros") << QString(1024, u'0') << Failure::None << 0;
    binary("1025 zeros") << QString(1025, u'0') << Failure::FloatingPoint << 0;
}

void TestAnyNumBase::assign()
{
    QFETCH(Notation, notation);
    QFETCH(QString, text);
    QFETCH(Failure, failure);
    QFETCH(std::int32_t, stored);

    AnyNumBase number;
    number.setDeciNum(12345); // every assignment starts again from 0
    QCOMPARE(failureOf([&] {
                 notation == Notation::Hex ? number.setHexNum(text) : number.setBinNum(text);
             }),
             failure);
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
    QTest::newRow("min") << std::numeric_limits<std::int32_t>::min() << u"80000000"_s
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
    for (const std::int32_t value :
         {-1, -16, -123456789, std::numeric_limits<std::int32_t>::min()}) {
        AnyNumBase number;
        number.setDeciNum(value);
        const QString hex = number.HexNum();
        const QString binary = number.BinNum();
        QCOMPARE(failureOf([&] { number.setHexNum(hex); }), Failure::Overflow);
        QCOMPARE(failureOf([&] { number.setBinNum(binary); }), Failure::Overflow);
    }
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
