// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

void showMessage(QWidget *parent, const QString &text)
{
    if (qApp->isSavingSession())
        return; // the session is ending: see SessionEnd.h
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void offerFarewell(const QString &) { }
