// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// A modal message box with the text, an OK button alone (also the default), no icon,
// and the application's display name as its title. Returns once it is dismissed, or at
// once, showing nothing, while the user's session is ending.
void showMessage(QWidget *parent, const QString &text);

// Where the program cannot say goodbye as it ends (in a browser, which closes a page
// without asking it), the farewell is offered from the start instead, in the page. On
// the desktop this does nothing: the window shows the farewell as it closes.
void offerFarewell(const QString &text);
