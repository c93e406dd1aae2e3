#!/usr/bin/env bash
# Builds the Debian package of both calculators for one Debian release, with
# dpkg-buildpackage -us -uc in a fresh minimal root of that release (debootstrap), from the
# checked-out commit (or from the work tree, when tracked files have changes):
#   packaging/build-package.sh [RELEASE [OUT-DIR]]
# RELEASE is the release's code name: bookworm (Debian 12, package 1.0.0-2~deb12u1) or trixie
# (Debian 13, 1.0.0-2~deb13u1); this machine's own by default. OUT-DIR (default
# build-deb/RELEASE) receives the source package (.dsc, .orig.tar.gz, .debian.tar.xz), the
# binary package radiocalc_VERSION_ARCH.deb and its -dbgsym package, .buildinfo and .changes.
# DEB_BUILD_OPTIONS is passed on (nocheck leaves the tests out; by default parallel= the
# machine's cores, six at most).
# Needs root and this machine's apt mirror; the root is made in a temporary folder and removed
# at the end, unless PACKAGE_ROOT=DIR names one to make once and use again.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/lib/fresh-root.sh"
. "$repo/scripts/lib/debian-package.sh"
release=${1:-$(host_suite)}
out=$(realpath -m "${2:-$repo/build-deb/$release}")

root=${PACKAGE_ROOT:-}
if [ -z "$root" ]; then
  root=$(mktemp -d /var/tmp/radiocalc-build-root.XXXXXX)
  trap 'rm -rf "$root"' EXIT
fi
start=$SECONDS
fresh_root "$root" "$release" 2>&1 | hide_hosts
read -r number codename < <(release_of_root "$root")
rm -rf "$root/build"
mkdir -p "$root/build"
tree=$(package_source "$(commit_under_test)" "$root/build" "$number" "$codename")
in_tree=${tree#"$root"}
echo "building $(basename "$tree") for Debian $number ($codename)"
package_build_deps "$root" "$in_tree" 2>&1 | hide_hosts
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
package_build "$root" "$in_tree" DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$jobs}" \
  >"$root/build/build.log" 2>&1 || {
  tail -n 40 "$root/build/build.log"
  echo "dpkg-buildpackage failed; the whole log: $root/build/build.log" >&2
  trap - EXIT
  exit 1
}
mkdir -p "$out"
find "$root/build" -maxdepth 1 -type f -name "${package_name}[_-]*" -exec cp {} "$out/" \;
cp "$root/build/build.log" "$out/"
echo "built in $((SECONDS - start)) s, in $out:"
ls "$out"
