// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"
#include "ProductIdentity.h"
#include "ProductInfo.h"
#include "ProgramIcon.h"
#include "RectangleShape.h"

#include <QFontInfo>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Compares the form's widgets with written expectations: place, font, colours, captions, stacking,
// focus order, cursors, window frame and icon. The product identity is applied once, before the
// tests. Each test function then builds its own FormDriver and finds controls by object name, so
// no widget state passes from one test or row to the next. Where a test has a data function, Qt
// Test calls that first and then runs the test once for each row it added.
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor green(0, 128, 0);

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProductIdentity(); }

    void controls_data();
    void controls();

    void stackingOrder();
    void focusOrder();
    void cursors();
    void window();
    void logo();
    void longestTextsFitOnOneLine_data();
    void longestTextsFitOnOneLine();
};

void TestLook::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<qreal>("points"); // 0: the window's font, Arial 8
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QString>("caption");

    // The name is both the row's tag in the test output and the object name that controls() looks
    // up. The values must be streamed in the order of the columns above and with their exact
    // types; the qreal parameter is what lets a row write 72 without handing an int to a qreal
    // column.
    const auto row = [](const char *name, const char *kind, QRect geometry, qreal points, bool bold,
                        bool italic, QColor textColour, const QString &caption) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << geometry
                            << points << bold << italic << textColour << caption;
    };
    const QString thankYou = u"Thank you for using Zorvantile.  Please visit "_s
        + QLatin1String(ProductInfo::webAddress) + u"."_s;

    // Captions as the window description has them; a null caption is written at run time.
    row("result", "QPushButton", {280, 152, 161, 111}, 72, true, false, black, QString());
    row("operationButton", "QPushButton", {16, 144, 65, 111}, 72, true, false, black, u"+"_s);
    row("clickBelow", "QLabel", {288, 128, 145, 17}, 0, false, false, black,
        u"Click below for the answer"_s);
    // The outline is centred on the rectangle 8, 72, 201, 241.
    row("Shape1", "RectangleShape", {7, 71, 203, 243}, 0, false, false, black, QString());
    row("tip", "QLabel", {8, 8, 457, 57}, 9, true, true, green, thankYou);
    row("appInfo", "QLabel", {8, 320, 193, 41}, 0, false, false, black, QString());
    row("decimalResult", "QLabel", {280, 312, 153, 41}, 24, false, false, black, QString());
    row("decimalLabel", "QLabel", {216, 320, 57, 33}, 9.75, false, false, black, u"Decimal:"_s);
    row("binaryLabel", "QLabel", {216, 272, 57, 33}, 9.75, false, false, black, u"Binary:"_s);
    row("binaryResult", "QLabel", {280, 264, 153, 41}, 24, false, false, black, QString());
    row("equals", "QLabel", {208, 160, 65, 89}, 72, false, false, black, u"="_s);
    row("number1", "QLabel", {96, 88, 105, 105}, 72, true, false, black, QString());
    row("number2", "QLabel", {96, 200, 105, 105}, 72, true, false, black, QString());
    row("appLogo", "QLabel", {440, 328, 33, 41}, 0, false, false, black, QString());
}

void TestLook::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, textColour);
    QFETCH(QString, caption);

    FormDriver driver;
    const QWidget *control = driver.form().findChild<QWidget *>(name);
    // findChild() returns null when no child has the name; QVERIFY then leaves the function before
    // the pointer is used.
    QVERIFY(control);
    // This is the exact class name: a subclass with its own meta-object would fail here, though a
    // qobject_cast would accept it.
    QCOMPARE(control->metaObject()->className(), kind.toLatin1());
    QCOMPARE(control->geometry(), geometry);
    // A child counts as visible only when its window is shown too, so the driver has to hand over
    // a form that is already showing.
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());

    const QFont font = control->font();
    // family() is the family asked for, not the one the system found, so this passes even where
    // Arial is substituted. longestTextsFitOnOneLine() looks at the font really used.
    QCOMPARE(font.family(), u"Arial"_s);
    // A font set in pixels reports -1 points and would fail here.
    QCOMPARE(font.pointSizeF(), points == 0 ? 8.0 : points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QVERIFY(!font.underline() && !font.strikeOut());

    const QPalette::ColorRole textRole
        = kind == u"QPushButton" ? QPalette::ButtonText : QPalette::WindowText;
    QCOMPARE(control->palette().color(textRole), textColour);
    // The widget tells which role it fills its background with: Button for a push button, Window
    // for a plain label.
    QCOMPARE(control->palette().color(control->backgroundRole()), white);

    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        QVERIFY(label->autoFillBackground()); // opaque
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        // The logo shows a picture, so the checks on text, wrapping and format do not apply to it.
        if (name != u"appLogo") {
            if (!caption.isNull())
                QCOMPARE(label->text(), caption);
            QVERIFY(label->wordWrap());
            // Under QLabel's default, AutoText, a text that looked like markup would be drawn as
            // rich text.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        if (!caption.isNull())
            QCOMPARE(button->text(), caption);
        QVERIFY(!button->isFlat());
        QVERIFY(button->icon().isNull());
        // The plain raised edge of a graphical button, on a face of the button's colour.
        const auto *style = qobject_cast<const QProxyStyle *>(button->style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), u"windows"_s);
    }
    if (kind == u"RectangleShape")
        QVERIFY(!control->autoFillBackground()); // transparent inside
}

