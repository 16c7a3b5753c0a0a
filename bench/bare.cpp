// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: a bare Qt Widgets window of the same size with one
// 72-point bold Arial label, painted once.

#include "PaintOnce.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(472, 365);
    QLabel label(QStringLiteral("A"), &window);
    label.setFont(QFont(QStringLiteral("Arial"), 72, QFont::Bold));
    label.setGeometry(96, 88, 105, 105);
    PaintOnce paintOnce(&window);
    window.show();
    return app.exec();
}
