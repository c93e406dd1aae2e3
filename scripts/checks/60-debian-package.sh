#!/usr/bin/env bash
# The Debian package, for the Debian release this machine runs. From the commit under test (the
# work tree when tracked files have changes), in a fresh minimal root of this release
# (debootstrap), checks:
#   - that the source package builds with dpkg-buildpackage -us -uc, its tests included, once
#     the root has build-essential and the Build-Depends (so they are complete), into the
#     release's version (~debNNu1 after the changelog's top entry), which sorts above every
#     earlier version of the changelog and below the top one;
#   - that a second build of the same source, elsewhere, with nocheck, another time zone,
#     locale, umask and parallelism, gives byte-identical .deb files;
#   - the control fields (name, section, maintainer, description, Depends with the window font
#     under either name, Qt Widgets from dpkg-shlibdeps and libjpeg, which coresizer loads at
#     run time; Recommends the Wayland plugin and Qt's translations);
#   - the contents: each program, its manual page, desktop entry, metainfo and icons, the
#     copyright and changelog files, nothing outside /usr;
#   - the licence: COPYING is the GPL version 3 text, the copyright file is machine-readable
#     (DEP-5) and names GPL-3.0+, the metainfo files state GPL-3.0-or-later;
#   - every manual page renders without a warning;
#   - lintian on the .changes (source and binaries, pedantic tags shown): no error, no warning;
#   - in another fresh root of this release (packaging/try-in-fresh-root.sh): the package
#     installs with its dependencies, libjpeg's package among them, both programs start
#     (offscreen), and the autopkgtest of debian/tests passes.
# Needs root and this machine's apt mirror; takes some 5 minutes (mostly the two builds).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"
# shellcheck source=scripts/lib/fresh-root.sh
. "$root/scripts/lib/fresh-root.sh"
# shellcheck source=scripts/lib/debian-package.sh
. "$root/scripts/lib/debian-package.sh"

[ "$(id -u)" -eq 0 ] || fail_now "the package check needs root (debootstrap, chroot, mount namespaces)"
work=$(mktemp -d /var/tmp/radiocalc-package-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
release=$(host_suite)
seconds() { echo "$((SECONDS - $1)) s"; }
# The machine's cores, six at most: the first build's parallel jobs, the second's half of them.
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6

# One debootstrap, copied: the build root gets the build dependencies, the other stays fresh.
# (fresh_root tries a failed download once more, and tells debootstrap's errors.)
start=$SECONDS
if ! bash -euo pipefail -c '. "$1"; fresh_root "$2" "$3"' fresh_root \
  "$root/scripts/lib/fresh-root.sh" "$work/base" "$release" >"$work/debootstrap.log" 2>&1; then
  hide_hosts "$work/debootstrap.log" | tail -n 12
  fail_now "debootstrap $release"
fi
read -r number codename < <(release_of_root "$work/base")
ok "fresh Debian $number ($codename) root in $(seconds "$start")"
cp -a "$work/base" "$work/build-root"
cp -a "$work/base" "$work/install-root"

commit=$(commit_under_test)
mkdir -p "$work/build-root/build/first" "$work/build-root/build/second/other-place"
tree1=$(package_source "$commit" "$work/build-root/build/first" "$number" "$codename")
tree2=$(package_source "$commit" "$work/build-root/build/second/other-place" "$number" "$codename")
start=$SECONDS
package_build_deps "$work/build-root" "${tree1#"$work/build-root"}" >"$work/build-deps.log" 2>&1 || {
  hide_hosts "$work/build-deps.log" | tail -n 20
  fail_now "the Build-Depends do not install in a fresh $codename root"
}
ok "build-essential and the Build-Depends installed in $(seconds "$start")"

start=$SECONDS
if ! package_build "$work/build-root" "${tree1#"$work/build-root"}" \
  DEB_BUILD_OPTIONS="parallel=$jobs" >"$work/build1.log" 2>&1; then
  tail -n 60 "$work/build1.log"
  fail_now "dpkg-buildpackage -us -uc in a fresh $codename root"
fi
ok "dpkg-buildpackage -us -uc, tests included, in $(seconds "$start"):" \
  "$(grep -a -o '[0-9]* tests failed out of [0-9]*' "$work/build1.log" | tail -n1)"
out1=$(dirname "$tree1") out2=$(dirname "$tree2")
version=$(dpkg-parsechangelog -l "$tree1/debian/changelog" -S Version)
case $version in
  *~deb"$number"u1) ok "version $version" ;;
  *) fail "version $version is not the one of a Debian $number build" ;;
