#!/usr/bin/env bash
# Installs the Debian packages that the given purposes need and that are missing:
#   scripts/install-deps.sh [--list] PURPOSE...
# The purposes and their packages are the sections of scripts/debian-packages.txt: desktop (build
# and run the window programs), web (build and serve the web edition), package (build the Debian
# package), test (everything ./test.sh runs on top of the others). Without a purpose: all of them.
# --list prints the packages of the purposes, one a line, and installs nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=$here/debian-packages.txt
only_list=0
if [ "${1:-}" = --list ]; then only_list=1; shift; fi
mapfile -t known < <(sed -n 's/^\[\([a-z]*\)\].*/\1/p' "$list")
purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || purposes=("${known[@]}")

packages_of() {  # packages_of PURPOSE: its packages, one a line
  awk -v purpose="$1" '
    /^\[/ { inside = ($1 == "[" purpose "]"); next }
    inside && !/^[ \t]*(#|$)/ { print $1 }' "$list"
}

wanted=()
reasons=()
for purpose in "${purposes[@]}"; do
  reason=$(sed -n "s/^\[$purpose\] //p" "$list")
  if [ -z "$reason" ]; then
    echo "install-deps.sh: no purpose \"$purpose\" (known: ${known[*]})" >&2
    exit 2
  fi
  reasons+=("$reason")
  mapfile -t -O ${#wanted[@]} wanted < <(packages_of "$purpose")
done
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | awk '!seen[$0]++')
if [ "$only_list" -eq 1 ]; then
  printf '%s\n' "${wanted[@]}"
  exit 0
fi

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
why=$(printf '%s; ' "${reasons[@]}")
why=${why%; }
echo "${why^}: installing ${missing[*]} (${#missing[@]} packages, and what they need)"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
