// SPDX-License-Identifier: GPL-3.0-or-later

#include "Placement.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

void centreFrame(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->move(framePlace(window->frameGeometry().size(), screen->availableGeometry()));
}

// Waits for the frame to appear around the shown window, centres the whole, and goes.
class FrameWatcher : public QObject
{
public:
    explicit FrameWatcher(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize)
            && window->isVisible() && window->frameGeometry() != window->geometry()) {
            window->removeEventFilter(this);
            centreFrame(window);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void centreOnScreen(QWidget *window)
{
    centreFrame(window);
    new FrameWatcher(window);
}

QPoint framePlace(QSize frame, const QRect &area)
{
    QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame, area);
    if (place.top() < area.top())
        place.moveTop(area.top());
    if (place.left() < area.left())
        place.moveRight(area.right());
    return place.topLeft();
}
