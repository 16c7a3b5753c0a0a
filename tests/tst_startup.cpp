#include "ProductInfo.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// The program as a user starts it from a terminal.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void withoutADisplayItSaysSoAndFails_data();
    void withoutADisplayItSaysSoAndFails();
    void answersHelpAndVersionWithoutAWindow_data();
    void answersHelpAndVersionWithoutAWindow();
    void answersHelpInTheUsersLanguage();

private:
    struct Run
    {
        int exitCode;
        QProcess::ExitStatus exitStatus;
        QString out;
        QString err;
    };
    // In English unless another language is given, as LANGUAGE names it.
    static Run run(const QStringList &arguments, const QString &display,
                   const QString &language = QString());
};

TestStartup::Run TestStartup::run(const QStringList &arguments, const QString &display,
                                  const QString &language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    if (!language.isEmpty())
        environment.insert(u"LANGUAGE"_s, language);
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZORVANTILE_PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        qFatal("the program did not end");
    return {program.exitCode(), program.exitStatus(),
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

void TestStartup::withoutADisplayItSaysSoAndFails_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("message");
    QTest::newRow("DISPLAY not set")
        << QString() << u"zorvantile: no display to open: DISPLAY is not set\n"_s;
    QTest::newRow("a display that does not answer")
        << u":97"_s << u"zorvantile: cannot open the display \":97\" named by DISPLAY\n"_s;
}

void TestStartup::withoutADisplayItSaysSoAndFails()
{
    QFETCH(QString, display);
    QFETCH(QString, message);
    const Run result = run({}, display);
    QCOMPARE(result.exitStatus, QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err, message);
}

void TestStartup::answersHelpAndVersionWithoutAWindow_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("answerStart");
    QTest::newRow("--version") << u"--version"_s
                               << u"Zorvantile %1\n"_s.arg(QLatin1String(ProductInfo::version));
    QTest::newRow("--help") << u"--help"_s << u"Usage: "_s;
    QTest::newRow("-h") << u"-h"_s << u"Usage: "_s;
}

void TestStartup::answersHelpAndVersionWithoutAWindow()
{
    QFETCH(QString, option);
    QFETCH(QString, answerStart);
    const Run result = run({option}, QString()); // no display: a window could not open
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith(answerStart), qPrintable(result.out));
    QCOMPARE(result.err, QString());
    if (option != u"--version")
        QVERIFY(result.out.contains(QLatin1String(ProductInfo::description)));
}

void TestStartup::answersHelpInTheUsersLanguage()
{
    const Run result = run({u"--help"_s}, QString(), u"de"_s);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    QVERIFY2(result.out.contains(u"Digitale Karteikarten, mit denen Sie das Addieren und "
                                 "Multiplizieren im Hexadezimalsystem lernen."_s),
             qPrintable(result.out));
    // Qt's own headings, where its translation is installed.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_de.qm"_s))
        QVERIFY2(result.out.startsWith(u"Aufruf: "_s), qPrintable(result.out));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
