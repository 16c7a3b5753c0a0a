// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The window is drawn in Arial. Where Arial is not the system's own, it is drawn in
// Liberation Sans, which has Arial's metrics, so that every caption fits the same way on
// any machine, whatever fonts it has:
// - on Windows, Arial is the system's;
// - on Linux, the system's Liberation Sans (or Arial) where fontconfig lists it, and
//   otherwise the faces the window uses, read from the folder where the Debian package
//   fonts-liberation2 keeps them; where even those are missing, one line on standard
//   error says so, and the window is drawn in the system's fonts;
// - in a browser, which lends a page no fonts, the program's own copy, from its resources.
// Call it once the application exists.
void useWindowFonts();

// Linux and the browser: the window's faces read from <fontFolder> unless the system
// lists Arial or Liberation Sans; gives how many were added.
int addMissingWindowFonts(const QString &fontFolder);
