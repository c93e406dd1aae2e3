#!/usr/bin/env bash
# Fuzzes the coresizer twin's event handling (scenario lines into the handlers)
# for ~20 s under AddressSanitizer and UndefinedBehaviorSanitizer (clang, libFuzzer).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCALC_BUILD_FUZZERS=ON -DCALC_SANITIZE=ON -DCALC_BUILD_GUI=OFF -DCALC_BUILD_TESTS=OFF \
  -DCALC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target coresizer-fuzz >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "fuzzing coresizer-fuzz for 20 s (seeds: coresizer/fuzz/corpus)"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
  "$build/bin/coresizer-fuzz" -max_total_time=20 -max_len=8192 -timeout=10 \
  -artifact_prefix="$work/" "$work" "$root/coresizer/fuzz/corpus" 2>"$work/log" || {
  tail -n 60 "$work/log"
  for crash in "$work"/crash-* "$work"/timeout-* "$work"/leak-*; do
    [ -e "$crash" ] && cp "$crash" "$build/" && echo "kept $build/$(basename "$crash")"
  done
  echo "coresizer fuzzing failed"
  exit 1
}
grep -E '^(Done|#[0-9]+ *DONE)' "$work/log" || tail -n 2 "$work/log"
echo "coresizer fuzzing passed"
