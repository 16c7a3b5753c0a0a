// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"
#include "ProductIdentity.h"
#include "Translations.h"

#include <QAccessible>
#include <QFile>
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

// The name and description of the notification that last appeared to assistive
// technology, as a screen reader reads them out.
QStringList lastAnnouncement()
{
    const QList<QAccessibleEvent *> events = QTestAccessibility::events();
    for (auto event = events.crbegin(); event != events.crend(); ++event) {
        QAccessibleInterface *source = (*event)->accessibleInterface();
        if ((*event)->type() == QAccessible::ObjectShow && source
            && source->role() == QAccessible::Notification)
            return {source->text(QAccessible::Name), source->text(QAccessible::Description)};
    }
    return {};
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

    void cardsAndAnswersAreAnnounced();
    void cardsAndAnswersAreAnnouncedInTheUsersLanguage();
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

void TestAccessibility::cardsAndAnswersAreAnnounced()
{
    FormDriver driver(u"00"_s + u"B7"_s + u"A5"_s);
    QFile tips(driver.temporaryFolder.filePath(u"tips.txt"_s));
    QVERIFY(tips.open(QIODevice::WriteOnly) && tips.write("Start with the ones.\n") > 0);
    tips.close();
    QVERIFY(QAccessible::isActive());

    driver.click("operationButton");
    QCOMPARE(lastAnnouncement(), QStringList({u"B, times 7"_s, QString()}));
    QAccessibleInterface *operation = accessible(driver.form(), u"operationButton"_s);
    QCOMPARE(operation->text(QAccessible::Name), u"times"_s);
    QCOMPARE(operation->text(QAccessible::Description),
             u"B, times 7. Switches between plus and times and deals a new card."_s);

    driver.click("result");
    QCOMPARE(driver.caption("result"), u"4D"_s); // the caption itself stays as it is
    const QString answer = u"B, times 7, equals hex 4D, binary 0 1 0 0 1 1 0 1, decimal 77"_s;
    QCOMPARE(lastAnnouncement(), QStringList({answer, u"Tip: Start with the ones."_s}));
    QAccessibleInterface *result = accessible(driver.form(), u"result"_s);
    QCOMPARE(result->text(QAccessible::Description), answer + u". Click for a new card."_s);

    driver.click("result");
    QCOMPARE(lastAnnouncement(), QStringList({u"A, times 5"_s, QString()}));
    QCOMPARE(result->text(QAccessible::Description), u"Click to show the answer."_s);

    driver.click("result"); // the wrap after the last tip: no tip to read
    QCOMPARE(lastAnnouncement().last(), QString());
}

void TestAccessibility::cardsAndAnswersAreAnnouncedInTheUsersLanguage()
{
    const Translations translations({u"de-DE"_s});
    FormDriver driver(u"00"_s + u"B7"_s);
    QFile tips(driver.temporaryFolder.filePath(u"tips.txt"_s));
    QVERIFY(tips.open(QIODevice::WriteOnly) && tips.write("Mit den Einern anfangen.\n") > 0);
    tips.close();

    driver.click("operationButton");
    QCOMPARE(lastAnnouncement(), QStringList({u"B, mal 7"_s, QString()}));
    driver.click("result");
    QCOMPARE(driver.caption("result"), u"4D"_s);
    // The tip, after its translated prefix, is read as it is written.
    QCOMPARE(lastAnnouncement(),
             QStringList({u"B, mal 7, gleich hexadezimal 4D, binär 0 1 0 0 1 1 0 1, dezimal 77"_s,
                          u"Tipp: Mit den Einern anfangen."_s}));

    const QList<std::pair<QString, QString>> names {
        {u"result"_s, u"Lösung"_s},
        {u"operationButton"_s, u"mal"_s},
        {u"clickBelow"_s, u"Zur Lösung unten klicken"_s},
        {u"binaryLabel"_s, u"Binär:"_s},
        {u"appLogo"_s, u"Zorvantile-Logo"_s},
        {u"Shape1"_s, u"Karte"_s},
    };
    for (const auto &[control, name] : names)
        QCOMPARE(accessible(driver.form(), control)->text(QAccessible::Name), name);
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
