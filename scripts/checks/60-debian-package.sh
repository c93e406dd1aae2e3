#!/usr/bin/env bash
# The Debian package. Builds it with `cpack -G DEB` from the Release build, then checks:
#   - the control fields (name, section, maintainer, description) and that the runtime
#     dependencies found by dpkg-shlibdeps include Qt Widgets and libjpeg;
#   - that every built program, desktop entry, metainfo file and icon is in the contents;
#   - unpacked into a throw-away root (dpkg -x), that the files land under usr/ and that every
#     library the executables need is found on this system;
#   - lintian's opinion, when lintian is installed (reported, never a failure).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RADIOCALC_BUILD_DIR:-$root/build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=OFF
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
}
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made ${#debs[@]} packages, expected one"
  exit 1
fi
deb=${debs[0]}
ok "cpack -G DEB made $(basename "$deb")"
dpkg-deb --info "$deb" >"$work/info" || fail "dpkg-deb --info"
dpkg-deb --contents "$deb" >"$work/contents" || fail "dpkg-deb --contents"

control() { dpkg-deb --field "$deb" "$1"; }
[ "$(control Package)" = radiocalc ] && ok "Package: radiocalc" || fail "Package: $(control Package)"
[ "$(control Section)" = science ] && ok "Section: science" || fail "Section: $(control Section)"
[[ "$(control Maintainer)" == *"<"*"@"*">" ]] && ok "Maintainer: $(control Maintainer)" ||
  fail "Maintainer: '$(control Maintainer)'"
[ "$(control Description | wc -l)" -gt 2 ] && ok "Description has a summary and a long part" ||
  fail "Description is too short"
depends=$(control Depends)
echo "   Depends: $depends"
depends_on() {  # depends_on PACKAGE: PACKAGE is among the Depends, with or without a version
  tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qx "$1"
}

# What each built program brings into the package.
expected=(usr/share/doc/radiocalc/changelog.Debian.gz)
for program in tankcalc coresizer tankcalc-replay coresizer-replay; do
  if [ -x "$build/bin/$program" ]; then
    expected+=("usr/bin/$program")
  else
    echo "skipped: $program is not built yet"
  fi
done
for program in tankcalc coresizer; do
  [ -x "$build/bin/$program" ] || continue
  id=ru.radiocalc.$program
  expected+=("usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml")
  for icon in "$root"/assets/"$program"/icons/*/"$program".png; do
    [ -e "$icon" ] || continue
    expected+=("usr/share/icons/hicolor/$(basename "$(dirname "$icon")")/apps/$id.png")
  done
  depends_on libqt6widgets6 && ok "$program: Depends has libqt6widgets6" ||
    fail "$program is in the package but Depends lacks libqt6widgets6"
done
if [ -x "$build/bin/coresizer" ]; then
  depends_on libjpeg62-turbo && ok "coresizer: Depends has libjpeg62-turbo" ||
    fail "coresizer is in the package but Depends lacks libjpeg62-turbo"
fi
for path in "${expected[@]}"; do
  grep -q " \./$path\$" "$work/contents" && ok "contains /$path" || fail "missing /$path"
done
if grep -v -E ' \./usr(/|$)' "$work/contents" | grep -q .; then
  fail "files outside /usr:"
  grep -v -E ' \./usr(/|$)' "$work/contents"
fi

# Unpack into a throw-away root, as dpkg would place the files.
dpkg -x "$deb" "$work/root"
for path in "${expected[@]}"; do
  [ -e "$work/root/$path" ] || fail "not unpacked: /$path"
done
ok "unpacked ${#expected[@]} expected files into a throw-away root"
for exe in "$work"/root/usr/bin/*; do
  [ -e "$exe" ] || continue
  if ldd "$exe" | grep -q 'not found'; then
    fail "$(basename "$exe") needs libraries that are not found:"
    ldd "$exe" | grep 'not found'
  else
    ok "$(basename "$exe"): every library it needs is found ($(file -b "$exe" | grep -o 'stripped\|not stripped'))"
  fi
done

if command -v lintian >/dev/null; then
  echo "lintian (reported, not a failure):"
  lintian --tag-display-limit 0 "$deb" 2>/dev/null | sed 's/^/   /' || true
else
  echo "lintian is not installed: skipped"
fi

if [ "$failures" -ne 0 ]; then
  echo "debian package: $failures failure(s)"
  exit 1
fi
echo "debian package: all checks passed"
