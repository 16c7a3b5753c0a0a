// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

// Arial is a font of every Windows.
void useWindowFonts() { }
