// Start-up benchmark: the program's window, shown with its first card, painted once.

#include "Clock.h"
#include "PaintOnce.h"
#include "ProductIdentity.h"
#include "ProgramFolder.h"
#include "UnitRandom.h"
#include "mainForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    applyProductIdentity();
    UnitRandom random;
    mainForm window({random, secondsSinceMidnight, programFolder()});
    PaintOnce paintOnce(&window);
    window.show();
    return app.exec();
}
