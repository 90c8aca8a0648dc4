#!/usr/bin/env bash
# Formats every source file, or with --check only says which are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[ "${1:-}" != --check ] || options=(--dry-run --Werror)
find src tests -name '*.cpp' -o -name '*.h' | xargs clang-format "${options[@]}"
