# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for another Debian architecture with Debian's cross compilers, against
# that architecture's libraries installed beside the build machine's own (Debian's
# multiarch: dpkg --add-architecture). The including toolchain file names the GNU triplet
# (ZORVANTILE_CROSS_TRIPLET), CMake's processor and QEMU's name for it. The compiler's
# library architecture leads CMake to that architecture's Qt packages; Qt's build tools
# (moc, rcc, uic) are the build machine's. The project's own build helpers and the tests
# are programs of that architecture, run under QEMU.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${ZORVANTILE_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZORVANTILE_CROSS_TRIPLET}-g++)
set(PKG_CONFIG_EXECUTABLE ${ZORVANTILE_CROSS_TRIPLET}-pkg-config)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-${ZORVANTILE_CROSS_QEMU}-static)
