#!/usr/bin/env bash
# ./test.sh [CTEST OPTIONS...]: builds everything and runs the tests, for instance ./test.sh -R keyer
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

need_packages "${build_packages[@]}" "${test_packages[@]}"
build build all -DKRT_TESTS=ON
run_tests build "$@"
