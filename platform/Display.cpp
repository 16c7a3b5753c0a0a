#include "Display.h"

#include <cstdio>
#include <cstdlib>

namespace {

void noDisplayHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            std::fputs("zorvantile: no display to open: DISPLAY is not set\n", stderr);
        else
            std::fprintf(stderr, "zorvantile: cannot open the display \"%s\" named by DISPLAY\n",
                         display.constData());
        std::_Exit(1); // the half-made application is not to be torn down
    }
    // The platform plugin's own complaints lead up to the fatal message above.
    if (QByteArrayView(context.category).startsWith("qt.qpa"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

std::unique_ptr<QApplication> connectToDisplay(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(noDisplayHandler);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}
