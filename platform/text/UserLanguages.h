// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The user's languages, most wanted first, as QLocale::uiLanguages() names them: on the
// desktop those of the system's locale and LANGUAGE; in a browser, the whole list the
// learner set in it (Qt takes only the first).
QStringList userLanguages();
