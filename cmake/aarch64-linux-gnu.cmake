# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit ARM Linux (Debian's arm64, as on a Raspberry Pi) with
# Debian's cross compilers, against the arm64 libraries installed beside the build
# machine's own (Debian's multiarch: dpkg --add-architecture arm64). The compiler's
# library architecture leads CMake to Qt's arm64 packages; Qt's build tools (moc, rcc,
# uic) are the build machine's. The project's own build helpers and the tests are
# arm64 programs, run under QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static)
