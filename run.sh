#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts one:  ./run.sh tankcalc | coresizer
set -euo pipefail
cd "$(dirname "$0")"
prog=${1:-}
case "$prog" in
  tankcalc|coresizer) ;;
  *) echo "usage: ./run.sh tankcalc | coresizer" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=OFF
if [ ! -x "build/bin/$prog" ]; then
  echo "$prog: the window program is not built yet" >&2
  exit 1
fi
exec "build/bin/$prog"
