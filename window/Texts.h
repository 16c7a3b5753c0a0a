#pragma once

#include <QString>

// The fixed texts that frame each run.

// Two lines: the product and its version, then the copyright line; joined by CR LF.
QString infoText();

// The donation message shown on closing.
QString farewellText();
