#include "Clock.h"
#include "ProductIdentity.h"
#include "ProgramFolder.h"
#include "UnitRandom.h"
#include "mainForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Fractional display scales are used as they are, so 125 % is 125 %, not 100 %.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    applyProductIdentity();

    UnitRandom random;
    mainForm window({random, secondsSinceMidnight, programFolder()});
    window.show();
    return app.exec();
}
