#!/bin/sh
# End-to-end run of the Fonts panel on the sdl host, with a fresh system
# drive: Glyvant installs DejaVu Sans into C:\WINDOWS\SYSTEM and Liberation
# Serif into F:\, both with copying, and WIN.INI gets an entry whose .FOT
# does not exist. The panel lists the three, the missing one as such, and
# removes all three: the first with its font file (Alt+D in the Remove Font
# box), the others without. Then Glyvant, started again, shows the first as
# not installed. Each check prints PASS or FAIL; the first FAIL ends the run
# with 1. Usage: fonts-panel.sh GLYVANT GLYVANT_FONTS OUTDIR. Exit 77 when a
# tool or font is missing.
set -u
glyvant=$1
panel=$2
out=$3
for tool in Xvfb xdotool import convert compare; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
done
case $glyvant in /*) ;; *) glyvant="$(pwd)/$glyvant" ;; esac
case $panel in /*) ;; *) panel="$(pwd)/$panel" ;; esac
rm -rf "$out"
mkdir -p "$out/xdg" "$out/work/fonts"
out=$(cd "$out" && pwd)
drive_c="$out/xdg/glyvant/c"
dejavu=/usr/share/fonts/truetype/dejavu
liberation=/usr/share/fonts/truetype/liberation
# In the DOS view: DEJAVU~1.TTF (DejaVu Sans), LIBERA~1.TTF (Liberation Serif).
cp "$dejavu/DejaVuSans.ttf" "$out/work/fonts/DejaVu Sans long.ttf" &&
  cp "$liberation/LiberationSerif-Regular.ttf" "$out/work/fonts/Liberation Serif long.ttf" ||
  { echo "missing the DejaVu or Liberation fonts"; exit 77; }

. "$(dirname "$0")/../xvfb.sh"
start_xvfb "$out"
. "$(dirname "$0")/common.sh"

system="$drive_c/windows/system"
win_ini="$drive_c/windows/win.ini"
fonts_folder="$out/xdg/fonts"
registered() { tr -d '\r' <"$win_ini" | sed -n '/^\[fonts\]/,/^\[/p' | grep -q "^$1 (TrueType)="; }
not_registered() { ! registered "$1"; }
sample() { echo "$1 156 213 248 120"; }
has_ink_now() { sleep 0.3; shot "$1"; has_ink $(sample "$1"); }
target() {  # target PATH: types PATH into Glyvant's target field and leaves it
  keys alt+t
  xdotool type --delay 60 "$1"
  keys Tab
}

# 1. Two installs with Glyvant, then an entry whose resource is missing.
start_glyvant 1 "$out/work/fonts"
keys alt+f Home
check "DejaVu Sans: a sample is drawn" wait_for has_ink_now glyvant-sans
[ "$(ini_value "$drive_c/windows/glyvant.ini" Copy)" = 0 ] && keys alt+c
keys alt+i
check "DejaVu Sans: copied into the system directory" wait_for exists "$system/dejavu~1.ttf"
check "DejaVu Sans: registered" wait_for registered "DejaVu Sans"
keys alt+f Down
target 'f:\'
keys alt+i
check "Liberation Serif: copied into F:\\" wait_for exists "$fonts_folder/libera~1.ttf"
check "Liberation Serif: registered" wait_for registered "Liberation Serif"
quit_glyvant 1
# The ghost's line goes right after the section's heading.
sed -i 's/^\[fonts\]\r$/[fonts]\r\nGhost Font (TrueType)=GHOST.FOT\r/' "$win_ini"
check "Ghost Font: registered" registered "Ghost Font"

# 2. The panel removes all three, started from another folder.
program=$panel caption=Fonts start_glyvant 2 "$out/work"
sleep 0.5
shot panel-start
# The panel sits at (48, 40); its list at 6 + 14 dialog units in, on 2 x 2
# pixel units, below a caption and a frame.
check "the panel: the first font's sample is drawn" has_ink panel-start 62 290 480 100
remove() {  # remove NAME SHOT [alt+d]: Alt+R, the box, Enter
  keys alt+r
  sleep 0.5
  shot "$2-box"
  check_box "$1: the Remove Font box comes up" "$2-box" "$2-before"
  [ $# -gt 2 ] && keys "$3"
  keys Return
  check "$1: no longer registered" wait_for not_registered "$1"
  sleep 0.5
  shot "$2-after"
  check "$1: no message box" main_caption_active_panel "$2-after"
}
main_caption_active_panel() { [ "$(navy_count "$1" 52 44 500 14)" -gt 1000 ]; }
cp "$out/panel-start.png" "$out/sans-before.png"
remove "DejaVu Sans" sans alt+d
check "DejaVu Sans: its .FOT is deleted" missing "$system/dejavu~1.fot"
check "DejaVu Sans: its font file is deleted" missing "$system/dejavu~1.ttf"
cp "$out/sans-after.png" "$out/ghost-before.png"
remove "Ghost Font" ghost
cp "$out/ghost-after.png" "$out/serif-before.png"
remove "Liberation Serif" serif
check "Liberation Serif: its .FOT is deleted" missing "$fonts_folder/libera~1.fot"
check "Liberation Serif: its font file stays" exists "$fonts_folder/libera~1.ttf"
check "the journal is cleared" [ ! -s "$drive_c/windows/glyvant.jnl" ]
program=$panel caption=Fonts quit_glyvant 2 Escape

# 3. Glyvant again: DejaVu Sans is not installed, and drawn from a preview.
start_glyvant 3 "$out/work/fonts"
keys alt+f Home
check "DejaVu Sans again: a sample is drawn" wait_for has_ink_now glyvant-again
check "DejaVu Sans again: 'installed' is not shown" blank $(installed_area glyvant-again)
quit_glyvant 3
echo "all steps passed; pictures in $out"
