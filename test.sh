#!/usr/bin/env bash
# Installs what is missing, checks the layout of the C++ sources, lints the scripts
# (shellcheck, pyflakes), builds everything and runs every test.
#   build/       Release build of the programs, the twins and the benchmarks
#   build-asan/  the tests, under AddressSanitizer and UndefinedBehaviorSanitizer
# Then each script of scripts/checks/ runs in name order (Xvfb sessions, the ARM64
# run, the fuzzers, packaging).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh desktop web package test
scripts/check-format.sh
scripts/check-scripts.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=OFF -DCALC_BUILD_BENCHMARKS=ON
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_SANITIZE=ON \
  -DCALC_BUILD_BENCHMARKS=OFF
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Leaks inside the system's libraries that the window tests reach are listed here.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/leaks/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)" -LE "ui|long")
(cd build-asan && ctest --output-on-failure --parallel 1 -L ui)
for check in scripts/checks/*.sh; do
  [ -e "$check" ] || continue
  echo "== $check"
  bash "$check"
done
echo "all tests passed"
