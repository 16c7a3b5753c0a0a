// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// When the user's session ends (log-off, shutdown), the session manager asks every
// program to finish, and waits for each. The window then closes at once, and no message
// box is shown while the session manager asks (nobody could answer it, and the log-off
// would wait for it), so the program ends without holding the session up.
void closeWithTheSession(QWidget *window);
