#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, cross-built with Debian's MinGW-w64 against Qt for Windows built
# from Debian's own Qt source (tools/windows-qt.sh), packed as a zip and an installer,
# and tested under Wine on a private X server.
#   tools/windows.sh test  build and test under Wine if Qt for Windows is built, else
#                          say why in one line and exit 77 (skipped); the ctest test
#                          windows of the ordinary build runs this
#   tools/windows.sh all   install what is missing and build Qt for Windows first
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tests/x_session.sh

mode=${1:-}
packages=(
    g++-mingw-w64-x86-64-posix ninja-build dpkg-dev perl # Qt for Windows
    qt6-l10n-tools qt6-translations-l10n # the translations, made and deployed
    wine64 wine nsis zip unzip osslsigncode openssl python3 python3-pefile # the program, its packages, their checks
    xvfb xauth openbox xdotool x11-utils imagemagick fonts-liberation2 # their X session
)
qt=$(tools/windows-qt.sh --where)
if [[ $mode == all ]]; then
    require_packages --no-recommends "${packages[@]}"
    tools/windows-qt.sh >&2
elif [[ ! -f $qt/.complete ]]; then
    echo "SKIP: the Windows program, its packages and their tests under Wine: Qt for" \
        "Windows is not built; tools/dev.sh windows builds it once (about an hour on two cores)."
    exit 77
elif absent=$(missing_packages "${packages[@]}") && [[ -n $absent ]]; then
    echo "SKIP: the Windows program: not installed: ${absent//$'\n'/ };" \
        "tools/dev.sh windows installs them"
    exit 77
fi

version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt | head -1)
build='build-windows'
stage=$build/stage
mkdir -p build
zip=$PWD/build/zorvantile-$version-windows-x64.zip
setup=$PWD/build/zorvantile-$version-setup.exe

# Wine finds the Qt and MinGW runtime libraries through WINEPATH, in a prefix of our own.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    # Wine has no Arial; Liberation Sans has its metrics, as on Linux.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
        >/dev/null 2>&1
    wineserver --wait
fi
# Only once the prefix exists: before, winepath prints nothing (and set -e sees that
# only in a plain assignment).
qt_bin=$(winepath -w "$qt/bin" 2>/dev/null)
qt_plugins=$(winepath -w "$qt/plugins" 2>/dev/null)
gcc_runtime=$(winepath -w "$runtime" 2>/dev/null)
mingw_runtime=$(winepath -w /usr/x86_64-w64-mingw32/lib 2>/dev/null)
export WINEPATH="$qt_bin;$gcc_runtime;$mingw_runtime" QT_PLUGIN_PATH=$qt_plugins

start=$(date +%s)
"$qt/bin/qt-cmake" -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DZORVANTILE_WERROR="${CI:+ON}" >/dev/null
cmake --build $build --parallel "$(nproc)"
echo "Windows program built in $(($(date +%s) - start)) s"
rm -rf "$stage"
cmake --install $build --prefix "$stage" --strip >/dev/null
# Qt and the runtime come with their symbols; the program needs none of them.
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Signed, when a code-signing certificate is given (tools/sign-windows.sh says how): the
# program here, the uninstaller and the installer as makensis writes them.
signing=()
if [[ -n ${ZORVANTILE_SIGN_PKCS12:-} ]]; then
    tools/sign-windows.sh "$stage/Zorvantile.exe"
    signing=(-DSIGN="$PWD/tools/sign-windows.sh")
fi

rm -f "$zip" "$setup"
(cd "$stage" && zip -qr "$zip" .)
# $INSTDIR is the uninstaller's own variable, for NSIS to expand.
# shellcheck disable=SC2016
find "$stage" -type f ! -name tips.txt -printf 'Delete "$INSTDIR\\%P"\n' \
    | sed 's|/|\\|g' >$build/uninstall-list.nsh
# shellcheck disable=SC2016
find "$stage" -mindepth 1 -type d -printf 'RMDir "$INSTDIR\\%P"\n' | sort -r \
    | sed 's|/|\\|g' >$build/uninstall-folders.nsh
makensis -V2 "${signing[@]}" -DSTAGE="$PWD/$stage" -DUNINSTALL_LIST="$PWD/$build/uninstall-list.nsh" \
    -DUNINSTALL_FOLDERS="$PWD/$build/uninstall-folders.nsh" -DOUT="$PWD/$build/Uninstall.exe" \
    $build/uninstaller.nsi
makensis -V2 "${signing[@]}" -DSTAGE="$PWD/$stage" -DUNINSTALLER="$PWD/$build/Uninstall.exe" \
    -DOUT="$setup" $build/installer.nsi
unset ZORVANTILE_SIGN_PASSWORD # nothing after this needs it
echo "Made $(basename "$zip") ($(stat -c %s "$zip") bytes) and $(basename "$setup") ($(stat -c %s "$setup") bytes)"

# The portable test suites, under Wine, on Qt's offscreen platform, and the resources
# read back from the built program. Wine itself needs an X server for any
# window, even the hidden one of Qt's event loop, and a wineserver left from another
# display would not serve this one. (The look needs the fonts of the windows platform:
# the real program's screenshot below checks it.)
wineserver -k 2>/dev/null || true
run_on_x_server ctest --test-dir $build --output-on-failure -L portable -LE fonts
run_on_x_server ctest --test-dir $build --output-on-failure -R '^windows_resources$'
# The program itself on an X server; the installer and the uninstaller.
tests/windows_program.sh "$stage"
tests/windows_installer.sh "$PWD/$build" "$stage" "$setup" "$zip"
# What a Windows screen reader is handed, recorded at UI Automation's own interface.
tests/windows_screen_reader.sh "$stage" "$build/tests/windows/uiautomationcore.dll" \
    "$build/tests/windows/uia_client.exe"
