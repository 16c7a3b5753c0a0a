// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"
#include "ProductIdentity.h"
#include "ProductInfo.h"
#include "ShippedLanguages.h"
#include "Texts.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What the farewell box showed, read while it was open.
struct ShownBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QPushButton *defaultButton = nullptr;
    QAbstractButton *okButton = nullptr;
    QString okText;
    QMessageBox::Icon icon = QMessageBox::Information;
    Qt::WindowModality modality = Qt::NonModal;
    bool windowStillVisible = false;
};

// Watches for a message box, notes what it shows, does whatever else is wanted while it
// is open, and clicks its OK button.
void answerNextMessageBox(ShownBox &shown, const QWidget *window,
                          const std::function<void()> &whileOpen = {})
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &shown, window, whileOpen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->deleteLater();
        timer->stop();
        shown.seen = true;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.buttons = box->standardButtons();
        shown.defaultButton = box->defaultButton();
        shown.okButton = box->button(QMessageBox::Ok);
        shown.okText = shown.okButton->text();
        shown.icon = box->icon();
        shown.modality = box->windowModality();
        shown.windowStillVisible = window->isVisible();
        if (whileOpen)
            whileOpen();
        QTest::mouseClick(shown.okButton, Qt::LeftButton);
    });
    timer->start();
}

} // namespace

class TestFarewell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProductIdentity(); }

    void infoTextShowsVersionAboveCopyright();

    void closingShowsTheFarewellAndCloses_data();
    void closingShowsTheFarewellAndCloses();
    void nothingActsWhileTheFarewellIsOpen();
    void theSessionsEndClosesWithoutTheFarewell();

    void farewellInTheUsersLanguage_data();
    void farewellInTheUsersLanguage();
};

void TestFarewell::infoTextShowsVersionAboveCopyright()
{
    FormDriver driver;
    const QStringList lines = driver.caption("appInfo").split(u"\r\n"_s);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], u"Zorvantile version 1.0."_s);
    QVERIFY(lines[1].contains(u"2026"_s));
    QVERIFY(lines[1].contains(QLatin1String(ProductInfo::maker)));
}

void TestFarewell::closingShowsTheFarewellAndCloses_data()
{
    QTest::addColumn<bool>("withTips");
    QTest::addColumn<int>("clicksOnResult");

    QTest::newRow("at once, no tips file") << false << 0;
    QTest::newRow("at once, with tips file") << true << 0;
    QTest::newRow("answer shown, with tips file") << true << 1;
    QTest::newRow("after a deal, with tips file") << true << 2;
}

void TestFarewell::closingShowsTheFarewellAndCloses()
{
    QFETCH(bool, withTips);
    QFETCH(int, clicksOnResult);

    QTemporaryDir folder;
    if (withTips) {
        QFile tips(folder.filePath(u"tips.txt"_s));
        QVERIFY(tips.open(QIODevice::WriteOnly));
        tips.write("one\ntwo\n");
    }
    QList<QPointer<QIODevice>> opened;
    FormDriver driver(QString(), folder.path(), [&opened](const QString &path) {
        std::unique_ptr<QIODevice> file = openOrdinaryFile(path);
        opened << file.get();
        return file;
    });
    QCOMPARE(opened.size(), withTips ? 1 : 0);
    for (int i = 0; i < clicksOnResult; ++i)
        driver.click("result");

    ShownBox shown;
    answerNextMessageBox(shown, &driver.form());
    QVERIFY(driver.form().close()); // the close is never refused

    QVERIFY(shown.seen);
    QCOMPARE(shown.title, u"Zorvantile"_s);
    QCOMPARE(shown.text,
             u"Hopefully you found this program to be useful.  If you would like to donate, "
             "please visit %1 and click the 'donate' button.  "
             "Donations help fund the tools and caffeinated beverages used to created tools "
             "like this.  Thank you."_s.arg(QLatin1String(ProductInfo::webAddress)));
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(static_cast<QAbstractButton *>(shown.defaultButton), shown.okButton);
    QCOMPARE(shown.icon, QMessageBox::NoIcon);
    QCOMPARE(shown.modality, Qt::ApplicationModal);
    QVERIFY(shown.windowStillVisible); // the window goes only after the box

    QVERIFY(!driver.form().isVisible());
    for (const QPointer<QIODevice> &file : opened)
        QVERIFY2(file.isNull(), "every file is closed on closing");
}

void TestFarewell::nothingActsWhileTheFarewellIsOpen()
{
    FormDriver driver(u"12"_s + u"34"_s);
    driver.click("result"); // an answer is shown
    const auto card = [&driver] {
        QStringList captions;
        for (const char *name : {"number1", "operationButton", "number2", "result", "tip"})
            captions << driver.caption(name);
        return captions;
    };
    const QStringList before = card();
    QStringList whileOpen;

    ShownBox shown;
    answerNextMessageBox(shown, &driver.form(), [&] {
        // What a screen reader's or a switch device's "press" does, past the modal box.
        for (const char *name : {"result", "operationButton", "result"}) {
            QWidget *button = driver.form().findChild<QWidget *>(QLatin1String(name));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTest::qWait(200); // the press animates, then clicks
        }
        whileOpen = card();
    });
    QVERIFY(driver.form().close());
    QVERIFY(shown.seen);
    QCOMPARE(whileOpen, before);
}

// Log-off or shutdown: the session manager asks the program to commit its data (Qt's
// commitData(), on X11 and on Windows alike) and then ends it, which Qt carries out by
// closing its windows. (A quit event would do that too, but would leave every later
// test's event loop quitting at once.)
void TestFarewell::theSessionsEndClosesWithoutTheFarewell()
{
    FormDriver driver;
    bool boxShown = false;
    QTimer watch; // closes a box, should one open, so that the test goes on to fail
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, &watch, [&boxShown] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            boxShown = true;
            box->close();
        }
    });
    watch.start();

    QGuiApplicationPrivate::instance()->commitData();
    QTest::qWait(200);
    QVERIFY(!boxShown);
    // Being asked is not being ended: the session manager may still cancel the log-off.
    QVERIFY(driver.form().isVisible());

    QVERIFY(driver.form().close());
    QTest::qWait(200);
    QVERIFY(!driver.form().isVisible());
    QVERIFY(!boxShown);
    // A second close, as a session manager may also send, says nothing either.
    driver.form().close();
    QTest::qWait(200);
    QVERIFY(!boxShown);
}

void TestFarewell::farewellInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestFarewell::farewellInTheUsersLanguage()
{
    QFETCH(QString, language);
    const QString english = farewellText();
    const QString englishOk = QCoreApplication::translate("QPlatformTheme", "OK");
    const Translations translations({language});
    QCOMPARE(translations.language(), language);

    FormDriver driver;
    ShownBox shown;
    answerNextMessageBox(shown, &driver.form());
    QVERIFY(driver.form().close());
    QVERIFY(shown.seen);
    QCOMPARE(shown.title, u"Zorvantile"_s); // the program's name, in every language
    QCOMPARE(shown.text, farewellText());
    QVERIFY(shown.text != english);
    QCOMPARE(shown.text.count(QLatin1String(ProductInfo::webAddress)), 1);
    // Qt's own word for the button, where its translation is installed.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                      + u"/qtbase_%1.qm"_s.arg(language)))
        QCOMPARE(shown.okText, QCoreApplication::translate("QPlatformTheme", "OK"));
    else
        QCOMPARE(shown.okText, englishOk);
}

QTEST_MAIN(TestFarewell)
#include "tst_farewell.moc"
