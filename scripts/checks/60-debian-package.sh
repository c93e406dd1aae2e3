#!/usr/bin/env bash
# The Debian package. Builds it with `cpack -G DEB` from the Release build, then checks:
#   - the control fields (name, section, maintainer, description) and that the runtime
#     dependencies include Qt Widgets (found by dpkg-shlibdeps) and libjpeg (named by the build:
#     coresizer loads it at run time);
#   - that all four programs are built, and that each, its desktop entry, metainfo file and
#     icons are in the contents (a program missing from the build is a failure, not a skip);
#   - unpacked into a throw-away root (dpkg -x), that the files land under usr/ and that every
#     library the executables need is found on this system;
#   - the licence: COPYING is the GPL version 3 text, the copyright file is machine-readable
#     (DEP-5) and names GPL-3.0+, the metainfo files state GPL-3.0-or-later;
#   - Depends has the window font, Recommends the Wayland plugin and Qt's translations;
#   - every program has a manual page that man renders without a warning;
#   - lintian (with --pedantic shown): no error and no warning; the tags the package overrides
#     in its lintian-overrides file are listed with their reasons.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RADIOCALC_BUILD_DIR:-$root/build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=OFF
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  fail "cpack -G DEB"
  exit 1
}
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "cpack made ${#debs[@]} packages, expected one"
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

depends_on fonts-liberation2 && ok "Depends has fonts-liberation2" ||
  fail "Depends lacks fonts-liberation2"
recommends=$(control Recommends)
echo "   Recommends: $recommends"
for wanted in qt6-wayland qt6-translations-l10n; do
  tr ',' '\n' <<<"$recommends" | sed 's/^ *//; s/ .*//' | grep -qx "$wanted" &&
    ok "Recommends has $wanted" || fail "Recommends lacks $wanted"
done

# What each built program brings into the package.
expected=(usr/share/doc/radiocalc/changelog.Debian.gz usr/share/doc/radiocalc/copyright
  usr/share/lintian/overrides/radiocalc)
for program in tankcalc coresizer tankcalc-replay coresizer-replay; do
  [ -x "$build/bin/$program" ] || fail "$program is not built in $build"
  expected+=("usr/bin/$program" "usr/share/man/man1/$program.1.gz")
done
for program in tankcalc coresizer; do
  id=ru.radiocalc.$program
  expected+=("usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml")
  if [ -e "$root/assets/$program/icons/scalable/$program.svg" ]; then
    expected+=("usr/share/icons/hicolor/scalable/apps/$id.svg")
  fi
  for icon in "$root"/assets/"$program"/icons/*/"$program".png; do
    [ -e "$icon" ] || continue
    expected+=("usr/share/icons/hicolor/$(basename "$(dirname "$icon")")/apps/$id.png")
  done
  depends_on libqt6widgets6 && ok "$program: Depends has libqt6widgets6" ||
    fail "Depends lacks libqt6widgets6, which $program needs"
done
depends_on libjpeg62-turbo && ok "coresizer: Depends has libjpeg62-turbo" ||
  fail "Depends lacks libjpeg62-turbo, which coresizer needs"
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

# The licence, as the source tree and the package state it.
if cmp -s "$root/COPYING" /usr/share/common-licenses/GPL-3; then
  ok "COPYING is the text of the GNU GPL version 3"
else
  fail "COPYING is not the text of /usr/share/common-licenses/GPL-3"
fi
copyright=$work/root/usr/share/doc/radiocalc/copyright
if [ -f "$copyright" ]; then
  head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
    ok "copyright file is machine-readable (DEP-5)" || fail "copyright file has no DEP-5 Format line"
  grep -qx 'License: GPL-3.0+' "$copyright" && ok "copyright file: License: GPL-3.0+" ||
    fail "copyright file names no GPL-3.0+ licence"
fi
for metainfo in "$work"/root/usr/share/metainfo/*.xml; do
  [ -e "$metainfo" ] || continue
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" &&
    ok "$(basename "$metainfo"): project_license GPL-3.0-or-later" ||
    fail "$(basename "$metainfo") states no project_license GPL-3.0-or-later"
done

# Manual pages: rendered as man shows them, with groff's warnings on.
for page in "$work"/root/usr/share/man/man1/*.1.gz; do
  [ -e "$page" ] || continue
  if LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >/dev/null 2>"$work/man.err" &&
    [ ! -s "$work/man.err" ]; then
    ok "man page $(basename "$page") renders without a warning"
  else
    fail "man page $(basename "$page"):"
    cat "$work/man.err"
  fi
done

# lintian: errors and warnings fail; the overridden tags are shown with their reasons.
if ! command -v lintian >/dev/null; then
  fail "lintian is not installed (scripts/debian-packages.txt lists it)"
else
  # (--show-overrides would make lintian fail on the overridden tags too, so it lists them in a
  # second run.)
  rc=0
  lintian --fail-on error,warning --tag-display-limit 0 --display-level '>=pedantic' \
    "$deb" >"$work/lintian" 2>"$work/lintian.err" || rc=$?
  sed 's/^/   /' "$work/lintian"
  grep -v 'running with root privileges' "$work/lintian.err" >&2 || true
  lintian --tag-display-limit 0 --display-level '>=pedantic' --show-overrides "$deb" 2>/dev/null |
    grep '^[NO]:' >"$work/overrides" || true
  if [ "$rc" -eq 0 ]; then
    ok "lintian: no error and no warning; $(grep -c '^O:' "$work/overrides") tag(s) overridden:"
    sed 's/^/   /' "$work/overrides"
  else
    fail "lintian found errors or warnings (exit $rc)"
  fi
fi

checks_done "debian package"
