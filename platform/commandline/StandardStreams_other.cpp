// SPDX-License-Identifier: GPL-3.0-or-later

#include "StandardStreams.h"

// A Windows program with a window is started without standard streams as a rule, and
// its system hands out no small numbers for files; a page has no descriptors at all.
ClosedStreams openClosedStandardStreams()
{
    return {};
}

// Windows writes the system's code page, and a page writes UTF-8.
QByteArray inTerminalEncoding(const QString &text)
{
    return text.toLocal8Bit();
}
