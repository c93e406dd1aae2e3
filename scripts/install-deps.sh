#!/usr/bin/env bash
# Installs the Debian packages that the given purposes need and that are missing:
#   scripts/install-deps.sh [--list] PURPOSE...
# The purposes and their packages are the sections of scripts/debian-packages.txt: desktop (build
# and run the window programs), web (build and serve the web edition), package (build the Debian
# package), test (everything ./test.sh runs on top of the others). Without a purpose: all of them.
# --list prints the packages of the purposes as this machine's apt would install them (each
# choice made), one a line, and installs nothing.
#
# A line of the list is one package, or a choice that this machine's release settles:
#   a (>= 1:2) | b      the first alternative that is installed, else the first that apt can
#                       install, at the version given if one is given (as in a Depends field)
#   libweston-*-dev     the newest package of that pattern that apt can install (for a library
#                       whose every release carries its version in the name)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=$here/debian-packages.txt
only_list=0
if [ "${1:-}" = --list ]; then only_list=1; shift; fi
mapfile -t known < <(sed -n 's/^\[\([a-z]*\)\].*/\1/p' "$list")
purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || purposes=("${known[@]}")

entries_of() {  # entries_of PURPOSE: its lines, one a line, comments and blanks left out
  awk -v purpose="$1" '
    /^\[/ { inside = ($1 == "[" purpose "]"); next }
    inside && !/^[ \t]*(#|$)/ { sub(/^[ \t]+/, ""); sub(/[ \t]+$/, ""); print }' "$list"
}

# dpkg's name of a Depends operator.
dpkg_op() {
  case $1 in
    ">=") echo ge ;; "<=") echo le ;; ">>") echo gt ;; "<<") echo lt ;; "=") echo eq ;;
    *) echo "install-deps.sh: unknown version operator \"$1\" in $list" >&2; exit 2 ;;
  esac
}

# The version of NAME that is installed, or nothing.
installed_version() {
  dpkg-query -W -f='${Status} ${Version}' "$1" 2>/dev/null |
    sed -n 's/^install ok installed //p'
}

# The version of NAME that apt would install, or nothing.
candidate_version() {
  apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v '^(none)$' || true
}

# satisfies VERSION [OP WANTED]: whether VERSION is there and meets the constraint.
satisfies() {
  [ -n "$1" ] || return 1
  [ $# -lt 3 ] || dpkg --compare-versions "$1" "$(dpkg_op "$2")" "$3"
}

# The alternatives of an entry, one "NAME [OP VERSION]" a line.
alternatives_of() {
  tr '|' '\n' <<<"$1" | sed -E 's/^[ \t]+//; s/[ \t]+$//; s/ *\( *([<>=]+) *([^ )]+) *\)$/ \1 \2/'
}

# The package names apt knows that match PATTERN (a shell pattern), newest version in the name first.
names_matching() {
  local pattern=$1 name
  apt-cache pkgnames "${pattern%%\**}" 2>/dev/null | while read -r name; do
    # shellcheck disable=SC2053 # the pattern is meant to match
    [[ $name == $pattern ]] && echo "$name"
  done | sort -V -r
}

# The package an entry stands for on this machine: NAME when it is installed already, else the
# one apt would install; nothing when no alternative can be had (the lists may be out of date).
choose() {  # choose ENTRY KIND: KIND is installed or candidate
  local entry=$1 kind=$2 alt name rest match
  while read -r alt; do
    read -r name rest <<<"$alt"
    if [[ $name == *'*'* ]]; then
      while read -r match; do
        [ -n "$match" ] || continue
        if satisfies "$("${kind}_version" "$match")"; then echo "$match"; return; fi
      done < <(names_matching "$name")
      continue
    fi
    # shellcheck disable=SC2086 # the constraint is two words or none
    if satisfies "$("${kind}_version" "$name")" $rest; then echo "$name"; return; fi
  done < <(alternatives_of "$entry")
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
  mapfile -t -O ${#wanted[@]} wanted < <(entries_of "$purpose")
done
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | awk '!seen[$0]++')

# A plain name is what it says; a choice is made from what is installed first, and the choices
# still open from apt's lists (brought up to date first when installing).
declare -A choice=()
missing=()
for entry in "${wanted[@]}"; do
  if [[ $entry != *[\|\*\(]* ]]; then
    choice[$entry]=$entry
    [ -n "$(installed_version "$entry")" ] || missing+=("$entry")
  else
    choice[$entry]=$(choose "$entry" installed)
    [ -n "${choice[$entry]}" ] || missing+=("$entry")
  fi
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ] && [ "$only_list" -eq 0 ]; then $sudo apt-get update -qq; fi
for entry in "${missing[@]}"; do
  [ -z "${choice[$entry]}" ] || continue
  choice[$entry]=$(choose "$entry" candidate)
  if [ -z "${choice[$entry]}" ]; then
    echo "install-deps.sh: apt offers no package for \"$entry\" (of $list)" >&2
    exit 1
  fi
done
if [ "$only_list" -eq 1 ]; then
  for entry in "${wanted[@]}"; do echo "${choice[$entry]}"; done | awk '!seen[$0]++'
  exit 0
fi

[ ${#missing[@]} -eq 0 ] && exit 0
install=()
for entry in "${missing[@]}"; do install+=("${choice[$entry]}"); done
mapfile -t install < <(printf '%s\n' "${install[@]}" | awk '!seen[$0]++')
why=$(printf '%s; ' "${reasons[@]}")
why=${why%; }
echo "${why^}: installing ${install[*]} (${#install[@]} packages, and what they need)"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${install[@]}"
