#!/bin/sh
# Removes exactly what `make install` put under a prefix: the files, then the
# folders (only those the install made, once they are empty again), as its
# record PREFIX/lib/glyvant/installed lists them (written last by the install,
# cmake/GlyvantInstall.cmake): lines "f PATH" and "d PATH", by their final
# paths. An install staged with DESTDIR is removed with the same DESTDIR.
# Usage: [DESTDIR=STAGE] uninstall.sh PREFIX
set -eu
[ $# -eq 1 ] || { echo "usage: [DESTDIR=STAGE] uninstall.sh PREFIX" >&2; exit 2; }
stage=${DESTDIR:-}
record=$stage$1/lib/glyvant/installed
[ -f "$record" ] || { echo "uninstall: nothing of Glyvant's is installed in $stage$1 (no $record)" >&2; exit 1; }
list=$(cat "$record")
# Every path the record names lies below the prefix: a damaged record removes nothing else.
bad=$(printf '%s\n' "$list" | while read -r kind path; do
  case $path in "$1"/*|"$1") ;; *) echo "$kind $path" ;; esac
done)
[ -z "$bad" ] || { echo "uninstall: $record names paths outside $1:" >&2; echo "$bad" >&2; exit 1; }
printf '%s\n' "$list" | while read -r kind path; do
  [ "$kind" = f ] && rm -f "$stage$path"
done
# Folders deepest first, so that a child goes before its parent.
printf '%s\n' "$list" | sed -n 's/^d //p' | sort -r | while read -r dir; do
  rmdir "$stage$dir" 2>/dev/null || true
done
echo "Glyvant is removed from $stage$1"
