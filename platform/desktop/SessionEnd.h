// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// When the user's session ends (log-off, shutdown), the session manager asks every program
// to commit its data, and then ends them itself; Qt's documentation says a program must
// not quit while it is asked. From that question on the program asks the user nothing: a
// message box would hold the log-off up, and nobody would be there to answer it.
class SessionEnd : public QObject
{
public:
    SessionEnd();

    bool hasBegun() const { return begun; }

private:
    void begin();

    bool begun = false;
};
