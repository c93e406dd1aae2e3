#!/usr/bin/env bash
# Installs what is missing, checks the layout of the C++ sources, lints the scripts
# (shellcheck, pyflakes), builds everything and runs every test.
#   build/       Release build of the programs, the twins and the benchmarks
#   build-asan/  the tests, under AddressSanitizer and UndefinedBehaviorSanitizer
# Then each script of scripts/checks/ runs in name order (Xvfb sessions, the ARM64
# run, the fuzzers, packaging, the whole run again on Debian 13); a failing check does not stop
# the others, and the run ends with how many passed and failed.
#   TEST_CHECKS="40-tankcalc-xvfb 60-debian-package" ./test.sh
# runs only the checks named (by file name, without .sh) and says which it leaves out.
set -euo pipefail
cd "$(dirname "$0")"
# Each step's start, with the seconds since the run began, so that a log shows where time goes.
step() { echo "== $1 (at $SECONDS s)"; }
step "packages"
scripts/install-deps.sh desktop web package test
step "format and scripts"
scripts/check-format.sh
scripts/check-scripts.sh
step "builds"
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=OFF -DCALC_BUILD_BENCHMARKS=ON
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_SANITIZE=ON \
  -DCALC_BUILD_BENCHMARKS=OFF
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Leaks inside the system's libraries that the window tests reach are listed here.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/leaks/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen
step "ctest"
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)" -LE "ui|long")
(cd build-asan && ctest --output-on-failure --parallel 1 -L ui)
checks=(scripts/checks/*.sh)
if [ -n "${TEST_CHECKS:-}" ]; then
  chosen=() left_out=()
  for name in $TEST_CHECKS; do
    [ -f "scripts/checks/$name.sh" ] || { echo "TEST_CHECKS: no check scripts/checks/$name.sh" >&2; exit 2; }
  done
  for check in "${checks[@]}"; do
    if [[ " $TEST_CHECKS " == *" $(basename "$check" .sh) "* ]]; then chosen+=("$check")
    else left_out+=("$(basename "$check" .sh)"); fi
  done
  checks=("${chosen[@]}")
  echo "TEST_CHECKS: leaving out ${left_out[*]:-nothing}"
fi
passed=0 failed=()
for check in "${checks[@]}"; do
  step "$check"
  if bash "$check"; then passed=$((passed + 1)); else failed+=("$check"); fi
done
if [ ${#failed[@]} -gt 0 ]; then
  step "end"
  echo "checks failed: ${failed[*]}"
  echo "checks: $passed passed, ${#failed[@]} failed"
  exit 1
fi
step "end"
echo "checks: $passed passed, 0 failed"
echo "all tests passed"
