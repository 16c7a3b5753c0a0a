# SPDX-License-Identifier: GPL-3.0-or-later

# 64-bit big-endian IBM Z Linux: Debian's s390x, the big-endian one of Debian's release
# architectures.
set(ZORVANTILE_CROSS_TRIPLET s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ZORVANTILE_CROSS_QEMU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
