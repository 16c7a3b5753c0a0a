// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProductInfo.h"

#include <QFile>
#include <QLibraryInfo>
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
    // Qt Test runs these private slots in the order declared. A slot ending in _data is no test
    // itself: it fills the table for the slot named before the ending, which then runs once for
    // each row.
    void withoutADisplayItSaysWhatFailed_data();
    void withoutADisplayItSaysWhatFailed();
    void answersHelpAndVersionWithoutAWindow_data();
    void answersHelpAndVersionWithoutAWindow();
    void answersHelpInTheUsersLanguage();
    void leavesQtsOptionsToQt_data();
    void leavesQtsOptionsToQt();
#ifdef Q_OS_LINUX
    // These lean on Linux itself: localedef and LOCPATH, /dev/full, and file names made of raw
    // bytes. Their definitions below stand under the same condition, so a slot moved in or out of
    // it must move in both places.
    void answersHelpInTheTerminalsCharacterSet();
    void anAnswerThatCannotBeWrittenFails_data();
    void anAnswerThatCannotBeWrittenFails();
    void programFolderIsUsedOnlyWhenItsNameSurvives_data();
    void programFolderIsUsedOnlyWhenItsNameSurvives();
#endif

private:
    // What a finished process left behind. run() fills it by position in a braced list, so a
    // member moved or added here must be matched there.
    struct Run
    {
        // Means something only when exitStatus is NormalExit; after a crash the number is not to
        // be relied on.
        int exitCode;
        QProcess::ExitStatus exitStatus;
        QString out;
        QString err;
        QByteArray outBytes; // out as written
    };
    // Without a display unless the environment ("NAME=value" each) names one.
    static Run run(const QStringList &arguments, const QStringList &environment = {},
                   const QString &outputFile = QString());
};

