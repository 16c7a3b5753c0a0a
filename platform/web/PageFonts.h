// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The page carries Chinese, Japanese and Korean letters only as far as its shipped texts
// use them: for the learner's language, a face of Noto Sans CJK cut down to the letters of
// its translation and tips. A site's own tips may hold others. So every text the window
// shows is looked at here; the first time it holds such a letter that no font of the
// page can draw, the whole face for that letter's script is fetched from the page's
// fonts/ folder (fonts.js), and the window is drawn anew with it: never a blank gap.

// Adds the cut-down face of the language, where the page has one.
void usePageLanguageFont(const QString &language);

// Fetches the face that draws the text's letters, where the page's fonts lack any.
void drawEveryLetterOf(const QString &text);
