# SPDX-License-Identifier: GPL-3.0-or-later

# 64-bit ARM Linux: Debian's arm64, as on a Raspberry Pi with the 64-bit Raspberry Pi OS.
set(ZORVANTILE_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZORVANTILE_CROSS_QEMU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
