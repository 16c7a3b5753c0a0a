// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The page that the program runs in, in a browser (web/index.html): what the program
// shows or says through it besides its canvas.

// The page's folder address, without the slash at its end.
QString pageFolder();

// Puts the texts, each a paragraph, into the page's live region, which screen readers
// read out when it changes.
void sayInPage(const QString &text, const QString &moreText);

// Puts the page into the language that the program's translation is named after ("de",
// "pt_BR"; empty for English): its own words, and its markup's language, in which a
// screen reader reads the page and what the program writes into it; and gives the
// program the tips in that language for tips.txt, where the page has them.
void setPageLanguage(const QString &language);

// Shows the farewell in the page, with the web address that it names as a link.
void showFarewellInPage(const QString &text);
