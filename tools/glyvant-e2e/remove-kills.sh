#!/bin/sh
# End-to-end run of a removal killed part way, on the sdl host: Liberation
# Sans, installed by Glyvant into F:\ with copying, removed with the Fonts
# panel with its font file. A first run lists the removal's file steps
# (GLYVANT_KILL_STEPS); then, from the same starting data each time, the
# platform kills the panel just before each of those steps in turn
# (GLYVANT_KILL_AT), and the panel is started again. After each restart F:\
# and WIN.INI hold the whole font or nothing of it.
# Each check prints PASS or FAIL; the first FAIL ends the run with 1.
# Usage: remove-kills.sh GLYVANT GLYVANT_FONTS OUTDIR. Exit 77 when a tool or font is missing.
set -u
glyvant=$1
panel=$2
out=$3
for tool in Xvfb xdotool import convert compare sha256sum; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
done
case $glyvant in /*) ;; *) glyvant="$(pwd)/$glyvant" ;; esac
case $panel in /*) ;; *) panel="$(pwd)/$panel" ;; esac
font=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
[ -f "$font" ] || { echo "missing $font"; exit 77; }
rm -rf "$out"
mkdir -p "$out/xdg" "$out/work/download"
out=$(cd "$out" && pwd)
cp "$font" "$out/work/download/sans.ttf"

. "$(dirname "$0")/../xvfb.sh"
start_xvfb "$out"
. "$(dirname "$0")/common.sh"

windows="$out/xdg/glyvant/c/windows"
fonts_folder="$out/xdg/fonts"
state() {  # the files of F:\ with their checksums, and WIN.INI's entry
  (cd "$fonts_folder" && find . -type f | sort | xargs -r sha256sum)
  tr -d '\r' <"$windows/win.ini" | grep '^Liberation Sans (TrueType)='
}
has_ink_now() { sleep 0.3; shot "$1"; has_ink $(sample_area "$1"); }

# The starting data: Liberation Sans installed into F:\ with copying.
start_glyvant setup "$out/work"
keys alt+s
xdotool type --delay 60 'download'
keys Tab alt+t
xdotool type --delay 60 'f:\'
keys Tab
[ "$(ini_value "$windows/glyvant.ini" Copy)" = 0 ] && keys alt+c
keys alt+f Home
check "setup: a sample is drawn" wait_for has_ink_now setup
keys alt+i
check "setup: the font is installed" wait_for exists "$fonts_folder/sans.fot"
quit_glyvant setup
cp -a "$out/xdg" "$out/xdg-start"
before=$(state)
restore() { rm -rf "$out/xdg"; cp -a "$out/xdg-start" "$out/xdg"; }

# The panel: started, Alt+R, Alt+D in the box, Enter.
panel_start() { program=$panel caption=Fonts launch_glyvant "$@"; }
panel_quit() { program=$panel caption=Fonts quit_glyvant "$1" Escape; }
remove_keys() {
  keys alt+r
  sleep 0.5
  keys alt+d Return
}
# As in install-kills.sh: the platform's own caches are left out of the count.
export GLYVANT_KILL_SKIP="/glyvant/dosnames/:/glyvant/tempdirs"

# The whole removal, its steps listed.
restore
rm -f "$out/steps.txt"
export GLYVANT_KILL_STEPS="$out/steps.txt"
panel_start whole "$out/work" || fail "whole: the panel's window appears"
steps_before=$(wc -l <"$out/steps.txt" 2>/dev/null || echo 0)
remove_keys
check "the whole removal takes the entry out" \
  wait_for sh -c '! tr -d "\r" <"$1" | grep -q "^Liberation Sans (TrueType)="' - "$windows/win.ini"
sleep 0.5
panel_quit whole
unset GLYVANT_KILL_STEPS
after=$(state)
check "the removal deletes both files" [ -z "$(find "$fonts_folder" -type f)" ]
sed -n "$((steps_before + 1)),\$p" "$out/steps.txt" >"$out/remove-steps.txt"
kills=$(awk '{ print $1 }' "$out/remove-steps.txt")
count=$(echo "$kills" | wc -w)
check "the removal has file steps to kill before ($count)" [ "$count" -ge 4 ]
# The removal to kill: the panel started on the work folder, the font removed.
removal() { panel_start "$1" "$out/work" && remove_keys; }

for k in $kills; do
  kill_before "$k" "$out/remove-steps.txt" removal
  panel_start "restart-$k" "$out/work" 600 0 || fail "restart-$k: the panel's window appears"
  panel_quit "restart-$k"
  now=$(state)
  if [ "$now" = "$before" ]; then
    pass "kill before step $k: F:\\ and WIN.INI hold the whole font"
  elif [ "$now" = "$after" ]; then
    pass "kill before step $k: F:\\ and WIN.INI hold nothing of it"
  else
    fail "kill before step $k: F:\\ and WIN.INI hold neither the font nor its removal: $now"
  fi
done
echo "all steps passed; pictures in $out"
