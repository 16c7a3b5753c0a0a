// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"
#include "ProductIdentity.h"

#include <QAbstractButton>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString binaryOf(int answer)
{
    const QString hex = QString::number(answer, 16);
    return QString::number(answer, 2).rightJustified(4 * hex.size(), u'0');
}

// The card is shown and no answer: the three answer fields are empty.
bool answerFieldsAreEmpty(const FormDriver &driver)
{
    return driver.caption("result").isEmpty() && driver.caption("binaryResult").isEmpty()
        && driver.caption("decimalResult").isEmpty();
}

} // namespace

class TestCardCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProductIdentity(); }

    void loadDealsTheFirstCard();

    void workedExamples_data();
    void workedExamples();

    void everyCardRevealsItsAnswer();

    void clickingAnAnswerDealsAndKeepsTheOperation();
    void togglingDealsEvenWhileAnAnswerIsShown();
    void anyOperationCaptionOtherThanPlusMultiplies();

    void generatorValuesAlternateBetweenTheDigits();
    void largestGeneratorValueGivesF();
};

void TestCardCycle::loadDealsTheFirstCard()
{
    FormDriver driver(u"0F"_s);

    QCOMPARE(driver.random.seeds, std::vector<float> {FormDriver::clockSeconds});
    QCOMPARE(driver.caption("operationButton"), u"+"_s);
    QCOMPARE(driver.caption("number1"), u"0"_s);
    QCOMPARE(driver.caption("number2"), u"F"_s);
    QVERIFY(answerFieldsAreEmpty(driver));
}

void TestCardCycle::workedExamples_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("decimal");

    QTest::newRow("0 + 0") << u"00"_s << u"+"_s << u"0"_s << u"0000"_s << u"0"_s;
    QTest::newRow("9 + 6") << u"96"_s << u"+"_s << u"F"_s << u"1111"_s << u"15"_s;
    QTest::newRow("8 + 8") << u"88"_s << u"+"_s << u"10"_s << u"00010000"_s << u"16"_s;
    QTest::newRow("F + F") << u"FF"_s << u"+"_s << u"1E"_s << u"00011110"_s << u"30"_s;
    QTest::newRow("1 x 1") << u"11"_s << u"x"_s << u"1"_s << u"0001"_s << u"1"_s;
    QTest::newRow("7 x 0") << u"70"_s << u"x"_s << u"0"_s << u"0000"_s << u"0"_s;
    QTest::newRow("3 x 4") << u"34"_s << u"x"_s << u"C"_s << u"1100"_s << u"12"_s;
    QTest::newRow("C x 5") << u"C5"_s << u"x"_s << u"3C"_s << u"00111100"_s << u"60"_s;
    QTest::newRow("A x A") << u"AA"_s << u"x"_s << u"64"_s << u"01100100"_s << u"100"_s;
    QTest::newRow("F x F") << u"FF"_s << u"x"_s << u"E1"_s << u"11100001"_s << u"225"_s;
}

void TestCardCycle::workedExamples()
{
    QFETCH(QString, digits);
    QFETCH(QString, operation);
    QFETCH(QString, hex);
    QFETCH(QString, binary);
    QFETCH(QString, decimal);

    // Choosing "x" deals a fresh card, so the card under test comes after the first.
    FormDriver driver(operation == u"+" ? digits : u"00"_s + digits);
    driver.chooseOperation(operation);
    QCOMPARE(driver.caption("number1"), digits.left(1));
    QCOMPARE(driver.caption("number2"), digits.right(1));

    driver.click("result");
    QCOMPARE(driver.caption("result"), hex);
    QCOMPARE(driver.caption("binaryResult"), binary);
    QCOMPARE(driver.caption("decimalResult"), decimal);
    QCOMPARE(driver.caption("operationButton"), operation);

    // "0" is an answer too: the next click deals.
    driver.click("result");
    QVERIFY(answerFieldsAreEmpty(driver));
}

