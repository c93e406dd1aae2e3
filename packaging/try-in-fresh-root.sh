#!/usr/bin/env bash
# Installs the Debian package into a fresh minimal root of its Debian release (debootstrap), then
# starts both programs there (offscreen) and runs the source package's autopkgtest (both replay
# programs on the worked examples, both window programs started):
#   packaging/try-in-fresh-root.sh RELEASE PACKAGE.deb [ROOT-DIR]
# RELEASE is the code name the package was built for (bookworm: ~deb12u1, trixie: ~deb13u1); a
# package of another release is refused. The .dsc of the same version must lie beside the .deb
# (packaging/build-package.sh puts it there). Needs root and this machine's apt mirror; the root
# is removed at the end unless ROOT-DIR is given. Not part of ./test.sh, whose package check runs
# the same steps.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/lib/fresh-root.sh"
. "$repo/scripts/lib/debian-package.sh"
release=$1
deb=$(realpath "$2")
root=${3:-}
if [ -z "$root" ]; then
  root=$(mktemp -d /var/tmp/radiocalc-try-root.XXXXXX)
  trap 'rm -rf "$root"' EXIT
fi

version=$(dpkg-deb --field "$deb" Version)
dsc=$(dirname "$deb")/${package_name}_${version#*:}.dsc
[ -f "$dsc" ] || { echo "no $(basename "$dsc") beside $(basename "$deb")" >&2; exit 1; }
fresh_root "$root" "$release" 2>&1 | hide_hosts
read -r number codename < <(release_of_root "$root")
case $version in
  *~deb"$number"u*) ;;
  *) echo "$(basename "$deb") (version $version) is not the package for Debian $number ($codename)" >&2; exit 1 ;;
esac

rm -rf "$root/tmp/package"
mkdir -p "$root/tmp/package"
cp "$deb" "$(dirname "$dsc")/${package_name}_${version#*:}".* "$(dirname "$dsc")/${package_name}_${version%%-*}".orig.* \
  "$root/tmp/package/"
# shellcheck disable=SC2016 # expanded in the root
in_root "$root" sh -euc '
  cd /tmp/package
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$1" >/dev/null
  echo "installed $1 into a fresh Debian $2 root"
  for program in tankcalc coresizer; do
    rc=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$program" 2>/dev/null || rc=$?
    [ "$rc" -eq 124 ] || { echo "$program ended early (exit $rc)"; exit 1; }
    echo "$program starts"
  done
  # autopkgtest itself, with its null runner: the tests run right here, in this root.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends autopkgtest \
    dpkg-dev >/dev/null
  autopkgtest --quiet "./$3" "./$1" -- null' sh "$(basename "$deb")" "$number" "$(basename "$dsc")" \
  2>&1 | hide_hosts
echo "installed and ran in a fresh Debian $number ($codename) root"
