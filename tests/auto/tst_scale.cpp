// SPDX-License-Identifier: GPL-3.0-or-later

// The window at a display scale given by QT_SCALE_FACTOR, as an X server draws it, and
// where it is put on a screen that it may not fit. Set ZORVANTILE_SCREENSHOT to a path to
// keep the picture.

#include "FormDriver.h"
#include "ProductIdentity.h"
#include "ProgramIcon.h"

#include <QScreen>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

class TestScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProductIdentity(); }
    void layoutKeepsItsProportions();
    void cardAndButtonsOnTheScreen();
    void titleBarAndCloseButtonOnTheScreen();
};

void TestScale::layoutKeepsItsProportions()
{
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
    FormDriver driver(u"00"_s + u"C5"_s);
    driver.click("operationButton"); // C x 5
    driver.click("result");
    QTest::qWait(200);
    QImage shot = driver.form()
                      .screen()
                      ->grabWindow(driver.form().winId())
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32);
    const QString keep = qEnvironmentVariable("ZORVANTILE_SCREENSHOT");
    if (!keep.isEmpty())
        QVERIFY(shot.save(keep));
    QImage plain = shot;
    plain.setDevicePixelRatio(1);

    const auto at = [scale](double x, double y) {
        return QPoint(int(std::floor(x * scale)), int(std::floor(y * scale)));
    };
    QCOMPARE(shot.size(), QSize(int(std::lround(472 * scale)), int(std::lround(365 * scale))));
    QCOMPARE(shot.pixel(at(260, 100)), qRgb(255, 255, 255));
    // The card's outline, centred on the left, top and bottom edges of its rectangle.
    QCOMPARE(qGray(shot.pixel(at(8.5, 120))), 0);
    QCOMPARE(qGray(shot.pixel(at(50, 72.5))), 0);
    QCOMPARE(qGray(shot.pixel(at(50, 312.5))), 0);
    QCOMPARE(shot.pixel(at(4, 120)), qRgb(255, 255, 255));

    // At a whole factor the icon is enlarged pixel for pixel, without blur.
    if (scale == std::floor(scale)) {
        const int factor = int(scale);
        const QImage expected = iconOnWhite().scaled(32 * factor, 32 * factor,
                                                     Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(plain.copy(440 * factor, 328 * factor, 32 * factor, 32 * factor), expected);
    }
}

// Where the screen holds the window's width: on a screen too low for it, the window is
// cut at the bottom, under what a learner uses.
void TestScale::cardAndButtonsOnTheScreen()
{
    FormDriver driver;
    const QRect screen = driver.form().screen()->geometry();
    for (const char *name : {"number1", "operationButton", "number2", "result"}) {
        const auto *control = driver.form().findChild<QWidget *>(QLatin1String(name));
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(screen.contains(place), name);
    }
}

// On any screen, however large the window: it can be moved and closed.
void TestScale::titleBarAndCloseButtonOnTheScreen()
{
    FormDriver driver;
    const QRect area = driver.form().screen()->availableGeometry();
    const QRect frame = driver.form().frameGeometry();
    QVERIFY(frame.top() >= area.top());
    QVERIFY(frame.right() <= area.right());
}

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
