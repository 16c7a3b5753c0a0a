#pragma once

class QWidget;

// Centres a window, frame and title bar included, on the available area of its screen.
// Before the window is first shown its frame is not known yet, so it is centred by its
// client area at once and, on X11, moved once more when the window manager has put its
// frame around it. Where the platform places windows itself (Wayland), neither move has
// any effect.
void centreOnScreen(QWidget *window);
