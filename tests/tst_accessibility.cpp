#include "FormDriver.h"
#include "ProductIdentity.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTestAccessibility>

using namespace Qt::StringLiterals;

namespace {

// QTestAccessibility keeps copies of the events it sees; they are ours to delete.
void discardAccessibilityEvents()
{
    qDeleteAll(QTestAccessibility::events());
    QTestAccessibility::clearEvents();
}

QAccessibleInterface *accessible(mainForm &form, const QString &name)
{
    QWidget *control = form.findChild<QWidget *>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyProductIdentity();
        QTestAccessibility::initialize();
    }
    void cleanup() { discardAccessibilityEvents(); }
    void cleanupTestCase() { QTestAccessibility::cleanup(); }

    void namesAndRoles_data();
    void namesAndRoles();

    void revealIsAnnouncedOnTheButton();
    void wholeCardCycleByKeyboard();
    void rightToLeftAndForeignLocaleChangeNothing();
};

void TestAccessibility::namesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("operationButton") << u"operationButton"_s << QAccessible::Button << u"plus"_s;
    QTest::newRow("result") << u"result"_s << QAccessible::Button << u"Answer"_s;
    QTest::newRow("number1") << u"number1"_s << QAccessible::StaticText << u"B"_s;
    QTest::newRow("number2") << u"number2"_s << QAccessible::StaticText << u"7"_s;
    QTest::newRow("equals") << u"equals"_s << QAccessible::StaticText << u"="_s;
    QTest::newRow("clickBelow") << u"clickBelow"_s << QAccessible::StaticText
                                << u"Click below for the answer"_s;
    QTest::newRow("binaryLabel") << u"binaryLabel"_s << QAccessible::StaticText << u"Binary:"_s;
    QTest::newRow("decimalLabel") << u"decimalLabel"_s << QAccessible::StaticText << u"Decimal:"_s;
    QTest::newRow("appLogo") << u"appLogo"_s << QAccessible::Graphic << u"Zorvantile logo"_s;
    QTest::newRow("Shape1") << u"Shape1"_s << QAccessible::Client << u"Card"_s;
}

void TestAccessibility::namesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);

    FormDriver driver(u"B7"_s);
    QAccessibleInterface *interface = accessible(driver.form(), control);
    QVERIFY(interface);
    QCOMPARE(interface->role(), role);
    QCOMPARE(interface->text(QAccessible::Name), accessibleName);
}

void TestAccessibility::revealIsAnnouncedOnTheButton()
{
    FormDriver driver(u"00"_s + u"B7"_s);
    QAccessibleInterface *result = accessible(driver.form(), u"result"_s);
    QCOMPARE(result->text(QAccessible::Description), u"Click to show the answer"_s);

    driver.click("operationButton");
    QCOMPARE(accessible(driver.form(), u"operationButton"_s)->text(QAccessible::Name), u"times"_s);

    QVERIFY(QAccessible::isActive());
    discardAccessibilityEvents();
    driver.click("result");
    QCOMPARE(driver.caption("result"), u"4D"_s); // the caption itself stays as it is
    const QString announced
        = u"B times 7 equals hex 4 D, binary 0100 1101, decimal 77. Click for a new card."_s;
    QCOMPARE(result->text(QAccessible::Description), announced);
    QAccessibleEvent event(driver.form().findChild<QWidget *>(u"result"_s),
                           QAccessible::DescriptionChanged);
    QVERIFY(QTestAccessibility::containsEvent(&event));

    driver.click("result");
    QCOMPARE(result->text(QAccessible::Description), u"Click to show the answer"_s);
}

void TestAccessibility::wholeCardCycleByKeyboard()
{
    FormDriver driver(u"23"_s + u"45"_s + u"67"_s);
    mainForm &form = driver.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(form.focusWidget()->objectName(), u"operationButton"_s);
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    QCOMPARE(form.focusWidget()->objectName(), u"result"_s);

    QTest::keyClick(form.focusWidget(), Qt::Key_Space);
    QCOMPARE(driver.caption("result"), u"5"_s); // 2 + 3
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    QCOMPARE(driver.caption("result"), QString());
    QCOMPARE(driver.caption("number1"), u"4"_s);

    QTest::keyClick(form.focusWidget(), Qt::Key_Backtab);
    QCOMPARE(form.focusWidget()->objectName(), u"operationButton"_s);
    QTest::keyClick(form.focusWidget(), Qt::Key_Enter);
    QCOMPARE(driver.caption("operationButton"), u"x"_s);
    QCOMPARE(driver.caption("number1"), u"6"_s);

    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(form.focusWidget(), Qt::Key_Space);
    QCOMPARE(driver.caption("result"), u"2A"_s); // 6 x 7
}

void TestAccessibility::rightToLeftAndForeignLocaleChangeNothing()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const auto restore = qScopeGuard([] {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
    });

    FormDriver driver(u"00"_s + u"FF"_s);
    driver.click("operationButton");
    driver.click("result");
    QCOMPARE(driver.caption("result"), u"E1"_s);
    QCOMPARE(driver.caption("binaryResult"), u"11100001"_s);
    QCOMPARE(driver.caption("decimalResult"), u"225"_s);

    for (const char *name : {"number1", "tip", "decimalResult", "appInfo"}) {
        const QWidget *control = driver.form().findChild<QWidget *>(QLatin1String(name));
        QCOMPARE(control->layoutDirection(), Qt::LeftToRight);
    }
    QCOMPARE(driver.form().findChild<QWidget *>(u"number1"_s)->geometry().left(), 96);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
