#!/bin/sh
# Installs Glyvant as a desktop program under a prefix, or removes exactly
# what an install put there.
#   install.sh install BUILD PREFIX     install.sh uninstall PREFIX
# The program lives in PREFIX/lib/glyvant with its help file beside it,
# where it finds it as its own path with ".HLP"; PREFIX/bin/glyvant links to
# it. Every file and every folder the install made is listed in
# PREFIX/lib/glyvant/installed, newest last, and uninstall removes those
# files, then those folders (only when they are empty again).
set -eu
manifest_of() { echo "$1/lib/glyvant/installed"; }

# mkdirs DIR: makes DIR and its missing parents, listing each one made.
mkdirs() {
  [ -d "$1" ] && return 0
  mkdirs "$(dirname "$1")"
  mkdir "$1"
  made="$made
d $1"
}

# put SOURCE DEST MODE: copies a file into place (whole, then renamed).
put() {
  mkdirs "$(dirname "$2")"
  cp "$1" "$2.tmp.$$" && chmod "$3" "$2.tmp.$$" && mv -f "$2.tmp.$$" "$2"
  made="$made
f $2"
}

install_all() {
  build=$1 prefix=$2 src=$(cd "$(dirname "$0")/.." && pwd)
  for f in bin/glyvant bin/glyvant.hlp bin/fontnames share/glyvant-32.png share/glyvant-64.png; do
    [ -f "$build/$f" ] || { echo "install: $build/$f is missing; run make build first" >&2; exit 1; }
  done
  [ -f "$(manifest_of "$prefix")" ] && uninstall_all "$prefix"
  made=""
  mkdirs "$prefix"
  lib=$prefix/lib/glyvant
  put "$build/bin/glyvant" "$lib/glyvant" 755
  put "$build/bin/glyvant.hlp" "$lib/glyvant.hlp" 644
  put "$build/bin/fontnames" "$prefix/bin/fontnames" 755
  ln -sfn ../lib/glyvant/glyvant "$prefix/bin/glyvant.tmp.$$" && mv -f "$prefix/bin/glyvant.tmp.$$" "$prefix/bin/glyvant"
  made="$made
f $prefix/bin/glyvant"
  sed "s|@BINDIR@|$prefix/bin|" "$src/resources/glyvant.desktop.in" >"$build/share/glyvant.desktop"
  put "$build/share/glyvant.desktop" "$prefix/share/applications/glyvant.desktop" 644
  put "$build/share/glyvant-32.png" "$prefix/share/icons/hicolor/32x32/apps/glyvant.png" 644
  put "$build/share/glyvant-64.png" "$prefix/share/icons/hicolor/64x64/apps/glyvant.png" 644
  put "$src/docs/fontnames.1" "$prefix/share/man/man1/fontnames.1" 644
  printf '%s\n' "$made" | sed '/^$/d' >"$(manifest_of "$prefix")"
  echo "f $(manifest_of "$prefix")" >>"$(manifest_of "$prefix")"
  echo "Glyvant is installed in $prefix (run $prefix/bin/glyvant; make uninstall PREFIX=$prefix removes it)"
}

uninstall_all() {
  manifest=$(manifest_of "$1")
  [ -f "$manifest" ] || { echo "uninstall: nothing of Glyvant's is installed in $1" >&2; exit 1; }
  list=$(cat "$manifest")
  printf '%s\n' "$list" | while read -r kind path; do
    [ "$kind" = f ] && rm -f "$path"
  done
  # Folders newest first, so a child goes before its parent.
  printf '%s\n' "$list" | sed -n 's/^d //p' | sort -r | while read -r dir; do
    rmdir "$dir" 2>/dev/null || true
  done
}

case ${1:-} in
  install) [ $# -eq 3 ] || { echo "usage: install.sh install BUILD PREFIX" >&2; exit 2; }
           install_all "$(cd "$2" && pwd)" "$3" ;;
  uninstall) [ $# -eq 2 ] || { echo "usage: install.sh uninstall PREFIX" >&2; exit 2; }
             uninstall_all "$2" ;;
  *) echo "usage: install.sh install BUILD PREFIX | uninstall PREFIX" >&2; exit 2 ;;
esac