void TestLook::stackingOrder()
{
    FormDriver driver;
    QStringList bottomToTop;
    // Qt keeps child widgets in stacking order in this list, lowest first, and moves them within
    // it when they are raised or lowered.
    for (const QObject *child : driver.form().children()) {
        if (child->isWidgetType())
            bottomToTop << child->objectName();
    }
    // Order matters where controls overlap: Shape1 covers columns 7 to 209 and equals begins at
    // 208, so the outline, being later in the list, is painted over the sign's label.
    QCOMPARE(
        bottomToTop,
        QStringList({u"number2"_s, u"number1"_s, u"equals"_s, u"binaryResult"_s, u"binaryLabel"_s,
                     u"decimalLabel"_s, u"decimalResult"_s, u"appInfo"_s, u"tip"_s, u"Shape1"_s,
                     u"clickBelow"_s, u"operationButton"_s, u"result"_s, u"appLogo"_s}));
}

void TestLook::focusOrder()
{
    FormDriver driver;
    driver.form().activateWindow();
    // Activation is asynchronous under a window system, so the test waits for it before it reads
    // or moves the focus.
    QVERIFY(QTest::qWaitForWindowActive(&driver.form()));
    QCOMPARE(driver.form().focusWidget()->objectName(), u"operationButton"_s);
    QTest::keyClick(&driver.form(), Qt::Key_Tab);
    QCOMPARE(driver.form().focusWidget()->objectName(), u"result"_s);
    // The second Tab comes back to the start, which shows that no third control is in the Tab
    // order.
    QTest::keyClick(&driver.form(), Qt::Key_Tab);
    QCOMPARE(driver.form().focusWidget()->objectName(), u"operationButton"_s);
}

void TestLook::cursors()
{
    FormDriver driver;
    for (const char *name : {"operationButton", "result"}) {
        const QCursor cursor = driver.form().findChild<QWidget *>(QLatin1String(name))->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        // The fingertip is the hand's topmost pixel, at the hot spot's column.
        const QImage hand = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        // Images of different formats compare unequal, so both sides are converted first. The file
        // is read from the source tree when the test runs; if it did not load, the null image
        // would fail the comparison.
        QCOMPARE(hand,
                 QImage(QStringLiteral(ZORVANTILE_SOURCE_DIR "/resources/hand.xpm"))
                     .convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(qAlpha(hand.pixel(12, 1)), 255);
        QCOMPARE(qAlpha(hand.pixel(12, 0)), 0);
    }
    QCOMPARE(driver.form().cursor().shape(), Qt::ArrowCursor);
    for (const char *name : {"tip", "Shape1", "number1", "appLogo"}) {
        const QWidget *control = driver.form().findChild<QWidget *>(QLatin1String(name));
        // cursor() would return the parent's cursor for a control that has none, so only this
        // attribute tells whether one was set on the control itself.
        QVERIFY2(!control->testAttribute(Qt::WA_SetCursor), name);
    }
}

void TestLook::window()
{
    FormDriver driver;
    const mainForm &form = driver.form();
    QCOMPARE(form.windowTitle(), u"Zorvantile"_s);
    QCOMPARE(form.size(), QSize(472, 365));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.size());
    QCOMPARE(form.maximumSize(), form.size());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.palette().color(QPalette::Window), white);
    QCOMPARE(form.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             programIcon());
}

void TestLook::logo()
{
    FormDriver driver;
    const auto *logo = driver.form().findChild<QLabel *>(u"appLogo"_s);
    QCOMPARE(logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), programIcon());
    // Scaling would stretch the icon to the label's box of 33 by 41.
    QVERIFY(!logo->hasScaledContents());
    // The box runs past the client area; the icon inside ends flush with its right edge.
    QCOMPARE(logo->geometry().left() + programIcon().width(), driver.form().width());
    // The box starts at 328 and is 41 high, so its last row is 368, below a client area of 365
    // rows.
    QVERIFY(logo->geometry().bottom() >= driver.form().height());
    QCOMPARE(logo->focusPolicy(), Qt::NoFocus);
}

void TestLook::longestTextsFitOnOneLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The largest product of two hexadecimal digits is F x F = 15 x 15 = 225, which is E1 in
    // hexadecimal and 11100001 in binary, the texts of these three rows.
    QTest::newRow("result") << u"result"_s << u"E1"_s;
    QTest::newRow("binaryResult") << u"binaryResult"_s << u"11100001"_s;
    QTest::newRow("decimalResult") << u"decimalResult"_s << u"225"_s;
    QTest::newRow("clickBelow") << u"clickBelow"_s << u"Click below for the answer"_s;
    // In Arial a W is wider than any hexadecimal digit, so if it fits, every digit does.
    QTest::newRow("number1") << u"number1"_s << u"W"_s;
    QTest::newRow("operationButton") << u"operationButton"_s << u"x"_s;
}

void TestLook::longestTextsFitOnOneLine()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    FormDriver driver;
    const QWidget *control = driver.form().findChild<QWidget *>(name);
    // Arial itself, or Liberation Sans, which has Arial's metrics.
    const QString family = QFontInfo(control->font()).family();
    QVERIFY2(family == u"Arial" || family == u"Liberation Sans", qPrintable(family));
    const QFontMetrics metrics(control->font());
    // The labels wrap words, so a caption with spaces that was wider than its box would break onto
    // a second line. The measured width is printed on failure.
    QVERIFY2(metrics.horizontalAdvance(text) <= control->width(),
             qPrintable(QString::number(metrics.horizontalAdvance(text))));
    // Ascent plus descent would be too strict: at 96 dots per inch, 72 points of Arial take about
    // 107 pixels, more than the 105 of number1, while the ascent alone is about 87.
    QVERIFY(metrics.ascent() <= control->height()); // digits and signs have no descent
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
