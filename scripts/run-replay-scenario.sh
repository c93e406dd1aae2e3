#!/usr/bin/env bash
# Pipes a scenario through tankcalc-replay and compares its standard output letter
# for letter with the expected file, and its exit code with the expected one.
#   run-replay.sh REPLAY SCENARIO EXPECTED EXIT_CODE
set -u
replay=$1 scenario=$2 expected=$3 code=$4
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$replay" <"$scenario" >"$actual"
rc=$?
if [ "$rc" -ne "$code" ]; then
  echo "exit code $rc, expected $code" >&2
  exit 1
fi
diff -u "$expected" "$actual"
