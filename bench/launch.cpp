// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up benchmark: the program's own start-up, ended once the window has painted.

#include "PaintOnce.h"
#include "Program.h"
#include "mainForm.h"

int main(int argc, char *argv[])
{
    std::unique_ptr<PaintOnce> paintOnce;
    return runProgram(argc, argv,
                      [&](mainForm &window) { paintOnce = std::make_unique<PaintOnce>(&window); });
}
