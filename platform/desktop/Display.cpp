// SPDX-License-Identifier: GPL-3.0-or-later

#include "Display.h"

#include "Fonts.h"
#include "QtCommandLine.h"
#include "ScaleFactors.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// What the report needs to name what failed. A message handler is a plain
// function, so it finds this here; it is set only while the application is being made.
struct Connection
{
    QByteArray platform; // as asked for; empty for Qt's own choice
    QByteArray platformSource;
    QByteArray display;
    QByteArray displaySource;
    QStringList qtReasons; // what Qt's platform code said on the way
    bool displayRefused = false; // the X11 platform could not connect to its display
};

Connection *connection = nullptr;

// The value of Qt's option, or else of the environment variable, and which one it was.
std::pair<QByteArray, QByteArray> fromOptionOrVariable(const QtCommandLine &commandLine,
                                                       const char *option, const char *variable)
{
    if (std::optional<QByteArray> value = commandLine.value(option))
        return {*value, '-' + QByteArray(option)};
    return {qgetenv(variable), QByteArray(variable)};
}

[[noreturn]] void reportAndEnd(const char *failure, const QString &fatalMessage)
{
    const Connection &failed = *connection;
    if (failed.displayRefused) {
        if (failed.display.isEmpty() && failed.displaySource == "DISPLAY")
            std::fputs("zorvantile: no display to open: DISPLAY is not set\n", stderr);
        else
            std::fprintf(stderr, "zorvantile: cannot open the display \"%s\" named by %s\n",
                         failed.display.constData(), failed.displaySource.constData());
    } else {
        if (failed.platform.isEmpty())
            std::fprintf(stderr, "zorvantile: Qt's own choice of platform %s\n", failure);
        else
            std::fprintf(stderr, "zorvantile: the platform \"%s\" named by %s %s\n",
                         failed.platform.constData(), failed.platformSource.constData(), failure);
        // Qt's reasons, and its last word without the advice to reinstall, which does
        // not apply: the program is whole, the platform cannot start here.
        QStringList reasons = failed.qtReasons;
        for (const QString &line : fatalMessage.split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(u"This application failed to start because no Qt platform"))
                reasons << line;
        }
        for (const QString &reason : reasons)
            std::fprintf(stderr, "Qt: %s\n", qPrintable(reason));
    }
    std::_Exit(1); // the half-made application is not to be torn down
}

void connectingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        reportAndEnd("cannot start", message);
    // The platform code's complaints lead up to the fatal message: kept for it.
    const QByteArrayView category(context.category);
    if (category.startsWith("qt.qpa")) {
        if (type != QtDebugMsg)
            connection->qtReasons << message;
        if (category == "qt.qpa.xcb" && message.startsWith(u"could not connect to display"))
            connection->displayRefused = true;
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A scale below 1, which Qt would draw cut, is raised to 1, and the user is told.
void keepScaleAtLeastOne()
{
    for (const char *variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        const QByteArray factors = qgetenv(variable);
        const QByteArray kept = factorsAtLeastOne(factors);
        if (kept == factors)
            continue;
        std::fprintf(stderr,
                     "zorvantile: %s=%s asks for a scale below 1, at which Qt draws the "
                     "window cut; using %s\n",
                     variable, factors.constData(), kept.constData());
        qputenv(variable, kept);
    }
}

} // namespace

std::unique_ptr<QApplication> connectToDisplay(int &argc, char **argv,
                                               const QtCommandLine &commandLine)
{
    Connection attempt;
    std::tie(attempt.platform, attempt.platformSource)
        = fromOptionOrVariable(commandLine, "platform", "QT_QPA_PLATFORM");
    std::tie(attempt.display, attempt.displaySource)
        = fromOptionOrVariable(commandLine, "display", "DISPLAY");
    connection = &attempt;
    keepScaleAtLeastOne();
    const QtMessageHandler previous = qInstallMessageHandler(connectingHandler);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Some platforms start without a screen (the framebuffer's, without a framebuffer);
    // the window would abort.
    if (!QGuiApplication::primaryScreen())
        reportAndEnd("has no screen", QString());
    qInstallMessageHandler(previous);
    connection = nullptr;
    useWindowFonts();
    return application;
}
