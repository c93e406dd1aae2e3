#!/usr/bin/env bash
# Cross-builds everything that needs no window system (the extended arithmetic, the
# calculation cores, their tests and the replay twins) for aarch64 and runs the tests
# under qemu-user. The digest tests there prove that ARM64 gives the same bits as
# the x87-verified results of x86-64.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-arm64
gtest=$build/gtest-prefix
start=$SECONDS
# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"

echo "arm64: GoogleTest for aarch64 in $gtest"
"$root/scripts/arm64/build-gtest.sh" "$gtest"

echo "arm64: configuring $build"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_GUI=OFF -DCALC_BUILD_BENCHMARKS=OFF \
  -DCALC_BUILD_TESTS=ON -DCMAKE_FIND_ROOT_PATH="$gtest" >/dev/null

echo "arm64: building all non-GUI targets"
cmake --build "$build" --parallel "$(nproc)" >/dev/null

# Every program built is an aarch64 one. The whole of file's output is read (grep -q would
# end the pipe at the first match, and file's SIGPIPE then fail it under pipefail).
not_aarch64=$(file "$build"/bin/* | grep -v 'ARM aarch64' || true)
[ -z "$not_aarch64" ] || fail_now "arm64: not aarch64 binaries: $not_aarch64"

echo "arm64: running the tests under qemu-aarch64"
log=$build/ctest.log
if ! (cd "$build" && ctest --output-on-failure --parallel "$(nproc)" -LE "ui|long" >"$log" 2>&1); then
  grep -E "tests passed|Failed|Not Run|Exec format" "$log" >&2 || true
  echo "arm64: FAILED after $((SECONDS - start)) s (full log: $log)" >&2
  exit 1
fi
grep -E "tests passed" "$log"
echo "arm64: passed in $((SECONDS - start)) s"
