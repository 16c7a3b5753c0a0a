// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class mainForm;

// The program from start to end: answers --help and --version, connects to the
// display, shows the window and runs until it is closed; gives the exit status.
// whenBuilt, if given, is called with the window before it is shown; the start-up
// benchmark uses it to end the run after the first paint.
int runProgram(int argc, char *argv[], const std::function<void(mainForm &)> &whenBuilt = {});
