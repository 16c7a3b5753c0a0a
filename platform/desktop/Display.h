// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

class QtCommandLine;

// The application, connected to the display. When no display can be opened, Qt would
// abort with advice to reinstall; instead this says what failed and ends the program
// with exit status 1: the display that could not be opened and whether -display or
// DISPLAY named it, or else the platform that Qt could not start, named by -platform or
// QT_QPA_PLATFORM, followed by Qt's own reasons, each on a line of its own after "Qt: ".
// A display scale below 1 (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) is raised to 1 first,
// with a line on standard error: Qt would draw the window's content cut. The command
// line is argc and argv as Qt takes them, read once by the caller.
std::unique_ptr<QApplication> connectToDisplay(int &argc, char **argv,
                                               const QtCommandLine &commandLine);
