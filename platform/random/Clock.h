// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Seconds since local midnight, with the fraction of the current second.
float secondsSinceMidnight();
