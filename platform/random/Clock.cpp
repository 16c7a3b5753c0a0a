// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"

#include <QTime>

// Turns whole milliseconds into seconds, 1500 giving 1.5; from 65536 s on, a float steps by 1/128
// s.
float secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}
