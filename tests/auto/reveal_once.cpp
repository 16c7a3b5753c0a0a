// SPDX-License-Identifier: GPL-3.0-or-later

// The program as it starts, with one reveal: once the window is shown, clicks the answer
// button, prints the tip that it brought in UTF-8, and ends without a farewell. For the
// tests that start the program from folders of their own.

#include "Program.h"
#include "mainForm.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    return runProgram(argc, argv, [](mainForm &window) {
        QTimer::singleShot(0, &window, [&window] {
            window.findChild<QAbstractButton *>(QStringLiteral("result"))->click();
            const QString tip = window.findChild<QLabel *>(QStringLiteral("tip"))->text();
            std::puts(tip.toUtf8().constData());
            // exit(), not quit(): quit() would close the window, and closing says goodbye.
            QCoreApplication::exit(0);
        });
    });
}
