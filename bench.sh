#!/usr/bin/env bash
# ./bench.sh: measures the real programs in a pseudo-terminal. It takes about two minutes, and its
# station folder is under build/, so that the saves go to a real disk.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

need_packages "${build_packages[@]}" "${test_packages[@]}"
build build bench -DKRT_TESTS=ON >/dev/null
exec "$root/build/tests/krtbench"
