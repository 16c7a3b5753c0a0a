#include "Fonts.h"

// Arial is a font of every Windows.
void useWindowFonts() { }