// Runs the program to its end and returns all it wrote. It returns a value and so cannot use
// QVERIFY; a program that does not start, or has not ended after a minute, stops the whole test
// program through qFatal.
TestStartup::Run TestStartup::run(const QStringList &arguments, const QStringList &environment,
                                  const QString &outputFile)
{
    // Starts from the tester's own environment, then takes out what would choose a display, a
    // platform or a language. The removal comes before the caller's variables are put in, so a row
    // can still set DISPLAY itself.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // In English unless the environment given names another language (LANGUAGE=de).
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        variables.remove(QString::fromLatin1(name));
    // LC_ALL and LC_MESSAGES outrank LANG, so this value decides the language of messages only
    // because both were removed above.
    variables.insert(u"LANG"_s, u"C.UTF-8"_s);
    // Cut at the first equals sign only: "A=b=c" gives the name A and the value "b=c". Being last,
    // these replace what was set before, LANG included.
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(variables);
    // With the output sent to a file nothing is left to read here, so out and outBytes come back
    // empty.
    if (!outputFile.isEmpty())
        program.setStandardOutputFile(outputFile);
    program.start(QStringLiteral(ZORVANTILE_PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        qFatal("the program did not end");
    // Kept as bytes as well, since decoding goes by the character set of the test's own locale,
    // which need not be the one the program was told to write in.
    const QByteArray out = program.readAllStandardOutput();
    return {program.exitCode(), program.exitStatus(), QString::fromLocal8Bit(out),
            QString::fromLocal8Bit(program.readAllStandardError()), out};
}

void TestStartup::withoutADisplayItSaysWhatFailed_data()
{
    // Each row below must stream its values in the order and with the types of these columns.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("message");
    // Qt's first reason on the line after the message; none when empty. Alone: the
    // message is all there is on standard error.
    QTest::addColumn<QString>("qtSays");
    QTest::addColumn<bool>("alone");

    // Compared in full with the line that follows the program's message, so a change in Qt's
    // wording shows up here first.
    const QString noSuchPlugin
        = u"Qt: Could not find the Qt platform plugin \"nonsense\" in \"\""_s;
    QTest::newRow("DISPLAY not set")
        << QStringList() << QStringList() << u"zorvantile: no display to open: DISPLAY is not set"_s
        << QString() << true;
    // Counts on no X server answering as display 97 on the testing machine; the same holds for
    // 4242 below.
    QTest::newRow("a display that does not answer")
        << QStringList() << QStringList {u"DISPLAY=:97"_s}
        << u"zorvantile: cannot open the display \":97\" named by DISPLAY"_s << QString() << true;
    // Both displays fail, but the message must name the one from the command line and the option
    // it came from.
    QTest::newRow("-display, over DISPLAY")
        << QStringList {u"-display"_s, u":4242"_s} << QStringList {u"DISPLAY=:97"_s}
        << u"zorvantile: cannot open the display \":4242\" named by -display"_s << QString()
        << true;
    QTest::newRow("--display")
        << QStringList {u"--display"_s, u":4242"_s} << QStringList()
        << u"zorvantile: cannot open the display \":4242\" named by -display"_s << QString()
        << true;
    // The platform is named on the command line, yet the fault lies in the display, so the message
    // is about DISPLAY.
    QTest::newRow("-platform xcb")
        << QStringList {u"-platform"_s, u"xcb"_s} << QStringList {u"DISPLAY=:97"_s}
        << u"zorvantile: cannot open the display \":97\" named by DISPLAY"_s << QString() << true;
    QTest::newRow("-platform with no such plugin")
        << QStringList {u"-platform"_s, u"nonsense"_s} << QStringList()
        << u"zorvantile: the platform \"nonsense\" named by -platform cannot start"_s
        << noSuchPlugin << false;
    QTest::newRow("QT_QPA_PLATFORM with no such plugin")
        << QStringList() << QStringList {u"QT_QPA_PLATFORM=nonsense"_s}
        << u"zorvantile: the platform \"nonsense\" named by QT_QPA_PLATFORM cannot start"_s
        << noSuchPlugin << false;
    // The offscreen platform needs no display and could start, so a failure naming "nonsense"
    // shows that the option won over the variable.
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << QStringList {u"-platform"_s, u"nonsense"_s}
        << QStringList {u"QT_QPA_PLATFORM=offscreen"_s}
        << u"zorvantile: the platform \"nonsense\" named by -platform cannot start"_s
        << noSuchPlugin << false;
    // Here no reason from Qt may follow: with qtSays empty, the program's message has to be the
    // last line. Qt may still write before it, hence not alone.
    QTest::newRow("a platform without a screen")
        << QStringList {u"-platform"_s, u"linuxfb:fb=/nonexistent"_s} << QStringList()
        << u"zorvantile: the platform \"linuxfb:fb=/nonexistent\" named by -platform has no screen"_s
        << QString() << false;
}

void TestStartup::withoutADisplayItSaysWhatFailed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, message);
    QFETCH(QString, qtSays);
    QFETCH(bool, alone);
    const Run result = run(arguments, environment);
    QCOMPARE(result.exitStatus, QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    if (alone)
        QCOMPARE(result.err, message + u"\n"_s);
    // Qt may have said something of its own before; after the message come only its
    // reasons.
    const QStringList lines = result.err.split(u'\n', Qt::SkipEmptyParts);
    // Finds a whole line equal to the message, not a part of one; -1 when there is none, and then
    // all of standard error is shown.
    const qsizetype at = lines.indexOf(message);
    QVERIFY2(at >= 0, qPrintable(result.err));
    const QStringList after = lines.mid(at + 1);
    // value(0) gives an empty string when nothing follows the message, which equals an empty
    // qtSays, so one comparison serves rows with and without a reason.
    QCOMPARE(after.value(0), qtSays);
    for (const QString &line : after)
        QVERIFY2(line.startsWith(u"Qt: "), qPrintable(line));
}

void TestStartup::answersHelpAndVersionWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answerStart");
    // The line break belongs to the expected start: without it, 1.2 would also match an answer of
    // 1.2.1.
    const QString version = u"Zorvantile %1\n"_s.arg(QLatin1String(ProductInfo::version));
    const QString usage = u"Usage: "_s;
    QTest::newRow("--version") << QStringList {u"--version"_s} << version;
    QTest::newRow("-v") << QStringList {u"-v"_s} << version;
    QTest::newRow("--help") << QStringList {u"--help"_s} << usage;
    QTest::newRow("-h") << QStringList {u"-h"_s} << usage;
    // The style option takes "fusion" as its value, and --version after it must still be found.
    QTest::newRow("after Qt's options")
        << QStringList {u"-reverse"_s, u"-style"_s, u"fusion"_s, u"--version"_s} << version;
    QTest::newRow("after another argument") << QStringList {u"notes.txt"_s, u"-h"_s} << usage;
    // Help wins although -v comes first.
    QTest::newRow("help before version") << QStringList {u"-v"_s, u"--help"_s} << usage;
}

void TestStartup::answersHelpAndVersionWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answerStart);
    const Run result = run(arguments); // no display: a window could not open
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith(answerStart), qPrintable(result.out));
    QCOMPARE(result.err, QString());
    // Rows that ask for the version end here; the checks below are about the help text.
    if (answerStart != u"Usage: ")
        return;
    QVERIFY(result.out.contains(QLatin1String(ProductInfo::description)));
    // Only what the program answers: not --help-all, which is Qt's parser's.
    QVERIFY(result.out.contains(u"--help"_s) && result.out.contains(u"--version"_s));
    QVERIFY(!result.out.contains(u"--help-all"_s));
}

