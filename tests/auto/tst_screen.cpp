// SPDX-License-Identifier: GPL-3.0-or-later

// The window as an X server draws it: a screenshot of its client area, read pixel by
// pixel. Set ZORVANTILE_SCREENSHOT to a path to keep a picture of a revealed card.

#include "FormDriver.h"
#include "ProductIdentity.h"
#include "ProgramIcon.h"

#include <QScreen>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QImage grab(QWidget &window)
{
    QTest::qWait(200); // let the server finish drawing
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

bool isWhite(QRgb pixel)
{
    return pixel == qRgb(255, 255, 255);
}

} // namespace

class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProductIdentity(); }
    void clientArea();
    void centredOnTheScreen();
    void buttonLooksPressedWhileHeldDown();
    void focusMarkIsClearAndTheEdgeOnTheBounds();
};

void TestScreen::clientArea()
{
    FormDriver driver(u"C5"_s);
    const QImage shot = grab(driver.form());
    QCOMPARE(shot.size(), QSize(472, 365));

    for (const QPoint free : {QPoint(260, 100), QPoint(460, 110), QPoint(250, 300)})
        QVERIFY2(isWhite(shot.pixel(free)), qPrintable(QString::number(shot.pixel(free), 16)));

    // The card's outline, three pixels wide and centred on the rectangle 8, 72, 201, 241,
    // with white on either side; on the right it is drawn over the equals sign.
    for (int d = -1; d <= 1; ++d) {
        QVERIFY(isBlack(shot.pixel(8 + d, 120))); // left
        QVERIFY(isBlack(shot.pixel(50, 72 + d))); // top
        QVERIFY(isBlack(shot.pixel(208 + d, 100))); // right
        QVERIFY(isBlack(shot.pixel(208 + d, 200))); // right, over equals
        QVERIFY(isBlack(shot.pixel(50, 312 + d))); // bottom
    }
    for (const QPoint beside : {QPoint(6, 120), QPoint(10, 120), QPoint(50, 70), QPoint(50, 74),
                                QPoint(210, 100), QPoint(50, 310), QPoint(50, 314)})
        QVERIFY2(isWhite(shot.pixel(beside)),
                 qPrintable(u"%1,%2"_s.arg(beside.x()).arg(beside.y())));

    // The tip's text is green.
    int greenPixels = 0;
    for (int y = 8; y < 65; ++y) {
        for (int x = 8; x < 465; ++x) {
            const QRgb p = shot.pixel(x, y);
            greenPixels += qGreen(p) > 90 && qRed(p) < 90 && qBlue(p) < 90;
        }
    }
    QVERIFY2(greenPixels > 200, qPrintable(QString::number(greenPixels)));

    // The icon whole, flush with the right edge, with five white rows below it.
    QCOMPARE(shot.copy(440, 328, 32, 32), iconOnWhite());
    for (int y = 360; y < 365; ++y)
        QVERIFY(isWhite(shot.pixel(460, y)));

    // A revealed card, for the picture.
    driver.click("operationButton"); // "x"
    driver.click("result");
    driver.random.queueDigits(u"C5"_s);
    driver.click("result");
    driver.click("result");
    const QString keep = qEnvironmentVariable("ZORVANTILE_SCREENSHOT");
    if (!keep.isEmpty())
        QVERIFY(grab(driver.form()).save(keep));
}

void TestScreen::centredOnTheScreen()
{
    FormDriver driver;
    const QRect screen = driver.form().screen()->availableGeometry();
    const QPoint offset = driver.form().geometry().center() - screen.center();
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(u"%1,%2"_s.arg(offset.x()).arg(offset.y())));
}

void TestScreen::buttonLooksPressedWhileHeldDown()
{
    FormDriver driver;
    auto *result = driver.form().findChild<QWidget *>(u"result"_s);
    const QRect face = result->geometry();
    // The raised edge: light at the top left, dark at the bottom right; held down, the
    // top left turns dark.
    const QPoint topLeft = face.topLeft() + QPoint(1, 1);
    const QPoint bottomRight = face.bottomRight() - QPoint(1, 1);
    QImage shot = grab(driver.form());
    QVERIFY(qGray(shot.pixel(topLeft)) > 200);
    QVERIFY(qGray(shot.pixel(bottomRight)) < 160);
    QCOMPARE(shot.pixel(face.center()), qRgb(255, 255, 255)); // the face is white

    QTest::mousePress(result, Qt::LeftButton);
    shot = grab(driver.form());
    QVERIFY(qGray(shot.pixel(topLeft)) < 160);
    QTest::mouseRelease(result, Qt::LeftButton);
}

// WCAG's contrast ratio of a colour against white.
double contrastWithWhite(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
        + 0.0722 * linear(qBlue(pixel));
    return 1.05 / (luminance + 0.05);
}

// The widths of the runs of pixels, from the left edge of a button to its middle along
// the row through its centre, that stand out against the white face by 3:1 or more.
QList<int> markedRuns(const QImage &shot, const QRect &button)
{
    QList<int> runs;
    int run = 0;
    const int y = button.center().y();
    for (int x = button.left(); x < button.left() + 12; ++x) {
        if (contrastWithWhite(shot.pixel(x, y)) >= 3.0) {
            ++run;
        } else if (run > 0) {
            runs << run;
            run = 0;
        }
    }
    return runs;
}

void TestScreen::focusMarkIsClearAndTheEdgeOnTheBounds()
{
    FormDriver driver;
    driver.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&driver.form()));
    const QRect operation = driver.form().findChild<QWidget *>(u"operationButton"_s)->geometry();
    const QRect result = driver.form().findChild<QWidget *>(u"result"_s)->geometry();
    const QImage shot = grab(driver.form());

    // The raised edge ends on the last row and column of each button, with no ring.
    for (const QRect &button : {operation, result}) {
        QVERIFY(qGray(shot.pixel(button.bottomRight())) < 160);
        QVERIFY(qGray(shot.pixel(button.center().x(), button.bottom())) < 160);
    }
    // The focused button bears a mark at least two pixels wide; the other has none.
    const QList<int> focused = markedRuns(shot, operation);
    QVERIFY2(!focused.isEmpty() && focused.first() >= 2,
             qPrintable(QString::number(focused.size())));
    QVERIFY(markedRuns(shot, result).isEmpty());
}

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
