#include "Clock.h"
#include "ProductIdentity.h"
#include "ProgramFolder.h"
#include "UnitRandom.h"
#include "mainForm.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    applyProductIdentity();

    UnitRandom random;
    mainForm window({random, secondsSinceMidnight, programFolder()});
    window.show();
    return app.exec();
}
