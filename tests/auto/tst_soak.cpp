// SPDX-License-Identifier: GPL-3.0-or-later

// 100,000 random clicks on the two buttons, as a long session of a user: every revealed
// answer is checked against its card, the tips come in order, and memory stays flat.

#include "FormDriver.h"
#include "ProductIdentity.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER
#endif
#endif

namespace {

// Resident memory in KiB, or -1 where the system does not tell.
qint64 residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QString expectedHex(const QString &a, const QString &operation, const QString &b)
{
    const int x = a.toInt(nullptr, 16);
    const int y = b.toInt(nullptr, 16);
    return QString::number(operation == u"+" ? x + y : x * y, 16).toUpper();
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProductIdentity(); }
    void hundredThousandClicks();
};

void TestSoak::hundredThousandClicks()
{
    QTemporaryDir folder;
    QFile tips(folder.filePath(u"tips.txt"_s));
    QVERIFY(tips.open(QIODevice::WriteOnly));
    tips.write("first\r\nsecond\r\nthird\r\n");
    tips.close();
    const QStringList cycle {u"Tip: first"_s, u"Tip: second"_s, u"Tip: third"_s, QString()};

    UnitRandom cards;
    FormDriver driver(QString(), folder.path());
    // The window draws from its own generator, as in a real session.
    driver.random.values.clear();
    std::mt19937 user(20261212);
    cards.seed(1.5f);

    qint64 reveals = 0;
    qint64 memoryAfterWarmUp = -1;
    for (int click = 1; click <= 100000; ++click) {
        // The scripted generator replays the real one, so the cards are fair draws.
        driver.random.values.push_back(cards.next());
        driver.random.values.push_back(cards.next());
        if (user() % 3 == 0) {
            driver.click("operationButton");
        } else {
            const bool revealing = driver.caption("result").isEmpty();
            driver.click("result");
            if (revealing) {
                const QString wanted
                    = expectedHex(driver.caption("number1"), driver.caption("operationButton"),
                                  driver.caption("number2"));
                if (driver.caption("result") != wanted)
                    QFAIL(qPrintable(u"click %1: %2 instead of %3"_s.arg(click).arg(
                        driver.caption("result"), wanted)));
                if (driver.caption("tip") != cycle[reveals % cycle.size()])
                    QFAIL(qPrintable(u"click %1: tip %2"_s.arg(click).arg(driver.caption("tip"))));
                ++reveals;
            }
        }
        driver.random.values.clear();
        if (click % 100 == 0)
            QCoreApplication::processEvents(); // let the window repaint
        if (click == 1000)
            memoryAfterWarmUp = residentKiB();
    }
    QVERIFY(reveals > 30000);

    const qint64 memoryAtEnd = residentKiB();
    if (memoryAfterWarmUp < 0 || memoryAtEnd < 0)
        QSKIP("this system does not report resident memory");
#ifdef UNDER_ADDRESS_SANITIZER
    // AddressSanitizer holds freed memory back to catch use after free.
    QSKIP("memory is not measured under AddressSanitizer; every answer was right");
#endif
    qInfo("resident memory after 1,000 clicks: %lld KiB; after 100,000: %lld KiB",
          memoryAfterWarmUp, memoryAtEnd);
    QVERIFY2(memoryAtEnd - memoryAfterWarmUp <= 1024,
             qPrintable(u"grew by %1 KiB"_s.arg(memoryAtEnd - memoryAfterWarmUp)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
