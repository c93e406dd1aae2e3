#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts one:  ./run.sh tankcalc | coresizer
# ./run.sh web builds the web edition and serves it on http://127.0.0.1:8080/.
set -euo pipefail
cd "$(dirname "$0")"
prog=${1:-}
case "$prog" in
  tankcalc|coresizer) ;;
  web)
    scripts/install-deps.sh web
    scripts/build-web.sh build-web
    echo "Each page as one file, to open from disk: build-web/single/tankcalc.html, coresizer.html"
    echo "Serving the web edition (build-web/site) on http://127.0.0.1:8080/ ; Ctrl+C stops it"
    exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
    ;;
  *) echo "usage: ./run.sh tankcalc | coresizer | web" >&2; exit 2 ;;
esac
# A window program needs an X11 or a Wayland display; Qt would only abort without one. Platforms
# that need neither (offscreen, vnc, eglfs, linuxfb) are left to the user who asks for them.
case "${QT_QPA_PLATFORM:-}" in
  offscreen*|minimal*|vnc*|eglfs*|linuxfb*) ;;
  *)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "$prog: no display to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is set): start it from a desktop session." >&2
      exit 1
    fi ;;
esac
scripts/install-deps.sh desktop
# Only the programs: no tests and no benchmarks, so neither GoogleTest nor Google Benchmark is needed.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=OFF -DCALC_BUILD_BENCHMARKS=OFF
if [ ! -x "build/bin/$prog" ]; then
  echo "$prog: the window program is not built yet" >&2
  exit 1
fi
exec "build/bin/$prog"
