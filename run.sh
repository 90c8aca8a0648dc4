#!/usr/bin/env bash
# ./run.sh [DIR]: builds the suite and starts it in the station folder DIR (default ~/KRTCONCU).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

need_packages "${build_packages[@]}"
echo "Building; the first time takes a minute..." >&2
build build suite >/dev/null
exec "$root/build/bin/krtconcu" "$@"
