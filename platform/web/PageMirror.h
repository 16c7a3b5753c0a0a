// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// The window's controls, mirrored in the page's markup for screen readers: a browser
// sees the window as one canvas and Qt gives it no accessibility. Each button, text and
// picture the window offers to assistive technology becomes an element of the page, in
// reading order and at the control's place over the canvas, with its name and
// description; a screen reader's press on a button presses the control, and the page
// marks the control that has the window's keyboard focus. (mirror.js writes the markup.)
class PageMirror : public QObject
{
public:
    explicit PageMirror(QObject *window);

    // Brings the page's copy up to date with the window; also done when the window is
    // shown and when the focus moves.
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *window;
};
