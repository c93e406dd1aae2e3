#!/usr/bin/env bash
# Start-up cost of the window programs in instructions, which the machine's load does
# not move: each program runs under valgrind's callgrind in an Xvfb session, and the
# count is taken when the program first asks the X server to map a window (its main
# window), from the profile callgrind dumps just before that call.
#   bench/startup/instructions.sh [BUILD-DIR] [RUNS]      (defaults: build, 3)
# Prints per program the instructions of each run and their median, in millions.
# Extra environment (LANGUAGE=en, ...) passes through to the programs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-3}

if [ "${STARTUP_INSTRUCTIONS_IN_SESSION:-}" != 1 ]; then
  STARTUP_INSTRUCTIONS_IN_SESSION=1 exec "$root/scripts/xvfb/session.sh" --no-atspi -- \
    "$0" "$build" "$runs"
fi
export QT_QPA_PLATFORM=xcb
command -v valgrind >/dev/null || {
  echo "valgrind is not installed" >&2
  exit 1
}
profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT

# Instructions from the start to the first xcb_map_window call of one run.
count() {
  local program=$1 out=$profiles/run pid
  rm -f "$out".*
  valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$out.%p" \
    "$program" >/dev/null 2>&1 &
  pid=$!
  for ((i = 0; i < 1200; i++)); do
    compgen -G "$out.*.1" >/dev/null && break
    sleep 0.1
  done
  sleep 0.5
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local dump
  dump=$(compgen -G "$out.*.1" | head -n1) || {
    echo "$program mapped no window" >&2
    exit 1
  }
  awk '/^summary:/ {print $2}' "$dump"
}

for name in tankcalc coresizer; do
  figures=()
  for ((r = 0; r < runs; r++)); do figures+=("$(count "$build/bin/$name")"); done
  printf '%s\n' "${figures[@]}" | sort -n | awk -v n="$name" '{v[NR] = $1; all = all sprintf(" %.2f", $1 / 1e6)}
    END {printf "%-10s median %.2f M instructions to the mapped window (runs:%s)\n", n,
         ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1e6, all}'
done
