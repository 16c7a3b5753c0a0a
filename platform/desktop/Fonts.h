// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window is drawn in Arial. Where Arial is not the system's own, the window's fonts
// are Liberation Sans, which has Arial's metrics, built into the program in the faces
// the window uses, so that every caption fits the same way on any machine, whatever
// fonts it has. Call it once the application exists.
void useWindowFonts();
