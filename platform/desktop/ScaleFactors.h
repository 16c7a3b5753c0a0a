// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Qt cannot draw widgets at a scale below 1: the window shrinks, but its content is drawn
// at full size and cut. Gives a value of QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS ("2",
// "1.5;2", "DP-1=0.75;HDMI-1=2") with each factor below 1 raised to 1, the rest as it
// is; what is no number above 0 is left for Qt to refuse.
QByteArray factorsAtLeastOne(QByteArrayView factors);
