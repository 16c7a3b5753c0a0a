#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer and what it installs, as a school's IT administrator meets them,
# under Wine on a private X server:
# - the zip and the installed folder carry the licences of everything shipped;
# - silent installs for one user and for all users (/CurrentUser, /AllUsers), and /D=,
#   each with its files, Start-menu entry and Apps entry in the right place;
# - a reinstall keeps a tips.txt the user changed and puts the new tips beside it,
#   and replaces one the user left alone;
# - the tips come in the language of the user's Windows, or the one chosen at the last
#   install;
# - with the program running, neither the installer nor the uninstaller changes
#   anything, and both say so with exit code 3;
# - the uninstaller can be waited for: when it returns, all but itself is gone, and it
#   follows a moment later; a changed tips.txt stays;
# - at the end of the user's session the program ends without holding it up;
# - with a code-signing certificate (a throw-away one, made here), the program, the
#   uninstaller and the installer are signed, and the signatures verify.
#   windows_installer.sh <run-under-wine> <build-folder> <installed-folder> <setup.exe> <zip>
#                        <product name> <application id> <web address> <signing script>
#                        <resource reader>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
if [[ ${1:-} != --inside ]]; then
    skip_unless_installed wine xdotool openssl osslsigncode makensis unzip localedef
    run_on_x_server "$0" --inside "$@"
    exit
fi
eval "$("$2" --environment)"
build=$(realpath "$3")
stage=$(realpath "$4")
setup=$(realpath "$5")
zip=$(realpath "$6")
name=$7 app_id=$8 address=$9
sign_script=$(realpath "${10}")
read_resources=$(realpath "${11}")
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
unset QT_PLUGIN_PATH QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 # an English Windows, whatever this machine speaks
wineserver -k 2>/dev/null || true # one left from another X server would not serve this one
# A copy of the prefix, so that every run starts with nothing installed, whatever an
# earlier one left.
cp -a "$WINEPREFIX" "$work/prefix"
export WINEPREFIX=$work/prefix
start_window_manager

# 1. The licences, in the zip and so in every installed folder.
licences=(licenses/README.txt licenses/Qt/LGPL-3.0-only.txt licenses/Qt/GPL-3.0-only.txt
          licenses/Qt/copyright.txt licenses/GPL-3.0.txt licenses/GCC/copyright.txt
          licenses/MinGW-w64/copyright.txt)
listing=$(unzip -Z1 "$zip")
for file in "${licences[@]}"; do
    grep -qx "$file" <<<"$listing" || fail "the zip has no $file"
done
grep -q "GCC RUNTIME LIBRARY EXCEPTION" "$stage/licenses/GCC/copyright.txt" \
    || fail "the GCC runtime's exception is missing"
grep -q "winpthreads" "$stage/licenses/MinGW-w64/copyright.txt" || fail "no winpthreads licence"
grep -q "qt6-base, version" "$stage/licenses/README.txt" || fail "the licence note does not say where Qt's source is"
echo "licences: ${#licences[@]} files in the zip"

user=$(id -un)
key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"
entry() { # <HKCU|HKLM> <value>: the Apps entry's value, or nothing
    wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z]* *//p"
}
install() { # <switch>...: a silent install; its exit code
    local status=0
    wine "$setup" /S "$@" || status=$?
    return $status
}
install_into() { # <Windows folder> <switch>...: as above, with /D=<folder>, which NSIS
    # takes unquoted, spaces and all, as a script's command line gives it
    local folder=$1 status=0
    shift
    wine cmd /c "$(winepath -w "$setup") /S $* /D=$folder" || status=$?
    return $status
}
uninstall() { # <folder>: a silent uninstall, waited for; its exit code
    local status=0
    wine "$1/Uninstall.exe" /S || status=$?
    return $status
}
gone_soon() { # <folder>: the folder goes within ten seconds
    for _ in $(seq 100); do
        [[ -e $1 ]] || return 0
        sleep 0.1
    done
    fail "left behind: $(ls -A "$1")"
}

# The version record's strings that Windows shows for a program, each with a value.
has_version_strings() {
    local strings key
    strings=$("$read_resources" --strings "$1")
    for key in CompanyName LegalCopyright ProductName ProductVersion; do
        grep -q "^$key=." <<<"$strings" || fail "$(basename "$1") has no $key"
    done
}
has_version_strings "$setup"
has_version_strings "$build/Uninstall.exe"

# 2. For one user, then for everyone, then into a folder of the administrator's choice.
mine=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/$name
install /CurrentUser || fail "the per-user install failed ($?)"
[[ -f $mine/Zorvantile.exe && -f $mine/Uninstall.exe && -f $mine/${licences[1]} ]] \
    || fail "the per-user install put nothing in $mine"
