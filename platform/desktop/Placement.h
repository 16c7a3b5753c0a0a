// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Centres a window, frame and title bar included, on the available area of its screen
// (see framePlace).
// Before the window is first shown its frame is not known yet, so it is centred by its
// client area at once and, on X11, moved once more when the window manager has put its
// frame around it. Where the platform places windows itself (Wayland), neither move has
// any effect.
void centreOnScreen(QWidget *window);

// Where a frame of that size goes in the area: centred. A frame taller than the area has
// its top, the title bar, at the area's top; one wider than it has its right edge, where
// the close button is, at the area's right, so that the window can still be moved and
// closed.
QPoint framePlace(QSize frame, const QRect &area);
