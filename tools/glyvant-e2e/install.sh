#!/bin/sh
# `make install` and `make uninstall` (tools/install.sh) into a fresh prefix: the files land
# where the desktop looks for them, the desktop entry is valid, the installed
# program (started through its link in PREFIX/bin, from another folder) opens
# its own help on F1, and uninstall leaves the prefix as it was.
# Each check prints PASS or FAIL; the first FAIL ends the run with 1.
# Usage: install.sh SOURCE_DIR BUILD_DIR OUTDIR. Exit 77 when a tool is missing.
set -u
. "$(dirname "$0")/common.sh"
src=$1 build=$2
e2e_setup "$3" Xvfb xdotool import convert desktop-file-validate
mkdir -p "$out/prefix/share/keep" "$out/xdg" "$out/elsewhere"
prefix=$out/prefix
echo 'a file of the prefix before the install' >"$prefix/share/keep/note"

listing() { (cd "$prefix" && find . | sort && cat share/keep/note); }

listing >"$out/before.txt"
# What `make install` runs once the build is done (the test does not build:
# other tests run from the same build at the same time).
check "install into $prefix" sh -c 'sh "$1/tools/install.sh" install "$2" "$3" >"$4/install.log" 2>&1' - \
  "$src" "$build" "$prefix" "$out"
for f in bin/glyvant bin/fontnames lib/glyvant/glyvant lib/glyvant/glyvant.hlp \
         share/applications/glyvant.desktop share/icons/hicolor/32x32/apps/glyvant.png \
         share/icons/hicolor/64x64/apps/glyvant.png share/man/man1/fontnames.1; do
  check "installed: $f" [ -f "$prefix/$f" ]
done
check "bin/glyvant and bin/fontnames can be run" [ -x "$prefix/bin/glyvant" ] && [ -x "$prefix/bin/fontnames" ]
check "the desktop entry is valid" desktop-file-validate "$prefix/share/applications/glyvant.desktop"
check "the desktop entry starts the installed program" \
  grep -qx "Exec=$prefix/bin/glyvant" "$prefix/share/applications/glyvant.desktop"
check "the icons are PNG pictures of 32 and 64 pixels" sh -c \
  '[ "$(identify -format %wx%h "$1/32x32/apps/glyvant.png")" = 32x32 ] && [ "$(identify -format %wx%h "$1/64x64/apps/glyvant.png")" = 64x64 ]' \
  - "$prefix/share/icons/hicolor"
check "the manual page reads" sh -c 'man -l "$1" >/dev/null 2>&1 || ! command -v man >/dev/null' - \
  "$prefix/share/man/man1/fontnames.1"
check "fontnames names a font" sh -c '"$1" /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf | grep -q "	DejaVu Sans$"' - \
  "$prefix/bin/fontnames"

# The installed program on a virtual display, started from another folder.
e2e_display
(cd "$out/elsewhere" && XDG_DATA_HOME="$out/xdg" GLYVANT_SCALE=1 timeout 60 "$prefix/bin/glyvant" \
   >"$out/stdout.txt" 2>"$out/stderr.txt"; echo $? >"$out/rc") &
i=0
until win=$(xdotool search --onlyvisible --name '^Glyvant$' 2>/dev/null | head -n 1) && [ -n "$win" ]; do
  i=$((i + 1)); [ $i -gt 300 ] && fail "the installed program shows its window"
  sleep 0.1
done
sleep 1.5
xdotool windowfocus "$win" 2>/dev/null; sleep 0.3
shot() {
  import -window root "$out/root.png"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  convert "$out/root.png" -crop "640x480+$X+$Y" +repage "$out/$1.png"
}
shot started
xdotool key F1; sleep 1.5
shot help
# The help window opens over the right of the screen, beyond the main window
# and beyond where a "cannot open the help file" box would stand.
check "F1 opens the installed help file" \
  [ "$(compare -metric AE "$out/started.png[150x200+475+150]" "$out/help.png[150x200+475+150]" null: 2>&1)" != 0 ]
xdotool key alt+F4; sleep 0.5
xdotool windowfocus "$win" 2>/dev/null; sleep 0.3
xdotool key alt+q
i=0
until [ -s "$out/rc" ]; do i=$((i + 1)); [ $i -gt 100 ] && fail "Alt+Q ends the installed program"; sleep 0.1; done
check "the installed program ends with 0" [ "$(cat "$out/rc")" = 0 ]

check "uninstall" sh -c 'sh "$1/tools/install.sh" uninstall "$2" >"$3/uninstall.log" 2>&1' - "$src" "$prefix" "$out"
listing >"$out/after.txt"
check "uninstall leaves the prefix as it was" cmp -s "$out/before.txt" "$out/after.txt"
echo "all steps passed"
