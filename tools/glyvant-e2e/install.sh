#!/bin/sh
# `make install` and `make uninstall` (CMake's install, cmake/GlyvantInstall.cmake, and
# tools/uninstall.sh) into a fresh prefix: a relative prefix is refused, the files land
# where the desktop looks for them, the desktop entries and the metainfo are valid, the
# installed program (started as its desktop entry starts it, from another folder) opens
# on the font file it is given and its own help on F1, uninstall leaves the prefix as it
# was, and an install staged with DESTDIR names the program as its final place does.
# Each check prints PASS or FAIL; the first FAIL ends the run with 1.
# Usage: install.sh SOURCE_DIR BUILD_DIR OUTDIR. Exit 77 when a tool is missing.
set -u
. "$(dirname "$0")/common.sh"
src=$1 build=$2
e2e_setup "$3" Xvfb xdotool import convert desktop-file-validate appstreamcli
mkdir -p "$out/prefix/share/keep" "$out/xdg" "$out/elsewhere" "$out/fonts"
prefix=$out/prefix
echo 'a file of the prefix before the install' >"$prefix/share/keep/note"

listing() { (cd "$prefix" && find . | sort && cat share/keep/note); }

listing >"$out/before.txt"
check "make install refuses a relative PREFIX" sh -c \
  'cd "$2" && ! make -s -C "$1" install BUILD="$3" PREFIX="~/.local" >"$2/relative.log" 2>&1 &&
   grep -q "PREFIX must be an absolute path" "$2/relative.log" && [ ! -e "$1/~" ]' - "$src" "$out" "$build"
# What `make install` runs once the build is done (the test does not build:
# other tests run from the same build at the same time).
check "install into $prefix" sh -c 'cmake --install "$1" --prefix "$2" >"$3/install.log" 2>&1' - \
  "$build" "$prefix" "$out"
for f in bin/glyvant bin/fontnames lib/glyvant/glyvant lib/glyvant/glyvant.hlp lib/glyvant/installed \
         share/applications/glyvant.desktop share/icons/hicolor/32x32/apps/glyvant.png \
         share/icons/hicolor/64x64/apps/glyvant.png share/icons/hicolor/128x128/apps/glyvant.png \
         share/icons/hicolor/scalable/apps/glyvant.svg share/man/man1/fontnames.1.gz \
         share/man/man1/glyvant.1.gz share/metainfo/org.glyvant.glyvant.metainfo.xml; do
  check "installed: $f" [ -f "$prefix/$f" ]
done
if [ -x "$build/bin/glyvant-fonts" ]; then
  for f in bin/glyvant-fonts lib/glyvant/glyvant-fonts share/applications/glyvant-fonts.desktop \
           share/man/man1/glyvant-fonts.1.gz; do
    check "installed: $f" [ -f "$prefix/$f" ]
  done
fi
check "bin/glyvant links to the program beside its help" [ "$(readlink "$prefix/bin/glyvant")" = ../lib/glyvant/glyvant ]
check "bin/glyvant and bin/fontnames can be run" [ -x "$prefix/bin/glyvant" ] && [ -x "$prefix/bin/fontnames" ]
for entry in "$prefix"/share/applications/*.desktop; do
  check "$(basename "$entry") is valid" desktop-file-validate "$entry"
done
entry=$prefix/share/applications/glyvant.desktop
check "the desktop entry starts the installed program with the file it is handed" \
  grep -qx "Exec=$prefix/bin/glyvant %f" "$entry"
check "the desktop entry takes TrueType files" grep -qx "MimeType=font/ttf;application/x-font-ttf;" "$entry"
check "the metainfo is valid" appstreamcli validate --no-net "$prefix/share/metainfo/org.glyvant.glyvant.metainfo.xml"
check "the icons are PNG pictures of 32, 64 and 128 pixels" sh -c \
  'for s in 32 64 128; do [ "$(identify -format %wx%h "$1/${s}x$s/apps/glyvant.png")" = ${s}x$s ] || exit 1; done' \
  - "$prefix/share/icons/hicolor"
check "the scalable icon draws" sh -c 'convert -background none "$1" -resize 64x64 "$2/svg.png" &&
  [ "$(identify -format %wx%h "$2/svg.png")" = 64x64 ]' - "$prefix/share/icons/hicolor/scalable/apps/glyvant.svg" "$out"
for page in "$prefix"/share/man/man1/*.1.gz; do
  check "the manual page $(basename "$page") reads" sh -c \
    '! command -v man >/dev/null || [ "$(man -l "$1" 2>&1 >/dev/null)" = "" ]' - "$page"
done
check "fontnames names a font" sh -c '"$1" /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf | grep -q "	DejaVu Sans$"' - \
  "$prefix/bin/fontnames"
check "glyvant --version answers without a display" sh -c \
  'env -u DISPLAY -u WAYLAND_DISPLAY "$1" --version | grep -q "^glyvant [0-9]"' - "$prefix/bin/glyvant"
cp /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf "$out/fonts/"

# The installed program on a virtual display, started from another folder.
e2e_display
# As the desktop starts it: the entry's command with %f the file handed over.
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed "s|%f|$out/fonts/DejaVuSerif.ttf|")
(cd "$out/elsewhere" && XDG_DATA_HOME="$out/xdg" GLYVANT_SCALE=1 timeout 60 $exec_line \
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
# The sample pane's inside (tools/glyvant-e2e/common.sh: sample_area).
check "the file handed over is previewed" \
  [ "$(convert "$out/started.png" -crop 248x120+156+213 +repage -colorspace gray -format '%[min]' info:)" -lt 128 ]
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

check "the folder of the file handed over is saved as the source" sh -c \
  'tr -d "\r" <"$1" | grep -qx "Source=z:.*\\\\fonts"' - "$out/xdg/glyvant/c/windows/glyvant.ini"

check "uninstall" sh -c 'sh "$1/tools/uninstall.sh" "$2" >"$3/uninstall.log" 2>&1' - "$src" "$prefix" "$out"
listing >"$out/after.txt"
check "uninstall leaves the prefix as it was" cmp -s "$out/before.txt" "$out/after.txt"

# Staged with DESTDIR, as a package is made: the files below the stage, named
# by their final place.
check "install staged in DESTDIR" sh -c 'DESTDIR="$2/stage" cmake --install "$1" --prefix /usr >"$2/stage.log" 2>&1' - \
  "$build" "$out"
check "the staged desktop entry names the program on the PATH" \
  grep -qx "Exec=glyvant %f" "$out/stage/usr/share/applications/glyvant.desktop"
check "uninstall from the stage leaves it empty" sh -c \
  'DESTDIR="$2/stage" sh "$1/tools/uninstall.sh" /usr >/dev/null 2>&1 && [ -z "$(find "$2/stage" -mindepth 1)" ]' - "$src" "$out"
echo "all steps passed"
