// SPDX-License-Identifier: GPL-3.0-or-later

// Display scales below 1 raised, and the window placed with its frame.

#include "Placement.h"
#include "ScaleFactors.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void scaleFactorsBelowOneAreRaised_data();
    void scaleFactorsBelowOneAreRaised();
    void frameIsPlaced_data();
    void frameIsPlaced();
};

void TestDesktop::scaleFactorsBelowOneAreRaised_data()
{
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QByteArray>("used");
    QTest::newRow("none") << ""_ba
                          << ""_ba;
    QTest::newRow("one") << "1"_ba
                         << "1"_ba;
    QTest::newRow("above one") << "2.5"_ba
                               << "2.5"_ba;
    QTest::newRow("below one") << "0.5"_ba
                               << "1"_ba;
    QTest::newRow("just below one") << "0.999"_ba
                                    << "1"_ba;
    QTest::newRow("each screen") << "0.75;2"_ba
                                 << "1;2"_ba;
    QTest::newRow("screens by name") << "DP-1=0.5;HDMI-1=1.5"_ba
                                     << "DP-1=1;HDMI-1=1.5"_ba;
    QTest::newRow("zero, for Qt to refuse") << "0"_ba
                                            << "0"_ba;
    QTest::newRow("below zero") << "-0.5"_ba
                                << "-0.5"_ba;
    QTest::newRow("no number") << "half"_ba
                               << "half"_ba;
}

void TestDesktop::scaleFactorsBelowOneAreRaised()
{
    QFETCH(QByteArray, set);
    QFETCH(QByteArray, used);
    QCOMPARE(factorsAtLeastOne(set), used);
}

void TestDesktop::frameIsPlaced_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("place");
    // The area a panel leaves on a 1280 x 1024 screen.
    QTest::newRow("fits: centred") << QSize(480, 390) << QPoint(400, 329);
    QTest::newRow("as large as the area") << QSize(1280, 1000) << QPoint(0, 24);
    QTest::newRow("taller: title bar at the top") << QSize(480, 1100) << QPoint(400, 24);
    QTest::newRow("wider: close button on the right") << QSize(1424, 390) << QPoint(-144, 329);
    QTest::newRow("both") << QSize(1424, 1130) << QPoint(-144, 24);
}

void TestDesktop::frameIsPlaced()
{
    QFETCH(QSize, frame);
    QFETCH(QPoint, place);
    QCOMPARE(framePlace(frame, QRect(0, 24, 1280, 1000)), place);
}

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