// Qt's documented options, as Qt takes them: none is read as -h or -v, nor are our
// words where Qt takes them as an option's value, nor bundles of letters, nor anything
// after "--". Each goes on to open the window, which here fails for want of a display.
void TestStartup::answersHelpInTheUsersLanguage()
{
    // LANG stays C.UTF-8 from run(), so LANGUAGE alone must bring the German text.
    const Run result = run({u"--help"_s}, {u"LANGUAGE=de"_s});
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

void TestStartup::leavesQtsOptionsToQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Splits at every space, so "-style fusion" becomes two arguments and no value in these rows
    // can hold a space itself.
    const auto row
        = [](const char *name, const QString &line) { QTest::newRow(name) << line.split(u' '); };
    row("-reverse", u"-reverse"_s);
    row("--reverse", u"--reverse"_s);
    row("-style", u"-style fusion"_s);
    row("-style=", u"-style=fusion"_s);
    row("-stylesheet", u"-stylesheet x.qss"_s);
    row("-stylesheet=", u"-stylesheet=x.qss"_s);
    row("-widgetcount", u"-widgetcount"_s);
    row("-platform", u"-platform nonsense"_s);
    row("-platformpluginpath", u"-platformpluginpath /nowhere"_s);
    row("-platformtheme", u"-platformtheme gtk3"_s);
    row("-plugin", u"-plugin evdevtouch"_s);
    row("-qwindowgeometry", u"-qwindowgeometry 100x100+0+0"_s);
    row("-qwindowtitle", u"-qwindowtitle Hex"_s);
    row("-qwindowicon", u"-qwindowicon hex.png"_s);
    row("-session", u"-session abc_def"_s);
    row("-testability", u"-testability"_s);
    row("-qmljsdebugger", u"-qmljsdebugger=port:5555"_s);
    row("-display", u"-display :4242"_s);
    row("-geometry", u"-geometry 100x100"_s);
    row("-title", u"-title Hex"_s);
    row("-icon", u"-icon hex.png"_s);
    row("-name", u"-name hex"_s);
    row("-visual", u"-visual 0x21"_s);
    row("-nograb", u"-nograb"_s);
    row("-dograb", u"-dograb"_s);
    // From here to the session and display rows, our own words stand where Qt expects a value, so
    // they must be swallowed as such.
    row("--help as a window title", u"-qwindowtitle --help"_s);
    row("-h as a style", u"-style -h"_s);
    row("-v as a session", u"-session -v"_s);
    row("--version as a style sheet", u"-stylesheet --version"_s);
    row("-h as a display", u"-display -h"_s);
    // Near misses of the real options: these must not be answered either.
    row("--help-all", u"--help-all"_s);
    row("-help", u"-help"_s);
    row("-version", u"-version"_s);
    row("-hv", u"-hv"_s);
    row("--help after --", u"-- --help"_s);
}

void TestStartup::leavesQtsOptionsToQt()
{
    QFETCH(QStringList, arguments);
    const Run result = run(arguments);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.exitCode, 1);
    // Which message comes depends on the row: with no display named it is the first, with
    // "-display :4242" the second, with "-platform nonsense" the third.
    QVERIFY2(result.err.contains(u"zorvantile: no display to open"_s)
                 || result.err.contains(u"zorvantile: cannot open the display"_s)
                 || result.err.contains(u"zorvantile: the platform"_s),
             qPrintable(result.err));
}

#ifdef Q_OS_LINUX
// A terminal in a Latin-1 locale is answered in Latin-1, with a likeness for what
// Latin-1 lacks (the French apostrophe), as the terminal would show UTF-8 as mojibake.
void TestStartup::answersHelpInTheTerminalsCharacterSet()
{
    QTemporaryDir locales;
    const QString locale = u"fr_FR.ISO-8859-1"_s;
    QProcess localedef;
    localedef.start(u"localedef"_s,
                    {u"-i"_s, u"fr_FR"_s, u"-f"_s, u"ISO-8859-1"_s, locales.filePath(locale)});
    // The outcome is judged by the compiled file below, which is also absent when localedef is not
    // installed.
    localedef.waitForFinished(60000);
    if (!QFile::exists(locales.filePath(locale + u"/LC_CTYPE"_s)))
        QSKIP("localedef cannot make a French Latin-1 locale here (Debian package locales)");

    // LOCPATH makes the C library look for the locale in the temporary folder, under the name
    // given in LANG.
    const Run result = run({u"--help"_s},
                           {u"LOCPATH="_s + locales.path(), u"LANG="_s + locale, u"LANGUAGE=fr"_s});
    QCOMPARE(result.exitCode, 0);
    // The literal is broken after \xA0 because the c and a of "cartes" are hexadecimal digits and
    // would be read into the escape. Each accented letter, guillemet and no-break space is one
    // byte here; in UTF-8 it would be two, and the search would fail.
    const QByteArray latin1 = "Des \xAB\xA0"
                              "cartes de r\xE9vision\xA0\xBB num\xE9riques pour "
                              "apprendre l'addition"_ba;
    QVERIFY2(result.outBytes.contains(latin1), result.outBytes.constData());
    // Qt's French leaves this line English; the program's own does not.
    QVERIFY2(result.outBytes.contains("Afficher l'aide des options de la ligne de commande."),
             result.outBytes.constData());
}

