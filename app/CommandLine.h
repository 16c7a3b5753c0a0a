#pragma once

#include <optional>

// --help and --version print their answer and end the program without a window; the
// exit status is then given. Anything else is left to Qt, which takes its own options
// (-platform, -style, ...) and ignores the rest.
std::optional<int> answerCommandLine(int argc, char *argv[]);
