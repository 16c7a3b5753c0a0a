// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Ends the program once the watched window has painted for the first time, so that a
// run measures start-up up to a window on screen.
class PaintOnce : public QObject
{
public:
    explicit PaintOnce(QWidget *watched)
        : window(watched)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted && target->isWidgetType()
            && static_cast<QWidget *>(target)->window() == window) {
            painted = true;
            // Queued, so that the whole window finishes this paint first. exit(), not
            // quit(): quit() would close the window, and closing says goodbye.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget *window;
    bool painted = false;
};