void TestStartup::anAnswerThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--version") << u"--version"_s;
    QTest::newRow("--help") << u"--help"_s;
}

void TestStartup::anAnswerThatCannotBeWrittenFails()
{
    QFETCH(QString, option);
    // Linux fails every write to /dev/full as if the disk had no space left, so the program starts
    // normally and fails only when its answer goes out.
    const Run result = run({option}, {}, u"/dev/full"_s);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith(u"zorvantile: cannot write the answer: "_s),
             qPrintable(result.err));
}
#endif

#ifdef Q_OS_LINUX
namespace {

// Paths here are the system's bytes: a name that is no valid UTF-8 has no QString that
// names it.
void writeFile(const QByteArray &path, const QByteArray &bytes, mode_t mode)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    // A write that stores only part of the bytes counts as a failure too.
    if (fd < 0 || ::write(fd, bytes.constData(), std::size_t(bytes.size())) != bytes.size())
        qFatal("cannot write %s", path.constData());
    ::close(fd);
}

// The bytes as a word of the shell that does not pass them through any text.
QByteArray shellWord(const QByteArray &bytes)
{
    QByteArray octal;
    // Each byte becomes a backslash and three octal digits: 0xFF gives \377, a tab \011. The cast
    // to quint8 keeps bytes above 127 from turning negative where char is signed.
    for (const char byte : bytes)
        octal += '\\' + QByteArray::number(quint8(byte), 8).rightJustified(3, '0');
    // The result is plain ASCII, so it survives the QString that QProcess needs, and printf turns
    // it back into bytes in the shell. The outer double quotes keep a path with spaces one word;
    // line breaks at the very end of a name would be lost in the substitution.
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
    // The byte 0xFF occurs nowhere in UTF-8, so decoding puts U+FFFD in its place. The two names
    // differ on disk, but read as text they are the same.
    const QByteArray invalid = "prog\xFF"_ba;
    const QByteArray decoded = "prog\xEF\xBF\xBD"_ba; // U+FFFD
    QTest::newRow("a name that is no UTF-8, beside its decoded form")
        << invalid << decoded << false << thankYou;
    // Now the decoded path leads to a program that exists, so checking that the file is there
    // cannot tell the folders apart.
    QTest::newRow("the same, with a program of the same name beside")
        << invalid << decoded << true << thankYou;
    QTest::newRow("a UTF-8 name") << "prog\xC3\xA9"_ba << decoded << true << u"Tip: RIGHT"_s;
    // The reverse case: U+FFFD is truly part of this name, so its mere presence must not make the
    // program give up its own tips.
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
        // Runs also when a check below returns early, and before parent is destroyed, as it was
        // declared after it. The files go first because rmdir takes only empty folders; unlinking
        // one that was never written just fails.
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
    // A real copy, so that the running program's own folder is the one under test.
    writeFile(own + "/reveal_once", programBytes, 0700);
    writeFile(own + "/tips.txt", "RIGHT\n", 0600);
    if (programBeside)
        writeFile(beside + "/reveal_once", programBytes, 0700);
    writeFile(beside + "/tips.txt", "WRONG, beside\n", 0600);
    // This one would be shown if the program fell back to a relative path, since the parent is its
    // working directory.
    writeFile(QFile::encodeName(parent.filePath(u"tips.txt"_s)), "WRONG, current\n", 0600);

    QProcess reveal;
    reveal.setWorkingDirectory(parent.path());
    // QProcess takes its program and arguments as QString, which cannot carry the invalid name, so
    // the shell rebuilds it. With exec the program replaces the shell, and the exit code and
    // status read below are its own.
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

// Guiless, as the test itself opens no window: it must run where there is no display, and only the
// programs it starts deal with one.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
