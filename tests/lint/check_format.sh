#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ sources as clang-format writes them (.clang-format at the top), the shell
# scripts as shellcheck passes them (.shellcheckrc at the top: it follows what a script
# sources), and each of them naming its licence.
#   check_format.sh <source-dir>
set -euo pipefail
cd "$1"
for tool in clang-format shellcheck; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.h.in' 2>/dev/null | grep -v '\.in$' \
    || find . -name '*.cpp' -o -name '*.h' -not -path './build*')
clang-format --dry-run -Werror "${files[@]}"
mapfile -t scripts < <(git ls-files --cached --others --exclude-standard '*.sh' '*.sh.in' .ci/run debian/tests 2>/dev/null \
    | grep -v '/control$' || find . -name '*.sh' -not -path './build*')
shellcheck "${scripts[@]}"
unlicensed=$(grep -L '^\(//\|#\) SPDX-License-Identifier: GPL-3.0-or-later$' "${files[@]}" "${scripts[@]}" || true)
if [[ -n $unlicensed ]]; then
    echo "FAIL: no SPDX-License-Identifier line in:" "$unlicensed" >&2
    exit 1
fi
echo "PASS: ${#files[@]} C++ files formatted, ${#scripts[@]} shell scripts pass shellcheck, each with its licence"
