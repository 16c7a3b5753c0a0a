// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "Announcer.h"
#include "Clock.h"
#include "CommandLine.h"
#include "Display.h"
#include "MessageBox.h"
#include "ProductIdentity.h"
#include "ProgramFolder.h"
#include "QtCommandLine.h"
#include "StandardStreams.h"
#include "Texts.h"
#include "Translations.h"
#include "UnitRandom.h"
#include "mainForm.h"

int runProgram(int argc, char *argv[], const std::function<void(mainForm &)> &whenBuilt)
{
    const ClosedStreams closed = openClosedStandardStreams();
    applyProductIdentity();
    const QtCommandLine commandLine(argc, argv);
    if (const std::optional<int> status = answerCommandLine(commandLine, argc, argv, closed.output))
        return *status;

    // Fractional display scales are used as they are, so 125 % is 125 %, not 100 %.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    const std::unique_ptr<QApplication> application = connectToDisplay(argc, argv, commandLine);
    withholdBrokenTextChangeEvents();
    const Translations translations;
    announceInLanguage(translations.language());

    UnitRandom random;
    mainForm window({random, secondsSinceMidnight, programFolder()});
    offerFarewell(farewellText());
    if (whenBuilt)
        whenBuilt(window);
    window.show();
    return application->exec();
}
