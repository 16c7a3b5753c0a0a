#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs a Windows program in place with Authenticode, through Debian's osslsigncode, in the
# name of the product, with its web address (which Windows shows with the signature).
#   sign.sh <file.exe> <product name> <web address>
# The certificate comes from the environment, never from the repository:
#   ZORVANTILE_SIGN_PKCS12     the code-signing certificate and its key (.p12 or .pfx)
#   ZORVANTILE_SIGN_PASSWORD   its password, if it has one (handed to osslsigncode
#                              through a pipe, so that it shows in no process list)
#   ZORVANTILE_SIGN_TIMESTAMP  an RFC 3161 time-stamping server's address; the
#                              signature is time-stamped there, so that it stays valid
#                              after the certificate expires (optional)
set -euo pipefail
file=$1 name=$2 address=$3
: "${ZORVANTILE_SIGN_PKCS12:?names no certificate}"
options=(-pkcs12 "$ZORVANTILE_SIGN_PKCS12" -h sha256 -n "$name" -i "$address")
if [[ -n ${ZORVANTILE_SIGN_TIMESTAMP:-} ]]; then
    options+=(-ts "$ZORVANTILE_SIGN_TIMESTAMP")
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -n ${ZORVANTILE_SIGN_PASSWORD:-} ]]; then
    # The pipe stays open for this one command only.
    osslsigncode sign "${options[@]}" -readpass <(printf '%s' "$ZORVANTILE_SIGN_PASSWORD") \
        -in "$file" -out "$work/signed" >/dev/null
else
    osslsigncode sign "${options[@]}" -in "$file" -out "$work/signed" >/dev/null
fi
mv -f "$work/signed" "$file"
