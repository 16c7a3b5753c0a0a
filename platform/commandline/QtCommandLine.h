// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <optional>
#include <utility>
#include <vector>

// The command line as QApplication takes it, read without making one (which needs a
// display): Qt's own options, with one dash or two, each with the value it takes, and
// the arguments that Qt leaves to the program. Qt reads its options in passes, the
// platform's first (with those of the X11 platform, except on Windows), then
// QCoreApplication's, QGuiApplication's and QApplication's own; each pass takes its
// options and their values out before the next one looks. An option that takes a value
// takes the next argument, whatever it is: in "-qwindowtitle --help" Qt takes --help as
// the window's title.
class QtCommandLine
{
public:
    // The arguments after the program's name, as the system gave them.
    explicit QtCommandLine(QByteArrayList arguments);
    QtCommandLine(int argc, char **argv);

    // What Qt leaves to the program, in order.
    const QByteArrayList &leftToProgram() const { return left; }

    // The value that Qt takes for the option named without its dashes ("platform"): the
    // last one given, nothing when none is.
    std::optional<QByteArray> value(QByteArrayView option) const;

private:
    QByteArrayList left;
    std::vector<std::pair<QByteArray, QByteArray>> values; // option name, value
};
