// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names the application to Qt: its title (used by message boxes), version and
// desktop entry.
void applyProductIdentity();
