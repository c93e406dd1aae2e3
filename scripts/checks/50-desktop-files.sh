#!/usr/bin/env bash
# Desktop integration of the window programs. Installs the radiocalc component of the Release
# build into a throw-away prefix, then checks for each window program:
#   - its desktop entry passes desktop-file-validate and names the program, its icon and its
#     window class;
#   - its AppStream metainfo passes `appstreamcli validate --no-net`, also with screenshots, and
#     the installed tree passes `appstreamcli validate-tree --no-net`;
#   - its icons lie in hicolor size folders that match their pixel sizes;
#   - under Xvfb, the WM_CLASS of its main window matches StartupWMClass, and the window closes
#     cleanly when asked.
# Also checks that the replay programs are installed. A program that is not built is a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RADIOCALC_BUILD_DIR:-$root/build}
python=/usr/bin/python3  # the one that sees Debian's python3-xlib

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=OFF
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --component radiocalc >/dev/null

# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"

field() {  # field FILE KEY: value of KEY in the [Desktop Entry] group
  sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1" | head -n1
}

validate_metainfo() {  # validate_metainfo FILE WHAT
  local out
  if out=$(appstreamcli validate --no-net "$1" 2>&1); then
    ok "$2 passes appstreamcli validate --no-net"
  else
    fail "$2: appstreamcli validate --no-net"
    echo "$out"
  fi
}

# The sources, also for a program that is not built yet: each template written with the
# texts of the build's catalogues.
cmake --build "$build" --target text-tables >/dev/null
for template in "$root"/packaging/desktop/*.desktop.in; do
  entry=$work/$(basename "$template" .in)
  cmake -DTEMPLATE="$template" -DOUTPUT="$entry" -DTEXTS_DIR="$build/texts/generated" \
    -P "$root/packaging/WriteDesktopEntry.cmake"
  if desktop-file-validate "$entry"; then
    ok "$(basename "$entry") (source) passes desktop-file-validate"
  else
    fail "$(basename "$entry") (source): desktop-file-validate"
  fi
done
# Screenshots need a published address; try the screenshots block with a sample one.
mkdir -p "$work/shots"
for program in tankcalc coresizer; do
  touch "$work/shots/$program-main.png" "$work/shots/$program-start.png" \
    "$work/shots/$program-other.png"
  cmake -DPROGRAM="$program" -DOUTPUT="$work/$program-shots.xml" \
    -DBASE_URL=https://example.org/radiocalc/screenshots -DSCREENSHOT_DIR="$work/shots" \
    -P "$root/packaging/WriteMetainfo.cmake"
  if [ "$(grep -c '<screenshot' "$work/$program-shots.xml")" -ne 4 ]; then
    fail "$program metainfo: expected three <screenshot> entries in a <screenshots> block"
  fi
  validate_metainfo "$work/$program-shots.xml" "$program metainfo with screenshots"
done

check_scalable_icon() {  # check_scalable_icon SVG PNG: rendered at PNG's size, SVG looks like PNG
  local svg=$1 png=$2 difference
  [ -f "$png" ] || { fail "$(basename "$svg"): no 256 px icon to compare the scalable one with"; return; }
  rsvg-convert -w 256 -h 256 "$svg" -o "$work/scalable.png" ||
    { fail "scalable/apps/$(basename "$svg") does not render (rsvg-convert)"; return; }
  # Mean difference per channel, 0..255: the two are drawn from one drawing.
  difference=$("$python" -c '
import sys
from PIL import Image, ImageChops, ImageStat
a, b = (Image.open(f).convert("RGBA") for f in sys.argv[1:3])
print(round(max(ImageStat.Stat(ImageChops.difference(a, b)).mean), 2))' "$work/scalable.png" "$png")
  if awk -v d="$difference" 'BEGIN {exit !(d < 2)}'; then
    ok "icon scalable/apps/$(basename "$svg") renders like the 256 px one (mean difference $difference)"
  else
    fail "icon scalable/apps/$(basename "$svg") rendered at 256 px differs from the PNG by $difference"
  fi
}

check_icons() {  # check_icons ID: every installed icon has the size its folder says
  local id=$1 icon size pixels count=0
  for icon in "$prefix"/share/icons/hicolor/*/apps/"$id".*; do
    [ -e "$icon" ] || continue
    count=$((count + 1))
    size=$(basename "$(dirname "$(dirname "$icon")")")
    case "$icon" in
      *.svg)
        [ "$size" = scalable ] || fail "$icon: an SVG icon belongs in scalable/"
        check_scalable_icon "$icon" "$prefix/share/icons/hicolor/256x256/apps/$id.png"
        continue ;;
    esac
    pixels=$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    if [ "${size%@*}" = "$pixels" ]; then
      ok "icon $size/apps/$(basename "$icon") is $pixels"
    else
      fail "icon $size/apps/$(basename "$icon") is '${pixels:-not a PNG}'"
    fi
  done
  [ "$count" -gt 0 ] || fail "no icon installed for $id"
}

