#pragma once

// Seconds since local midnight, with the fraction of the current second.
float secondsSinceMidnight();
