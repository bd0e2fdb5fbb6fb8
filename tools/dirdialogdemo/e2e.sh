#!/bin/sh
# End-to-end run of the directory dialog demo on the sdl host: a virtual X
# display and a fresh drive D: holding \FONTS\NEW. With the keyboard alone:
# browse from D:\ into \FONTS\NEW, screenshot the dialog, type a missing
# directory to get "Directory not found" (screenshot), then type the name
# 'deep', which is taken below the listed directory, and press Enter. The demo
# must print "result: d:\fonts\new\deep" and exit with 0.
# Usage: e2e.sh DIRDIALOGDEMO OUTDIR. Exit 77 when Xvfb, xdotool or import is missing.
set -u
demo=$1
out=$2
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
done
rm -rf "$out"
mkdir -p "$out/xdg" "$out/d/fonts/new" "$out/d/fonts/other"

. "$(dirname "$0")/../xvfb.sh"
start_xvfb "$out"

wait_window() {  # up to 30 s for a visible window whose name matches $1; prints its id
  i=0
  while :; do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    [ -s "$out/rc" ] && return 1  # the demo ended
    i=$((i + 1)); [ $i -gt 300 ] && return 1
    sleep 0.1
  done
}

no_window() {  # what the display and the demo show when no window came
  echo "no window on $DISPLAY after $(($(date +%s) - started)) s"
  [ -s "$out/rc" ] && echo "the demo ended with $(cat "$out/rc")"
  xwininfo -root -children 2>&1 | sed 's/^/  /'
  exit 1
}

keys() { xdotool key --delay 80 "$@"; sleep 0.4; }

# The demo starts in D:\, the fresh drive.
(cd "$out/d" && XDG_DATA_HOME="$out/xdg" GLYVANT_DRIVE_D="$out/d" GLYVANT_SCALE=1 \
   timeout 60 "$demo" >"$out/stdout.txt" 2>"$out/stderr.txt"; echo $? >"$out/rc") &
started=$(date +%s)
win=$(wait_window Glyvant) || no_window
echo "window after $(($(date +%s) - started)) s"
sleep 1
xdotool windowfocus "$win" 2>/dev/null; sleep 0.3

# Edit line -> Tab -> directory list. Enter selects [current]; Down to 'fonts'
# ([parent] is absent at the root), Enter lists it; Down twice: [parent],
# 'new'; Enter lists d:\fonts\new.
keys Tab Return Down Return Down Down Return
import -window root "$out/dirdialog.png"

# Back to the edit line, whose text is then all selected; a missing directory.
keys shift+Tab
xdotool type --delay 60 'd:\fonts\nope\'
keys Return
sleep 0.5
import -window root "$out/notfound.png"
keys Return

# The edit line again shows d:\fonts\new, all selected: 'deep' replaces it.
xdotool type --delay 60 'deep'
keys Return

i=0
until [ -s "$out/rc" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && { echo "the demo did not end"; exit 1; }
  sleep 0.1
done
echo "exit code: $(cat "$out/rc")"
printf 'printed: %s\n' "$(cat "$out/stdout.txt")"
[ "$(cat "$out/rc")" = 0 ] && [ "$(cat "$out/stdout.txt")" = 'result: d:\fonts\new\deep' ]