check_window_class() {  # check_window_class PROGRAM EXPECTED-CLASS
  local program=$1 expected=$2 classes rc
  set +e
  classes=$("$root/scripts/xvfb/session.sh" --no-atspi -- bash -c '
    QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 &
    pid=$!
    "$2" "$3" $pid --timeout 30 || { kill $pid; exit 1; }
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then
      echo "still running after its window was closed" >&2; kill $pid; exit 1
    fi
    wait $pid' _ "$prefix/bin/$program" "$python" "$root/scripts/leaks/close-window.py" \
    2>"$work/session.err")
  rc=$?
  set -e
  if [ "$rc" -ne 0 ]; then
    fail "$program under Xvfb (exit $rc): $(grep -v dbus-daemon "$work/session.err" | tail -n3)"
    return
  fi
  ok "$program closed cleanly on WM_DELETE_WINDOW"
  while IFS=$'\t' read -r instance class; do
    if [ "$class" = "$expected" ]; then
      ok "$program window WM_CLASS ($instance, $class) matches StartupWMClass=$expected"
    else
      fail "$program window WM_CLASS ($instance, $class) does not match StartupWMClass=$expected"
    fi
  done <<<"$classes"
}

for program in tankcalc coresizer; do
  id=ru.radiocalc.$program
  if [ ! -x "$prefix/bin/$program" ]; then
    fail "$program is not built in $build (or not installed)"
    continue
  fi
  ok "bin/$program installed"
  entry=$prefix/share/applications/$id.desktop
  metainfo=$prefix/share/metainfo/$id.metainfo.xml
  if [ ! -f "$entry" ]; then
    fail "share/applications/$id.desktop missing"
  elif desktop-file-validate "$entry"; then
    ok "share/applications/$id.desktop passes desktop-file-validate"
    [ "$(field "$entry" Exec)" = "$program" ] || fail "$id.desktop: Exec is not $program"
    [ "$(field "$entry" Icon)" = "$id" ] || fail "$id.desktop: Icon is not $id"
    [ -n "$(field "$entry" 'Name\[ru\]')" ] || fail "$id.desktop: no Name[ru]"
  else
    fail "share/applications/$id.desktop: desktop-file-validate"
  fi
  if [ ! -f "$metainfo" ]; then
    fail "share/metainfo/$id.metainfo.xml missing"
  else
    validate_metainfo "$metainfo" "share/metainfo/$id.metainfo.xml"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      fail "$id.metainfo.xml does not launch $id.desktop"
  fi
  check_icons "$id"
  if [ -f "$entry" ]; then
    check_window_class "$program" "$(field "$entry" StartupWMClass)"
  fi
done

for twin in tankcalc-replay coresizer-replay; do
  if [ ! -x "$build/bin/$twin" ]; then
    fail "$twin is not built in $build"
  elif [ -x "$prefix/bin/$twin" ]; then
    ok "bin/$twin installed"
  else
    fail "bin/$twin is built but not installed"
  fi
done

if [ -d "$prefix/share/metainfo" ]; then
  if out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1); then
    ok "installed tree passes appstreamcli validate-tree --no-net"
  else
    fail "appstreamcli validate-tree --no-net"
    echo "$out"
  fi
fi

checks_done "desktop files"
