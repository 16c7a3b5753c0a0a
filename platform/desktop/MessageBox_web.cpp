// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include "WebPage.h"

// A page has no modal box that waits for its reader, and one that the browser shows as
// the page closes cannot carry the program's words: the message goes into the page.

void showMessage(QWidget *, const QString &text)
{
    showFarewellInPage(text);
}

void offerFarewell(const QString &text)
{
    showFarewellInPage(text);
}
