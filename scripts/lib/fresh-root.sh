# shellcheck shell=bash
# A fresh minimal Debian root made with debootstrap, from the Debian mirror that this machine's
# apt already uses (/etc/apt/sources.list, sources.list.d/*.list or deb822 sources.list.d/*.sources),
# for this machine's own release or another one. Source it, then (as root):
#   fresh_root DIR [SUITE]      make DIR a root of SUITE (default: bookworm)
#   in_root DIR COMMAND...      run COMMAND in DIR with /proc, /sys, /dev, /dev/pts, /dev/shm and
#                               /run mounted inside a mount namespace of its own, so that nothing
#                               stays mounted when the command ends or is killed
# The mirror and the machine's apt and npm client settings are read at run time and copied into
# the root; they are never printed.

# This machine's own release, the suite its apt sources name (bookworm, trixie, ...).
host_suite() {
  . /etc/os-release && echo "${VERSION_CODENAME:?}"
}

# The first URI that this machine's apt sources give for SUITE itself (not its -updates or
# -security), in the one-line format or in deb822 stanzas.
apt_mirror() {
  local suite=$1 lists=() stanzas=() f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && lists+=("$f"); done
  for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && stanzas+=("$f"); done
  {
    [ ${#lists[@]} -eq 0 ] || awk -v suite="$suite" '
      { sub(/#.*/, "") }
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
        if ($(i + 1) == suite) print $i
      }' "${lists[@]}"
    [ ${#stanzas[@]} -eq 0 ] || awk -v suite="$suite" '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") && enabled != "no")
          print uris
        types = ""; uris = ""; suites = ""; enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      {
        key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
        if (key == "types") types = $0
        else if (key == "uris") { uris = $0; sub(/ .*/, "", uris) }
        else if (key == "suites") suites = $0
        else if (key == "enabled") enabled = tolower($0)
      }
      END { flush() }' "${stanzas[@]}"
  } | head -n 1
}

# Copies this machine's Debian apt sources into ROOT with the host's suite names renamed to SUITE
# (bookworm -> trixie, bookworm-updates -> trixie-updates, bookworm-security ->
# trixie-security); sources of other archives (a vendor's own, disabled or not) are left out.
copy_apt_sources() {
  local root=$1 suite=$2 host f
  host=$(host_suite)
  rm -f "$root/etc/apt/sources.list" "$root"/etc/apt/sources.list.d/*
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -Eq "(^|[[:space:]])$host(-updates|-security)?([[:space:]]|\$)" "$f" || continue
    awk -v host="$host" -v suite="$suite" '
      function rename(word) { return word ~ ("^" host "(-updates|-security)?$") ? suite substr(word, length(host) + 1) : word }
      /^deb(-src)?[ \t]/ {
        i = 2
        if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
        $(i + 1) = rename($(i + 1)); print; next
      }
      tolower($1) == "suites:" { for (i = 2; i <= NF; i++) $i = rename($i); print; next }
      { print }' "$f" >"$root$f"
  done
}

# The machine's client settings for apt (apt.conf.d), npm (the global and root's npmrc) and the
# certificate authorities it adds to the system's store, so that the root reaches the same
# registries the same way.
copy_client_settings() {
  local root=$1 f
  mkdir -p "$root/etc/apt/apt.conf.d" "$root/usr/local/share/ca-certificates" "$root/root"
  for f in /etc/apt/apt.conf.d/*; do
    case $(basename "$f") in docker-* | 20packagekit | 50appstream | 02autoremove-postgresql) continue ;; esac
    [ -f "$f" ] && cp "$f" "$root/etc/apt/apt.conf.d/"
  done
  for f in /etc/npmrc /root/.npmrc; do [ -f "$f" ] && cp "$f" "$root$f"; done
  if [ -n "$(ls -A /usr/local/share/ca-certificates 2>/dev/null)" ]; then
    cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  fi
}

# Standard input to standard output with every address hidden: URLs, and the host name of
# this machine's mirror wherever it stands (apt names its list files after it).
hide_mirror() {
  local host
  host=$(apt_mirror "$(host_suite)" | sed -E 's#^[^:]*://([^/:]*).*#\1#')
  if [ -n "$host" ]; then
    sed -E -e 's#[A-Za-z][A-Za-z0-9+.-]*://[^ ]+#<address>#g' -e "s#${host//./\\.}#<mirror>#g"
  else
    sed -E 's#[A-Za-z][A-Za-z0-9+.-]*://[^ ]+#<address>#g'
  fi
}

# debootstrap DIR SUITE MIRROR, once more after a failure (a download that broke off). debootstrap
# tells its errors on standard output, among its progress: on a failure its E: and W: lines are
# printed on standard error, with the mirror's address hidden.
debootstrap_root() {
  local dir=$1 suite=$2 mirror=$3 output attempt
  output=$(mktemp)
  for attempt in 1 2; do
    mkdir -p "$dir"
    if debootstrap --variant=minbase "$suite" "$dir" "$mirror" >"$output" 2>&1; then
      rm -f "$output"
      return 0
    fi
    { grep -E '^[WE]:' "$output" || tail -n 5 "$output"; } | hide_mirror | tail -n 5 >&2
    # A root that debootstrap left something mounted in is not removed through the mount.
    if [ "$attempt" -eq 2 ] || grep -q " $dir/" /proc/self/mountinfo; then break; fi
    echo "debootstrap $suite failed, once more" >&2
    rm -rf "$dir"
  done
  rm -f "$output"
  echo "debootstrap $suite failed" >&2
  return 1
}

# Makes DIR a minimal root of SUITE unless it is one already, with this machine's apt sources
# (renamed for SUITE) and client settings in place of debootstrap's own.
fresh_root() {
  local dir=$1 suite=${2:-bookworm} mirror
  command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
  if [ ! -x "$dir/usr/bin/apt-get" ]; then
    mirror=$(apt_mirror "$(host_suite)")
    [ -n "$mirror" ] || { echo "no apt source of this machine names $(host_suite)" >&2; return 1; }
    echo "debootstrap $suite (minbase) from this machine's apt mirror"
    debootstrap_root "$dir" "$suite" "$mirror" || return 1
  fi
  # The root's / open to its system users (apt downloads as _apt), also when DIR came from
  # mktemp -d.
  chmod 0755 "$dir"
  copy_apt_sources "$dir" "$suite"
  copy_client_settings "$dir"
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
  if [ -n "$(ls -A "$dir/usr/local/share/ca-certificates" 2>/dev/null)" ] &&
    [ ! -x "$dir/usr/sbin/update-ca-certificates" ]; then
    in_root "$dir" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends ca-certificates >/dev/null'
  fi
  [ ! -x "$dir/usr/sbin/update-ca-certificates" ] ||
    in_root "$dir" update-ca-certificates >/dev/null 2>&1
}

# Runs a command inside ROOT, its file systems mounted in a private mount namespace.
in_root() {
  local dir=$1
  shift
  # shellcheck disable=SC2016 # expanded by the inner shell
  unshare -m --propagation private -- bash -euo pipefail -c '
    dir=$1; shift
    # The root on itself, so that its / is a mount point and in_root works inside it as well
    # (unshare cannot make a / that is no mount point private).
    mount --bind "$dir" "$dir"
    mount -t proc proc "$dir/proc"
    mount --rbind /sys "$dir/sys"
    mount --rbind /dev "$dir/dev"
    mkdir -p "$dir/dev/pts" "$dir/dev/shm" "$dir/run"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts" 2>/dev/null || true
    mount -t tmpfs tmpfs "$dir/dev/shm"
    mount -t tmpfs tmpfs "$dir/run"
    exec chroot "$dir" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"' in_root "$dir" "$@"
}