[[ -f "$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$name.lnk" ]] \
    || fail "no Start-menu entry for the user"
# shellcheck disable=SC1003 # a Windows path: the backslash ends it, escaping nothing
[[ $(entry HKCU InstallLocation) == 'C:\users\'"$user"'\AppData\Local\Programs\'"$name" ]] \
    || fail "the user's Apps entry names $(entry HKCU InstallLocation)"
uninstall "$mine" || fail "the uninstaller failed ($?)"
# Waited for: all is gone but the uninstaller itself, and then that too.
[[ -z $(entry HKCU DisplayName) ]] || fail "the Apps entry stayed"
[[ ! -e $mine/Zorvantile.exe && ! -e $mine/licenses ]] \
    || fail "the uninstaller returned before it was done: $(ls -A "$mine")"
gone_soon "$mine"
echo "for one user: installed, and removed by an uninstaller that was waited for"

everyone="$WINEPREFIX/drive_c/Program Files/$name"
install /AllUsers || fail "the install for all users failed ($?)"
[[ -f $everyone/Zorvantile.exe ]] || fail "nothing in Program Files"
[[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk" ]] \
    || fail "no Start-menu entry for all users"
# shellcheck disable=SC1003 # a Windows path, as above
[[ $(entry HKLM InstallLocation) == 'C:\Program Files\'"$name" && -z $(entry HKCU DisplayName) ]] \
    || fail "the entry for all users is not in HKLM alone"
uninstall "$everyone" || fail "the uninstaller for all users failed ($?)"
[[ -z $(entry HKLM DisplayName) ]] || fail "the all-users Apps entry stayed"
gone_soon "$everyone"
echo "for all users: installed in Program Files with HKLM and the common Start menu, and removed"

chosen="$WINEPREFIX/drive_c/Schule/Lernen mit Zorvantile"
install_into 'C:\Schule\Lernen mit Zorvantile' /CurrentUser || fail "the install with /D= failed ($?)"
[[ -f $chosen/Zorvantile.exe ]] || fail "/D= did not move the files"
[[ $(entry HKCU InstallLocation) == 'C:\Schule\Lernen mit Zorvantile' \
    && $(entry HKCU DisplayIcon) == 'C:\Schule\Lernen mit Zorvantile\Zorvantile.exe' ]] \
    || fail "the Apps entry does not follow /D="

# 3. The tips: a changed file is the user's; one left alone is replaced.
printf 'My own tip\r\n' >>"$chosen/tips.txt"
install /CurrentUser || fail "the reinstall failed ($?)"
[[ $(tail -1 "$chosen/tips.txt") == $'My own tip\r' ]] || fail "a reinstall lost the user's tips"
cmp -s "$chosen/tips-shipped.txt" "$stage/tips.txt" || fail "the new tips are not beside the user's"
rm "$chosen/tips.txt" "$chosen/tips-shipped.txt"
install /CurrentUser
# As an older version left them: other tips, with the time the installer recorded.
touch -r "$chosen/tips.txt" "$work/installed-time"
printf 'Older tip\r\n' >"$chosen/tips.txt"
touch -r "$work/installed-time" "$chosen/tips.txt"
install /CurrentUser
cmp -s "$chosen/tips.txt" "$stage/tips.txt" || fail "tips the user left alone were not replaced"
[[ ! -e $chosen/tips-shipped.txt ]] || fail "tips the user left alone got new tips beside them"
echo "reinstalls: changed tips kept with the new ones beside them, unchanged tips replaced"

# 4. The tips in the installer's language: offered from the user's Windows at first, then
# as chosen at the last install (the installer's first box shows the same choice, which a
# silent install takes). A language chosen at the last install stays when Windows' changes.
uninstall "$chosen"
gone_soon "$chosen"
mkdir "$work/locale" # a German Windows is Wine in a German locale, made here
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" 2>/dev/null
LOCPATH=$work/locale LC_ALL=de_DE.UTF-8 \
    wine cmd /c "$(winepath -w "$setup") /S /CurrentUser /D=C:\Schule\Lernen mit Zorvantile" \
    || fail "the install on a German Windows failed ($?)"
cmp -s "$chosen/tips.txt" "$stage/tips/de.txt" || fail "a German Windows got other tips than the German"
[[ $(entry HKCU Language) == 1031 ]] || fail "the install kept the language $(entry HKCU Language), not German"
install /CurrentUser
cmp -s "$chosen/tips.txt" "$stage/tips/de.txt" || fail "a reinstall forgot the language chosen"
wine reg add "HKCU\\$key" /v Language /d 1036 /f >/dev/null 2>&1 # French, as if chosen in the box
install /CurrentUser
cmp -s "$chosen/tips.txt" "$stage/tips/fr.txt" || fail "the tips are not in the language chosen (French)"
printf 'Mon astuce\r\n' >>"$chosen/tips.txt"
wine reg add "HKCU\\$key" /v Language /d 1041 /f >/dev/null 2>&1 # Japanese
install /CurrentUser
[[ $(tail -1 "$chosen/tips.txt") == $'Mon astuce\r' ]] || fail "a new language overwrote the user's tips"
cmp -s "$chosen/tips-shipped.txt" "$stage/tips/ja.txt" || fail "the Japanese tips are not beside the user's"
rm "$chosen/tips-shipped.txt" "$chosen/tips.txt"
uninstall "$chosen"
gone_soon "$chosen"
install_into 'C:\Schule\Lernen mit Zorvantile' /CurrentUser
cmp -s "$chosen/tips.txt" "$stage/tips.txt" || fail "after an uninstall the tips are not English again"
echo "tips in the language of Windows (German), then of the last choice (French, Japanese)," \
    "the user's kept"

# 5. While the program runs, nothing is replaced or removed, and the exit code says so.
wine "$chosen/Zorvantile.exe" >/dev/null 2>&1 &
wait_for_window 60 >/dev/null
before=$(find "$chosen" -printf '%p %s %T@\n' | sort)
status=0
install /CurrentUser || status=$?
((status == 3)) || fail "the installer gave exit code $status with the program running"
status=0
uninstall "$chosen" || status=$?
((status == 3)) || fail "the uninstaller gave exit code $status with the program running"
[[ $(find "$chosen" -printf '%p %s %T@\n' | sort) == "$before" && -n $(entry HKCU DisplayName) ]] \
    || fail "something was changed while the program ran"
echo "with the program running: exit code 3 from both, nothing changed"

# 6. The end of the user's session ends the program without a box to answer (a box
# would be a second visible window titled Zorvantile).
(
    while sleep 0.05; do
        if (($(xdotool search --onlyvisible --name '^Zorvantile$' 2>/dev/null | wc -l) > 1)); then
            touch "$work/box-seen"
        fi
    done
) &
watcher=$!
timeout 60 wine wineboot --end-session >/dev/null 2>&1 || true
running() { # whether Zorvantile.exe runs in this test's prefix
    local pid
    for pid in $(pgrep -f 'Zorvantile\.exe'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}
for _ in $(seq 100); do
    running || break
    sleep 0.1
done
! running || fail "the program is still running after the session ended"
kill $watcher
[[ ! -e $work/box-seen ]] || fail "a message box opened as the session ended"
wineserver --wait
echo "the session's end closed the program with no box"

printf 'Kept\r\n' >"$chosen/tips.txt"
uninstall "$chosen" || fail "the uninstaller failed ($?)"
sleep 2
[[ $(ls -A "$chosen") == tips.txt ]] || fail "after uninstalling, not just the changed tips: $(ls -A "$chosen")"
echo "uninstalled, keeping the changed tips alone"

# 7. Signing, with a throw-away certificate made here.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Zorvantile test signing" \
    -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
export ZORVANTILE_SIGN_PASSWORD=$RANDOM$RANDOM$RANDOM
openssl pkcs12 -export -in "$work/cert.pem" -inkey "$work/key.pem" -out "$work/test.p12" \
    -passout env:ZORVANTILE_SIGN_PASSWORD
export ZORVANTILE_SIGN_PKCS12=$work/test.p12
mkdir "$work/signed"
cp -r "$stage" "$work/signed/stage"
"$sign_script" "$work/signed/stage/Zorvantile.exe" "$name" "$address"
sign=(-DSIGN="$sign_script" -DSTAGE="$work/signed/stage")
makensis -V1 "${sign[@]}" -DUNINSTALL_LIST="$build/uninstall-list.nsh" \
    -DUNINSTALL_FOLDERS="$build/uninstall-folders.nsh" -DOUT="$work/signed/Uninstall.exe" \
    "$build/uninstaller.nsi"
makensis -V1 "${sign[@]}" -DUNINSTALLER="$work/signed/Uninstall.exe" \
    -DOUT="$work/signed/setup.exe" "$build/installer.nsi"
for file in stage/Zorvantile.exe Uninstall.exe setup.exe; do
    osslsigncode verify -CAfile "$work/cert.pem" -in "$work/signed/$file" >"$work/verify.log" 2>&1 \
        || { cat "$work/verify.log"; fail "$file: the signature does not verify"; }
done
if osslsigncode verify -CAfile "$work/cert.pem" -in "$stage/Zorvantile.exe" >/dev/null 2>&1; then
    fail "the unsigned build verifies: the check measured nothing"
fi
echo "signed and verified: Zorvantile.exe, Uninstall.exe, setup.exe"
echo "PASS: the installer, the uninstaller, the licences and signing under Wine"
