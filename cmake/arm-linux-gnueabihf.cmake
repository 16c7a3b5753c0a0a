# SPDX-License-Identifier: GPL-3.0-or-later

# 32-bit ARM Linux with hardware floating point: Debian's armhf, as on a Raspberry Pi with
# the 32-bit Raspberry Pi OS.
set(ZORVANTILE_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(ZORVANTILE_CROSS_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
