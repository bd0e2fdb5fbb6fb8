#!/bin/sh
# End-to-end run of the frame demo on the sdl host: a virtual X display, the
# demo shown, screenshots with its frame active and inactive (a second copy
# takes the focus), then Alt+F4 closes each copy, which must exit with 0.
# Usage: e2e.sh FRAMEDEMO OUTDIR. Exit 77 when Xvfb, xdotool or import is missing.
set -u
demo=$1
out=$2
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
done
mkdir -p "$out"

. "$(dirname "$0")/../xvfb.sh"
start_xvfb "$out"

start_demo() {  # prints the X window id of a new copy
  rm -f "$out/rc.$1"
  (GLYVANT_SCALE=1 timeout 60 "$demo"; echo $? >"$out/rc.$1") >>"$out/framedemo.log" 2>&1 &
  before=$2
  i=0
  while :; do
    for w in $(xdotool search --onlyvisible --name Glyvant 2>/dev/null); do
      case " $before " in *" $w "*) ;; *) sleep 0.5; echo "$w"; return 0 ;; esac
    done
    i=$((i + 1)); [ $i -gt 100 ] && return 1
    sleep 0.1
  done
}

wait_exit() {  # waits up to 10 s for a copy to end; prints its exit code
  i=0
  until [ -s "$out/rc.$1" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo timeout; return 1; }
    sleep 0.1
  done
  cat "$out/rc.$1"
}

first=$(start_demo 1 "") || { echo "no window"; exit 1; }
xdotool windowfocus "$first"; sleep 0.5
import -window root "$out/framedemo-active.png"

second=$(start_demo 2 "$first") || { echo "no second window"; exit 1; }
xdotool windowmove "$second" 400 300; xdotool windowfocus "$first"; sleep 0.3
xdotool windowfocus "$second"; sleep 0.5
import -window root "$out/framedemo-inactive.png"

xdotool key alt+F4
rc2=$(wait_exit 2)
xdotool windowfocus "$first"; sleep 0.3
xdotool key alt+F4
rc1=$(wait_exit 1)
echo "exit codes: $rc1 $rc2"
[ "$rc1" = 0 ] && [ "$rc2" = 0 ]
