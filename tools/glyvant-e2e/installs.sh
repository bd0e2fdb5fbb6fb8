#!/bin/sh
# End-to-end run of Glyvant's installs on the sdl host, with a fresh system
# drive: one run installs a font into C:\WINDOWS\SYSTEM with copying, one
# into C:\WINDOWS with copying, one into C:\FONTS without copying from a
# source typed as a relative path, and refuses a font whose file has the 8.3
# name of the first (nothing in the target changes, the refused font stays
# on show and Install again is refused again). Then a file that sorts
# first comes into the source folder, and a second run started from another
# folder finds every installed font "installed" and drawn in its own face:
# the sample pane as it was in the font's preview before the install. Last, a
# run in a folder whose bad.ttf cannot be read as a font, with a FIFO named
# like its resource fork beside it: selecting it brings the "Could not
# display font" box at once, and the program still answers its keys. Then a
# font from a download folder is installed into F:\ with copying, the
# download is deleted, and a run started again draws it from the copy.
# Each check prints PASS or FAIL; the first FAIL ends the run with 1.
# Usage: installs.sh GLYVANT OUTDIR. Exit 77 when a tool or font is missing.
set -u
. "$(dirname "$0")/common.sh"
glyvant=$(absolute "$1")
e2e_setup "$2" Xvfb xdotool import convert compare sha256sum
mkdir -p "$out/xdg" "$out/work/fonts" "$out/work/other" "$out/elsewhere" "$out/damaged"
drive_c="$out/xdg/glyvant/c"

# Long host names, so that the DOS view shows aliases: in fonts/ DEJAVU~1.TTF
# (DejaVu Sans), LIBERA~1.TTF (Liberation Mono), LIBERA~2.TTF (Liberation
# Serif); in other/ DEJAVU~1.TTF again, holding DejaVu Serif.
dejavu=/usr/share/fonts/truetype/dejavu
liberation=/usr/share/fonts/truetype/liberation
cp "$dejavu/DejaVuSans.ttf" "$out/work/fonts/DejaVu Sans long.ttf" &&
  cp "$liberation/LiberationMono-Regular.ttf" "$out/work/fonts/Liberation Mono long.ttf" &&
  cp "$liberation/LiberationSerif-Regular.ttf" "$out/work/fonts/Liberation Serif long.ttf" &&
  cp "$dejavu/DejaVuSerif.ttf" "$out/work/other/DejaVu Serif long.ttf" &&
  [ -f "$dejavu/DejaVuSans-Bold.ttf" ] ||
  { echo "missing the DejaVu or Liberation fonts"; exit 77; }

e2e_display

system="$drive_c/windows/system"
windows="$drive_c/windows"
win_ini="$windows/win.ini"
registered() {  # registered NAME VALUE: WIN.INI [fonts] holds "NAME (TrueType)=VALUE"
  tr -d '\r' <"$win_ini" | sed -n '/^\[fonts\]/,/^\[/p' | grep -qxF "$1 (TrueType)=$2"
}
not_registered() { ! tr -d '\r' <"$win_ini" | grep -q "^$1 (TrueType)="; }
checksums() { (cd "$1" && find . -type f | sort | xargs -r sha256sum); }
sample() { echo "$1 156 213 248 120"; }
target() {  # target PATH: types PATH into the target field and leaves it
  keys alt+t
  xdotool type --delay 60 "$1"
  keys Tab
}
preview() {  # preview SHOT: waits for a sample and keeps its picture
  check "$1: a sample is drawn" wait_for has_ink_now "$1"
}
has_ink_now() { sleep 0.3; shot "$1"; has_ink $(sample "$1"); }

mkdir -p "$drive_c/fonts"
start_glyvant 1 "$out/work"
# A source typed as a relative path is taken below the current folder, whole.
keys alt+s
xdotool type --delay 60 'fonts'
keys Tab

# DejaVu Sans into the system directory, with copying (the default).
keys alt+f Home
preview preview-sans
keys alt+i
check "DejaVu Sans: DEJAVU~1.TTF copied into the system directory" wait_for exists "$system/dejavu~1.ttf"
check "DejaVu Sans: registered by bare name" wait_for registered "DejaVu Sans" DEJAVU~1.FOT

# Liberation Mono into the Windows directory, with copying.
keys alt+f Down
preview preview-mono
target 'c:\windows'
keys alt+i
check "Liberation Mono: LIBERA~1.TTF copied into the Windows directory" wait_for exists "$windows/libera~1.ttf"
check "Liberation Mono: registered by bare name" wait_for registered "Liberation Mono" LIBERA~1.FOT

# Liberation Serif into C:\FONTS without copying: the resource names the
# source file by its whole path.
keys alt+f Down
preview preview-serif
target 'c:\fonts'
keys alt+c alt+i
check "Liberation Serif: the .FOT is made in C:\\FONTS" wait_for exists "$drive_c/fonts/libera~2.fot"
check "Liberation Serif: the .TTF is not copied" missing "$drive_c/fonts/libera~2.ttf"
check "Liberation Serif: registered with its whole path" wait_for registered "Liberation Serif" 'C:\FONTS\LIBERA~2.FOT'
fot_text=$(tr -c '[:print:]' '\n' <"$drive_c/fonts/libera~2.fot" | grep -io '[a-z]:\\[^ ]*libera~2\.ttf' | head -n 1)
case $fot_text in
  [zZ]:\\*) pass "Liberation Serif: the resource names $fot_text" ;;
  *) fail "Liberation Serif: the resource names a whole path (it names '$fot_text')" ;;
