# shellcheck shell=bash
# A fresh minimal Debian 12 root made with debootstrap, from the Debian mirror that this
# machine's apt already uses (/etc/apt/sources.list, sources.list.d/*.list or deb822
# sources.list.d/*.sources). Source it, then:  fresh_root DIR   (needs root).
suite=bookworm

# The first URI that this machine's apt sources give for the suite itself (not its
# -updates or -security), in the one-line format or in deb822 stanzas.
apt_mirror() {
  local lists=() stanzas=() f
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
# Makes DIR a minimal root unless it is one already, and gives it this machine's apt sources
# (the suite, its -updates and -security as this machine has them) in place of debootstrap's one.
fresh_root() {
  local dir=$1 mirror f
  command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
  if [ ! -x "$dir/usr/bin/apt-get" ]; then
    mirror=$(apt_mirror)
    [ -n "$mirror" ] || { echo "no apt source of this machine names $suite" >&2; return 1; }
    echo "debootstrap $suite from $mirror (this machine's apt source)"
    debootstrap --variant=minbase "$suite" "$dir" "$mirror" >/dev/null
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      rm -f "$dir/etc/apt/sources.list"
      cp "$f" "$dir$f"
    done
  fi
}
