#!/usr/bin/env bash
# Builds everything that needs no window system for x86-64 as usual and runs its tests
# under qemu-x86_64 -cpu Nehalem, a CPU without LZCNT: there the extended arithmetic's
# leading-zero count runs as BSR, and the digest tests prove that it still gives the
# x87-verified bits. The differential tests against the x87 stay out: under qemu they
# would compare with qemu's model of the x87, not with the hardware.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"
build=$root/build-nehalem
cpu=(qemu-x86_64 -cpu Nehalem)
start=$SECONDS

echo "nehalem: configuring $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_GUI=OFF \
  -DCALC_BUILD_BENCHMARKS=OFF -DCALC_BUILD_TESTS=ON \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(IFS=';'; echo "${cpu[*]}")" >/dev/null

# The emulated CPU must really lack LZCNT: the instruction on 1 gives 63 with it and 0
# where it runs as BSR.
probe=$build/lzcnt-probe
printf '%s\n' '#include <stdio.h>' \
  'int main(void) { unsigned long long c, n = 1;' \
  '  __asm__("lzcntq %1, %0" : "=r"(c) : "r"(n)); printf("%llu\n", c); return 0; }' |
  cc -x c -O2 -o "$probe" -
[ "$("${cpu[@]}" "$probe")" = 0 ] ||
  fail_now "nehalem: the emulated CPU runs LZCNT, so BSR would not be exercised"

echo "nehalem: building all non-GUI targets"
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null

echo "nehalem: running the tests under ${cpu[*]}"
log=$build/ctest.log
if ! (cd "$build" && ctest --output-on-failure --parallel "$(nproc)" -LE "ui|long" \
  -E "diff-test" >"$log" 2>&1); then
  grep -E "tests passed|Failed|Not Run" "$log" >&2 || true
  fail_now "nehalem: the tests failed after $((SECONDS - start)) s (full log: $log)"
fi
grep -q "extended-digest-test" "$log" || fail_now "nehalem: the digest tests did not run"
grep -E "tests passed" "$log"
ok "nehalem: the tests passed in $((SECONDS - start)) s"
