#include "CommandLine.h"

#include "ProductInfo.h"
#include "Texts.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    if (argc < 2)
        return std::nullopt; // the usual start costs nothing here

    // Only for the parser's sake: the real application needs a display.
    QCoreApplication arguments(argc, argv);
    const Translations translations;
    QCommandLineParser parser;
    parser.setApplicationDescription(programDescription());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(arguments.arguments());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", ProductInfo::name, ProductInfo::version);
        return 0;
    }
    return std::nullopt;
}
