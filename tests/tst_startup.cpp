#include "ProductInfo.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
#ifdef Q_OS_LINUX
    void programFolderIsUsedOnlyWhenItsNameSurvives_data();
    void programFolderIsUsedOnlyWhenItsNameSurvives();
#endif

private:
    struct Run
    {
        int exitCode;
        QProcess::ExitStatus exitStatus;
        QString out;
        QString err;
    };
    static Run run(const QStringList &arguments, const QString &display);
};

TestStartup::Run TestStartup::run(const QStringList &arguments, const QString &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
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

#ifdef Q_OS_LINUX
namespace {

// Paths here are the system's bytes: a name that is no valid UTF-8 has no QString that
// names it.
void writeFile(const QByteArray &path, const QByteArray &bytes, mode_t mode)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0 || ::write(fd, bytes.constData(), std::size_t(bytes.size())) != bytes.size())
        qFatal("cannot write %s", path.constData());
    ::close(fd);
}

// The bytes as a word of the shell that does not pass them through any text.
QByteArray shellWord(const QByteArray &bytes)
{
    QByteArray octal;
    for (const char byte : bytes)
        octal += '\\' + QByteArray::number(quint8(byte), 8).rightJustified(3, '0');
    return "\"$(printf '" + octal + "')\"";
}

} // namespace

void TestStartup::programFolderIsUsedOnlyWhenItsNameSurvives_data()
{
    QTest::addColumn<QByteArray>("programFolder");
    QTest::addColumn<QByteArray>("folderBeside");
    QTest::addColumn<bool>("programBeside");
    QTest::addColumn<QString>("tip");
    const QString thankYou = u"Thank you for using Zorvantile.  Please visit "_s
        + QLatin1String(ProductInfo::webAddress) + u"."_s;
    const QByteArray invalid = "prog\xFF"_ba;
    const QByteArray decoded = "prog\xEF\xBF\xBD"_ba; // U+FFFD
    QTest::newRow("a name that is no UTF-8, beside its decoded form")
        << invalid << decoded << false << thankYou;
    QTest::newRow("the same, with a program of the same name beside")
        << invalid << decoded << true << thankYou;
    QTest::newRow("a UTF-8 name") << "prog\xC3\xA9"_ba << decoded << true << u"Tip: RIGHT"_s;
    QTest::newRow("a name with a real U+FFFD") << decoded << invalid << true << u"Tip: RIGHT"_s;
}

// The program beside a folder whose name is what its own folder's name decodes to, and
// started from their parent folder: it shows the tips of its own folder, or none when its
// folder cannot be named; never those of the folder beside or of the current folder.
void TestStartup::programFolderIsUsedOnlyWhenItsNameSurvives()
{
    QFETCH(QByteArray, programFolder);
    QFETCH(QByteArray, folderBeside);
    QFETCH(bool, programBeside);
    QFETCH(QString, tip);

    QTemporaryDir parent;
    const QByteArray own = QFile::encodeName(parent.path()) + '/' + programFolder;
    const QByteArray beside = QFile::encodeName(parent.path()) + '/' + folderBeside;
    // QTemporaryDir cannot name these to remove them.
    const auto removeFolders = qScopeGuard([&] {
        for (const QByteArray &file : {own + "/reveal_once", own + "/tips.txt",
                                       beside + "/reveal_once", beside + "/tips.txt"})
            ::unlink(file.constData());
        ::rmdir(own.constData());
        ::rmdir(beside.constData());
    });
    QCOMPARE(::mkdir(own.constData(), 0700), 0);
    QCOMPARE(::mkdir(beside.constData(), 0700), 0);
    QFile program(QStringLiteral(ZORVANTILE_REVEAL_ONCE));
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray programBytes = program.readAll();
    writeFile(own + "/reveal_once", programBytes, 0700);
    writeFile(own + "/tips.txt", "RIGHT\n", 0600);
    if (programBeside)
        writeFile(beside + "/reveal_once", programBytes, 0700);
    writeFile(beside + "/tips.txt", "WRONG, beside\n", 0600);
    writeFile(QFile::encodeName(parent.filePath(u"tips.txt"_s)), "WRONG, current\n", 0600);

    QProcess reveal;
    reveal.setWorkingDirectory(parent.path());
    reveal.start(u"/bin/sh"_s,
                 {u"-c"_s,
                  u"exec %1 -platform offscreen"_s.arg(
                      QString::fromLatin1(shellWord(own + "/reveal_once")))});
    QVERIFY(reveal.waitForFinished(60000));
    QCOMPARE(reveal.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reveal.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(reveal.readAllStandardOutput()), tip + u"\n"_s);
}
#endif

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
