// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "ProductInfo.h"
#include "QtCommandLine.h"
#include "StandardStreams.h"
#include "Texts.h"
#include "Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

enum class Question { None, Help, Version };

// Only the exact words: the bundles of single letters that QCommandLineParser reads by
// default are how Qt's -reverse once read as -r -e -v, the version.
Question questionAsked(const QByteArrayList &arguments)
{
    Question asked = Question::None;
    for (const QByteArray &argument : arguments) {
        if (argument == "--")
            break; // what follows is no option
        if (argument == "-h" || argument == "--help")
            return Question::Help;
#ifdef Q_OS_WIN
        if (argument == "-?")
            return Question::Help;
#endif
        if (argument == "-v" || argument == "--version")
            asked = Question::Version;
    }
    return asked;
}

QByteArray helpText(int argc, char *argv[])
{
    // For the program's name in the usage line.
    const QCoreApplication arguments(argc, argv);
    const Translations translations;
    QCommandLineParser parser;
    parser.setApplicationDescription(programDescription());
    QStringList helpNames {QStringLiteral("h"), QStringLiteral("help")};
#ifdef Q_OS_WIN
    helpNames.prepend(QStringLiteral("?"));
#endif
    parser.addOption(QCommandLineOption(
        helpNames,
        //: --help's line for itself. Qt's own translations leave it English in some
        //: languages, so the program carries it; where Qt has it, use Qt's words.
        QCoreApplication::translate("CommandLine", "Displays help on commandline options.")));
    parser.addVersionOption();
    return inTerminalEncoding(parser.helpText());
}

bool writeAll(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout)
        == std::size_t(bytes.size())
        && std::fflush(stdout) == 0;
}

// The answer on standard output; false, with the reason on standard error, when not all
// of it could be written (a full disk, a closed pipe, a closed stream).
bool print(const QByteArray &answer, bool outputClosed)
{
    // A closed standard output is open on the null device by now, which takes anything.
    if (outputClosed)
        errno = EBADF;
    else if (writeAll(answer))
        return true;
    std::fprintf(stderr, "zorvantile: cannot write the answer: %s\n", std::strerror(errno));
    return false;
}

} // namespace

std::optional<int> answerCommandLine(const QtCommandLine &commandLine, int argc, char *argv[],
                                     bool outputClosed)
{
    switch (questionAsked(commandLine.leftToProgram())) {
    case Question::None:
        return std::nullopt;
    case Question::Help:
        return print(helpText(argc, argv), outputClosed) ? 0 : 1;
    case Question::Version:
        return print(QByteArray(ProductInfo::name) + ' ' + ProductInfo::version + '\n',
                     outputClosed)
            ? 0
            : 1;
    }
    return std::nullopt;
}
