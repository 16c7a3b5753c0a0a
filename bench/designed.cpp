// SPDX-License-Identifier: GPL-3.0-or-later

// The second yardstick for start-up: the program's window as designed, its controls,
// texts and fonts, with none of the program behind it (no card, tips, translations,
// screen reader or pictures), painted once. Against the bare window it shows what Qt
// itself spends on this window's content; against the program, what the program adds.

#include "PaintOnce.h"
#include "ui_mainForm.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QWidget window;
    Ui::mainForm form;
    form.setupUi(&window);
    // As a card first shows: the answer not yet there.
    form.result->setText(QString());
    form.binaryResult->setText(QString());
    form.decimalResult->setText(QString());
    PaintOnce paintOnce(&window);
    window.show();
    return app.exec();
}