void TestCardCycle::everyCardRevealsItsAnswer()
{
    FormDriver driver(u"00"_s);
    for (const QString &operation : {u"+"_s, u"x"_s}) {
        driver.chooseOperation(operation);
        driver.click("result"); // reveal, so that each card below is dealt by a click
        for (int a = 0; a < 16; ++a) {
            for (int b = 0; b < 16; ++b) {
                driver.random.queueDigits(QString::number(a, 16) + QString::number(b, 16));
                driver.click("result"); // deal
                driver.click("result"); // reveal
                const int answer = operation == u"+" ? a + b : a * b;
                const QString card = QString::number(a, 16) + operation + QString::number(b, 16);
                QVERIFY2(driver.caption("number1") == QString::number(a, 16).toUpper(),
                         qPrintable(card));
                QVERIFY2(driver.caption("number2") == QString::number(b, 16).toUpper(),
                         qPrintable(card));
                QVERIFY2(driver.caption("result") == QString::number(answer, 16).toUpper(),
                         qPrintable(card));
                QVERIFY2(driver.caption("binaryResult") == binaryOf(answer), qPrintable(card));
                QVERIFY2(driver.caption("decimalResult") == QString::number(answer),
                         qPrintable(card));
            }
        }
    }
}

void TestCardCycle::clickingAnAnswerDealsAndKeepsTheOperation()
{
    FormDriver driver(u"00"_s + u"23"_s + u"45"_s);
    driver.click("operationButton"); // "x", deals 2 x 3
    driver.click("result");
    QCOMPARE(driver.caption("result"), u"6"_s);

    driver.click("result"); // deals 4 x 5
    QCOMPARE(driver.caption("operationButton"), u"x"_s);
    QCOMPARE(driver.caption("number1"), u"4"_s);
    QCOMPARE(driver.caption("result"), QString());

    driver.click("result"); // still multiplies
    QCOMPARE(driver.caption("result"), u"14"_s);
    QCOMPARE(driver.caption("decimalResult"), u"20"_s);
}

void TestCardCycle::togglingDealsEvenWhileAnAnswerIsShown()
{
    FormDriver driver(u"12"_s + u"34"_s + u"56"_s);
    driver.click("result");
    QCOMPARE(driver.caption("result"), u"3"_s);

    driver.click("operationButton");
    QCOMPARE(driver.caption("operationButton"), u"x"_s);
    QCOMPARE(driver.caption("number1"), u"3"_s);
    QCOMPARE(driver.caption("number2"), u"4"_s);
    QVERIFY(answerFieldsAreEmpty(driver));

    driver.click("operationButton");
    QCOMPARE(driver.caption("operationButton"), u"+"_s);
    QCOMPARE(driver.caption("number1"), u"5"_s);
    QCOMPARE(driver.caption("number2"), u"6"_s);
}

void TestCardCycle::anyOperationCaptionOtherThanPlusMultiplies()
{
    FormDriver driver(u"34"_s);
    driver.form().findChild<QAbstractButton *>(u"operationButton"_s)->setText(u"X"_s);
    driver.click("result");
    QCOMPARE(driver.caption("result"), u"C"_s);
}

void TestCardCycle::generatorValuesAlternateBetweenTheDigits()
{
    FormDriver driver(u"0123456789ABCDEF"_s);
    QCOMPARE(driver.caption("number1") + driver.caption("number2"), u"01"_s);
    driver.click("operationButton");
    QCOMPARE(driver.caption("number1") + driver.caption("number2"), u"23"_s);
    driver.click("result"); // reveal: draws nothing
    driver.click("result");
    QCOMPARE(driver.caption("number1") + driver.caption("number2"), u"45"_s);
    driver.click("operationButton");
    QCOMPARE(driver.caption("number1") + driver.caption("number2"), u"67"_s);
    QCOMPARE(driver.random.values.size(), std::size_t(8));
}

void TestCardCycle::largestGeneratorValueGivesF()
{
    FormDriver driver;
    const float largest = std::nextafter(1.0f, 0.0f);
    driver.random.values = {largest, 0.0f};
    driver.click("operationButton");
    QCOMPARE(driver.caption("number1"), u"F"_s);
    QCOMPARE(driver.caption("number2"), u"0"_s);
}

QTEST_MAIN(TestCardCycle)
#include "tst_cardcycle.moc"
