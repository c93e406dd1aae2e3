#!/usr/bin/env bash
# Start-up benchmark of the window programs against a bare Qt Widgets floor, side
# by side in one Xvfb session and measured the same external way for all:
#   bench/startup/run.sh [BUILD-DIR] [RUNS]      (defaults: build, 20)
# For each program: the median time from start to the first painted main window,
# and the median peak memory (VmHWM), with their ratios to the floor.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-20}

if [ "${STARTUP_BENCH_IN_SESSION:-}" != 1 ]; then
  STARTUP_BENCH_IN_SESSION=1 exec "$root/scripts/xvfb/session.sh" --no-atspi -- "$0" "$build" "$runs"
fi

export QT_QPA_PLATFORM=xcb
programs=()
for name in startup-floor tankcalc coresizer; do
  [ -x "$build/bin/$name" ] && programs+=("$name")
done
[ -x "$build/bin/startup-floor" ] || {
  echo "startup-floor is not built (configure with CALC_BUILD_BENCHMARKS=ON)" >&2
  exit 1
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
# One warm-up start each, then the runs interleaved, so that all programs see the
# same state of the machine.
for name in "${programs[@]}"; do /usr/bin/python3 "$root/bench/startup/first-paint.py" "$build/bin/$name" >/dev/null; done
for ((i = 0; i < runs; i++)); do
  for name in "${programs[@]}"; do
    echo "$name $(/usr/bin/python3 "$root/bench/startup/first-paint.py" "$build/bin/$name")" >>"$results"
  done
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
floor_ms=$(awk '$1 == "startup-floor" {print $2}' "$results" | median)
floor_kb=$(awk '$1 == "startup-floor" {print $3}' "$results" | median)
printf '%-14s %18s %8s %16s %8s\n' program "first paint (ms)" ratio "peak VmHWM (kB)" ratio
for name in "${programs[@]}"; do
  ms=$(awk -v n="$name" '$1 == n {print $2}' "$results" | median)
  kb=$(awk -v n="$name" '$1 == n {print $3}' "$results" | median)
  awk -v n="$name" -v ms="$ms" -v kb="$kb" -v fms="$floor_ms" -v fkb="$floor_kb" \
    'BEGIN {printf "%-14s %18.1f %8.2f %16d %8.2f\n", n, ms, ms / fms, kb, kb / fkb}'
done
echo "($runs runs each, medians)"