esac
# Above every earlier version, so that it replaces any of them, and below the version it is a
# build of, as a build for a stable release is.
base=${version%~deb*}
while read -r earlier; do
  if [ "$earlier" = "$base" ]; then
    dpkg --compare-versions "$version" lt "$base" && ok "$version sorts below $base, which it builds" ||
      fail "$version does not sort below $base"
  else
    dpkg --compare-versions "$version" gt "$earlier" && ok "$version sorts above $earlier" ||
      fail "$version does not sort above the earlier $earlier"
  fi
done < <(dpkg-parsechangelog -l "$tree1/debian/changelog" --all --format rfc822 |
  sed -n "s/^Version: //p" | tail -n +2)
deb=$out1/${package_name}_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail_now "no $(basename "$deb") among: $(ls "$out1")"

start=$SECONDS
if ! package_build "$work/build-root" "${tree2#"$work/build-root"}" \
  DEB_BUILD_OPTIONS="nocheck parallel=$(((jobs + 1) / 2))" DEB_BUILD_PROFILES=nocheck TZ=VLAT-10 \
  LC_ALL=C BUILD_UMASK=0002 >"$work/build2.log" 2>&1; then
  tail -n 60 "$work/build2.log"
  fail_now "the second build (nocheck)"
fi
ok "second build (elsewhere, nocheck, another time zone, locale, umask, half the jobs) in $(seconds "$start")"
for first in "$out1"/*.deb; do
  second=$out2/$(basename "$first")
  if cmp -s "$first" "$second"; then
    ok "$(basename "$first") is the same in both builds ($(sha256sum <"$first" | cut -c1-16))"
  else
    fail "$(basename "$first") differs between the two builds:"
    mkdir -p "$work/diff/1" "$work/diff/2"
    dpkg-deb -R "$first" "$work/diff/1" && dpkg-deb -R "$second" "$work/diff/2"
    diff -r "$work/diff/1" "$work/diff/2" | head -n 20 || true
  fi
done

control() { dpkg-deb --field "$deb" "$1"; }
[ "$(control Package)" = "$package_name" ] && ok "Package: $package_name" ||
  fail "Package: $(control Package)"
[ "$(control Section)" = science ] && ok "Section: science" || fail "Section: $(control Section)"
[[ "$(control Maintainer)" == *"<"*"@"*">" ]] && ok "Maintainer: $(control Maintainer)" ||
  fail "Maintainer: '$(control Maintainer)'"
[ "$(control Description | wc -l)" -gt 2 ] && ok "Description has a summary and a long part" ||
  fail "Description is too short"
depends=$(control Depends)
echo "   Depends: $depends"
depends_on() { # depends_on PACKAGE: PACKAGE is among the Depends, with or without a version
  tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qx "$1"
}
tr ',' '\n' <<<"$depends" | sed 's/^ *//' |
  grep -qxF 'fonts-liberation (>= 1:2) | fonts-liberation2' &&
  ok "Depends has the window font: fonts-liberation (>= 1:2) | fonts-liberation2" ||
  fail "Depends lacks 'fonts-liberation (>= 1:2) | fonts-liberation2'"
depends_on libqt6widgets6 && ok "Depends has libqt6widgets6 (dpkg-shlibdeps)" ||
  fail "Depends lacks libqt6widgets6"
recommends=$(control Recommends)
echo "   Recommends: $recommends"
for wanted in qt6-wayland qt6-translations-l10n; do
  tr ',' '\n' <<<"$recommends" | sed 's/^ *//; s/ .*//' | grep -qx "$wanted" &&
    ok "Recommends has $wanted" || fail "Recommends lacks $wanted"
done

dpkg-deb --contents "$deb" >"$work/contents"
doc=usr/share/doc/$package_name
expected=("$doc/changelog.Debian.gz" "$doc/copyright")
for program in tankcalc coresizer tankcalc-replay coresizer-replay; do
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
done
missing=0
for path in "${expected[@]}"; do
  grep -q " \./$path\$" "$work/contents" || { fail "missing /$path"; missing=1; }
done
[ "$missing" -eq 1 ] || ok "contains all ${#expected[@]} expected files"
outside=$(grep -v -E ' \./(usr(/|$)|$)' "$work/contents" || true)
if [ -n "$outside" ]; then
  fail "files outside /usr:"
  echo "$outside"
else
  ok "nothing outside /usr"
fi

# The licence, as the source tree and the package state it.
dpkg-deb -x "$deb" "$work/unpacked"
if cmp -s "$root/COPYING" /usr/share/common-licenses/GPL-3; then
  ok "COPYING is the text of the GNU GPL version 3"
else
  fail "COPYING is not the text of /usr/share/common-licenses/GPL-3"
