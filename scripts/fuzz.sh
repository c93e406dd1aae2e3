#!/usr/bin/env bash
# Builds one libFuzzer target with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang) and runs it from its seed corpus:
#   scripts/fuzz.sh PROGRAM SECONDS [CORPUS-OUT]
# PROGRAM is tankcalc or coresizer (target PROGRAM-fuzz, seeds PROGRAM/fuzz/corpus).
# New inputs go to a temporary folder, or to CORPUS-OUT when given. Fails on any
# finding and keeps the crashing input in build-fuzz/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$1 seconds=$2 out=${3:-}
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCALC_BUILD_FUZZERS=ON -DCALC_SANITIZE=ON -DCALC_BUILD_GUI=OFF -DCALC_BUILD_TESTS=OFF \
  -DCALC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target "$program-fuzz" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
corpus=${out:-$work/corpus}
mkdir -p "$corpus"
echo "fuzzing $program-fuzz for $seconds s (seeds: $program/fuzz/corpus)"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
  "$build/bin/$program-fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$work/" "$corpus" "$root/$program/fuzz/corpus" \
  2>"$work/log" || {
  tail -n 60 "$work/log"
  for crash in "$work"/crash-* "$work"/timeout-* "$work"/leak-*; do
    [ -e "$crash" ] && cp "$crash" "$build/" && echo "kept $build/$(basename "$crash")"
  done
  echo "$program fuzzing failed"
  exit 1
}
grep -E '^(Done|stat::number_of_executed_units|#[0-9]+[[:space:]]+DONE)' "$work/log" || tail -n 2 "$work/log"
echo "$program fuzzing passed"
