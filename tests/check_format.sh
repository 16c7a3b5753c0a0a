#!/usr/bin/env bash
# The C++ sources as clang-format writes them (.clang-format at the top).
#   check_format.sh <source-dir>
set -euo pipefail
cd "$1"
if ! command -v clang-format >/dev/null; then
    echo "SKIP: clang-format is not installed"
    exit 77
fi
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.h.in' 2>/dev/null | grep -v '\.in$' \
    || find . -name '*.cpp' -o -name '*.h' -not -path './build*')
clang-format --dry-run -Werror "${files[@]}"
echo "PASS: ${#files[@]} files formatted"
