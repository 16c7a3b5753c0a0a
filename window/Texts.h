// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The fixed texts that frame each run, in the user's language where it has a translation.

// Two lines: the product and its version, then the copyright line; joined by CR LF.
QString infoText();

// The donation message shown on closing.
QString farewellText();

// What the program is, for --help.
QString programDescription();
