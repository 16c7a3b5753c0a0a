// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Which of the standard streams the program was started without.
struct ClosedStreams
{
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens each of the descriptors 0, 1 and 2 that is closed on the null device, before
// anything else can be given its number: the display's connection would otherwise take
// number 2, and every warning would be written into it. Call it first. Gives which were
// closed, so that an answer written to a stream that the user closed is still reported
// as not written.
ClosedStreams openClosedStandardStreams();

// The text in the character set that the user's terminal shows, the one of the locale
// that the environment names (LC_ALL, LC_CTYPE, LANG); a character the set lacks is given
// by its likeness ("'" for "’") or as "?".
QByteArray inTerminalEncoding(const QString &text);
