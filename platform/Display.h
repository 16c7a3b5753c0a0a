#pragma once

#include <QApplication>

#include <memory>

// The application, connected to the display. When no display can be opened, Qt would
// abort with advice to reinstall; instead this says so in one line that names the
// variable to set, and ends the program with exit status 1.
std::unique_ptr<QApplication> connectToDisplay(int &argc, char **argv);
