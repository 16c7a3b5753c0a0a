// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

class QtCommandLine;

// -h or --help, and -v or --version, print their answer and end the program without a
// window; the exit status is then given: 0, or 1 when the answer could not be written,
// as when the program was started with its standard output closed (outputClosed).
// They count only where Qt leaves them to the program (see QtCommandLine), and not after
// "--". Everything else, Qt's own options above all (-platform, -style, -reverse, ...),
// is left to QApplication as it stands.
std::optional<int> answerCommandLine(const QtCommandLine &commandLine, int argc, char *argv[],
                                     bool outputClosed);