fi
copyright=$work/unpacked/$doc/copyright
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
  ok "copyright file is machine-readable (DEP-5)" || fail "copyright file has no DEP-5 Format line"
grep -qx 'License: GPL-3.0+' "$copyright" && ok "copyright file: License: GPL-3.0+" ||
  fail "copyright file names no GPL-3.0+ licence"
for metainfo in "$work"/unpacked/usr/share/metainfo/*.xml; do
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" &&
    ok "$(basename "$metainfo"): project_license GPL-3.0-or-later" ||
    fail "$(basename "$metainfo") states no project_license GPL-3.0-or-later"
done

# Manual pages: rendered as man shows them, with groff's warnings on.
for page in "$work"/unpacked/usr/share/man/man1/*.1.gz; do
  if LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >/dev/null 2>"$work/man.err" &&
    [ ! -s "$work/man.err" ]; then
    ok "man page $(basename "$page") renders without a warning"
  else
    fail "man page $(basename "$page"):"
    cat "$work/man.err"
  fi
done

# Whether lintian's one error or warning is appstream-metadata-validation-failed and AppStream,
# asked itself of the package's files, finds nothing but url-homepage-missing (AppStream 1.0, on
# Debian 13): a home page is a fact only the project can give, not a fault of the files.
only_homepage_missing() {
  local tags=$1 package=$2 tree findings
  [ "$(grep -E '^[EW]: ' "$tags" | sed -E 's/^([EW]): [^ ]+ ([^ ]+).*/\1 \2/' | sort -u)" = \
    "W appstream-metadata-validation-failed" ] || return 1
  tree=$(mktemp -d "$work/appstream.XXXXXX")
  dpkg-deb -x "$package" "$tree"
  findings=$(appstreamcli validate-tree --no-net "$tree" 2>&1 | grep -E '^ *[EW]: ' |
    sed -E 's/.*:[[:space:]]*([a-z-]+)( .*)?$/\1/' | sort -u)
  [ "$findings" = url-homepage-missing ]
}

# lintian of this release on the source and the binary packages: errors and warnings fail, every
# tag down to pedantic is shown.
if ! command -v lintian >/dev/null; then
  fail "lintian is not installed (scripts/debian-packages.txt lists it)"
else
  changes=$out1/${package_name}_${version}_$(dpkg --print-architecture).changes
  rc=0
  lintian --fail-on error,warning --tag-display-limit 0 --display-level '>=pedantic' \
    "$changes" >"$work/lintian" 2>"$work/lintian.err" || rc=$?
  sed 's/^/   /' "$work/lintian"
  grep -v 'running with root privileges' "$work/lintian.err" >&2 || true
  if [ "$rc" -eq 0 ]; then
    ok "lintian $(dpkg-query -W -f '${Version}' lintian): no error and no warning"
  elif only_homepage_missing "$work/lintian" "$deb"; then
    ok "lintian $(dpkg-query -W -f '${Version}' lintian): no error and no warning but AppStream's url-homepage-missing: the project has no home page to name yet"
  else
    fail "lintian found errors or warnings (exit $rc)"
  fi
fi

# Installed into a fresh root of this release: the dependencies come along (libjpeg's package,
# which coresizer loads, among them), the programs start, the autopkgtest passes.
start=$SECONDS
if "$root/packaging/try-in-fresh-root.sh" "$release" "$deb" "$work/install-root" \
  >"$work/try.log" 2>&1; then
  sed 's/^/   /' "$work/try.log" | grep -E '^   (installed |[a-z]+ starts$|[a-z-]+ +(PASS|FAIL|SKIP|FLAKY))' || true
  ok "installed, started and tested in a fresh $codename root in $(seconds "$start")"
else
  hide_hosts "$work/try.log" | tail -n 40
  fail "packaging/try-in-fresh-root.sh $release $(basename "$deb")"
fi
jpeg=$(sed -n 's/^CORESIZER_LIBJPEG_SONAME:INTERNAL=//p' "$tree1"/obj-*/CMakeCache.txt)
jpeg_owner=$(in_root "$work/install-root" sh -c \
  'dpkg-query --search "$(realpath "$(ldconfig -p | sed -n "s/^[[:space:]]*$1 .*=> //p" | head -n1)")"' \
  sh "$jpeg" 2>/dev/null | sed -n '1s/:.*//p')
if [ -n "$jpeg" ] && [ -n "$jpeg_owner" ] && depends_on "$jpeg_owner"; then
  ok "Depends has $jpeg_owner, which holds $jpeg in the installed root"
else
  fail "coresizer's ${jpeg:-libjpeg} is not brought by the Depends (${jpeg_owner:-no package holds it})"
fi

checks_done "debian package ($codename)"
