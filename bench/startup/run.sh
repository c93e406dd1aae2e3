#!/usr/bin/env bash
# Start-up benchmark of the window programs against bare Qt Widgets floors, side
# by side in one Xvfb session and measured the same external way for all:
#   bench/startup/run.sh [BUILD-DIR] [RUNS]      (defaults: build, 20)
# For each program: the median time from start to its main window mapped and to
# that window's first paint, and the median peak memory (VmHWM), each with its
# ratio to the bare floor (startup-bare-floor: one window of ten plain controls,
# 370 x 160). The same floor in coresizer's window size (@582x435) shows what the
# larger window alone costs; startup-floor, plain widgets in tankcalc's six windows,
# what Qt itself adds for a program of that size; startup-plain-windows@PROGRAM, the
# program's own windows from its layout tables in stock Qt widgets, what Qt costs for
# what that program shows.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-20}

if [ "${STARTUP_BENCH_IN_SESSION:-}" != 1 ]; then
  STARTUP_BENCH_IN_SESSION=1 exec "$root/scripts/xvfb/session.sh" --no-atspi -- "$0" "$build" "$runs"
fi

export QT_QPA_PLATFORM=xcb
for floor in startup-bare-floor startup-floor startup-plain-windows; do
  [ -x "$build/bin/$floor" ] || {
    echo "$floor is not built (configure with CALC_BUILD_BENCHMARKS=ON)" >&2
    exit 1
  }
done
# NAME or NAME@ARGUMENT: the program and the one argument it is started with.
# shellcheck source=scripts/window-names.sh
. "$root/scripts/window-names.sh"
programs=(startup-bare-floor "startup-bare-floor@$coresizer_main_size" startup-floor)
for name in tankcalc coresizer; do
  [ -x "$build/bin/$name" ] && programs+=("startup-plain-windows@$name" "$name")
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# One warm-up start each, then the runs interleaved, so that all programs see the
# same state of the machine.
# Each start waits a moment first, so that the X server and the machine are done with
# the program before (its windows destroyed, its memory given back), which would
# otherwise fall into the next program's start.
start() {
  local name=${1%@*} argument=()
  [ "$name" = "$1" ] || argument=("${1#*@}")
  sleep 0.1
  /usr/bin/python3 "$root/bench/startup/first-paint.py" "$build/bin/$name" "${argument[@]}"
}
for name in "${programs[@]}"; do start "$name" >/dev/null; done
for ((i = 0; i < runs; i++)); do
  for name in "${programs[@]}"; do
    echo "$name $(start "$name")" >>"$results"
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { awk -v n="$1" -v c="$2" '$1 == n {print $c}' "$results" | median; }
floor_map=$(column startup-bare-floor 4)
floor_paint=$(column startup-bare-floor 2)
floor_kb=$(column startup-bare-floor 3)
printf '%-32s %11s %6s %13s %6s %15s %6s\n' program "mapped (ms)" ratio "painted (ms)" ratio \
  "peak VmHWM (kB)" ratio
for name in "${programs[@]}"; do
  awk -v n="$name" -v map="$(column "$name" 4)" -v paint="$(column "$name" 2)" \
    -v kb="$(column "$name" 3)" -v fmap="$floor_map" -v fpaint="$floor_paint" -v fkb="$floor_kb" \
    'BEGIN {printf "%-32s %11.1f %6.2f %13.1f %6.2f %15d %6.2f\n",
            n, map, map / fmap, paint, paint / fpaint, kb, kb / fkb}'
done
echo "($runs runs each, medians; load average $load_before before, $load_after after)"