esac

# DejaVu Serif, whose file in other/ has the 8.3 name of the first install:
# refused before anything is touched.
target 'c:\windows\system'
keys alt+c
keys alt+s
xdotool type --delay 60 'other'
keys Tab alt+f Home
preview preview-other
before=$(checksums "$system")
keys alt+i
sleep 0.5
shot refused
check_box "DejaVu Serif: the install is refused with a message" refused preview-other
keys Return
sleep 0.3
shot refused-closed
check "DejaVu Serif: the refused font's sample stays on show" same_area refused-closed preview-other 156 213 248 120
check "DejaVu Serif: the refused font's name stays on show" same_area refused-closed preview-other 48 339 358 40
keys alt+i
sleep 0.5
shot refused-again
check_box "DejaVu Serif: Install again is refused again" refused-again preview-other
keys Return
sleep 0.3
check "DejaVu Serif: every file of the system directory is as it was" [ "$(checksums "$system")" = "$before" ]
check "DejaVu Serif: not registered" not_registered "DejaVu Serif"
quit_glyvant 1

# A file that sorts before DejaVu Sans's comes into the source folder: the
# aliases the DOS view gave stay with their files.
cp "$dejavu/DejaVuSans-Bold.ttf" "$out/work/fonts/DejaVu Sans Bold aaa.ttf"
start_glyvant 2 "$out/elsewhere"
# The source as DOS names it: the one saved at the end of run 1 is other/.
saved_source=$(tr -d '\r' <"$windows/glyvant.ini" | sed -n 's/^Source=//p')
keys alt+s
xdotool type --delay 60 "${saved_source%other}fonts"
keys Tab
# The list: dejavu~1 (DejaVu Sans), dejavu~2 (the new file), libera~1, libera~2.
drawn_as() {  # drawn_as SHOT PREVIEW: installed, and the sample as in the preview
  sleep 0.8
  shot "$1"
  check "$1: 'installed' is shown" has_ink $(installed_area "$1")
  check "$1: drawn in its own face" same_area "$1" "$2" 156 213 248 120
}
keys alt+f Home
drawn_as second-sans preview-sans
keys Down Down
drawn_as second-mono preview-mono
keys Down
drawn_as second-serif preview-serif
quit_glyvant 2

# DejaVu Sans Bold (installed by no run) with its first four bytes no sfnt
# tag: its names still read, but it is no font to draw. A reader looking for
# its resource fork would block on the FIFO for good.
{ printf 'NOT1'; tail -c +5 "$dejavu/DejaVuSans-Bold.ttf"; } >"$out/damaged/bad.ttf"
mkfifo "$out/damaged/._bad.ttf"
box_now() { sleep 0.3; shot "$1"; message_box_over "$1" "$2" >/dev/null; }
start_glyvant 3 "$out"
keys alt+s
xdotool type --delay 60 'damaged'
keys Tab
shot before-bad
keys alt+f Home
check "bad.ttf: a message box comes up" wait_for box_now bad-font before-bad
check_box "bad.ttf: the box says the font cannot be displayed" bad-font before-bad
keys Return
sleep 0.3
shot after-bad
check "bad.ttf: Return closes the box" main_caption_active after-bad
quit_glyvant 3

# Liberation Sans from a download folder into F:\ (the desktop's font
# folder) with copying; the download is deleted, and a run started again
# finds the copy installed and draws it from the copy.
fonts_folder="$out/xdg/fonts"
mkdir -p "$out/work/download"
cp "$liberation/LiberationSans-Regular.ttf" "$out/work/download/sans.ttf"
start_glyvant 4 "$out/work"
keys alt+s
xdotool type --delay 60 'download'
keys Tab alt+f Home
preview preview-download
target 'f:\'
[ "$(ini_value "$windows/glyvant.ini" Copy)" = 1 ] || keys alt+c
keys alt+i
check "Liberation Sans: copied into F:\\" wait_for exists "$fonts_folder/sans.ttf"
check "Liberation Sans: registered with its whole path" wait_for registered "Liberation Sans" 'F:\SANS.FOT'
fot_text=$(tr -c '[:print:]' '\n' <"$fonts_folder/sans.fot" | grep -io '[a-z]:\\[^ ]*sans\.ttf' | head -n 1)
check "Liberation Sans: the resource names the copy (it names '$fot_text')" [ "$(echo "$fot_text" | tr a-z A-Z)" = 'F:\SANS.TTF' ]
check "Liberation Sans: no temporary in F:\\" [ "$(find "$fonts_folder" -maxdepth 1 -type f | wc -l)" -eq 2 ]
quit_glyvant 4
rm "$out/work/download/sans.ttf"
start_glyvant 5 "$out/work"
keys alt+s
xdotool type --delay 60 'f:\'
keys Tab alt+f Home
drawn_as copy-sans preview-download
quit_glyvant 5
echo "all steps passed; pictures in $out"
