#!/bin/sh
# End-to-end run of the frame demo on the sdl host on a 1280 x 1024 virtual
# display: with GLYVANT_SCALE=1 the window is 640 x 480; without it the host
# picks twice the screen, 1280 x 960, the largest that fits. In that copy the
# caption is dragged with the mouse: while the button is held an inverted
# outline shows where the window would go and the window stays; when it goes
# up the window moves there. Screenshots of both moments; Alt+F4 closes each
# copy, which must exit with 0.
# Usage: drag-e2e.sh FRAMEDEMO OUTDIR. Exit 77 when Xvfb, xdotool, import or
# convert is missing.
set -u
demo=$1
out=$2
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
done
mkdir -p "$out"

. "$(dirname "$0")/../xvfb.sh"
start_xvfb "$out" 1280x1024x24

failed=0
fail() { echo "FAIL: $*"; failed=1; }

start_demo() {  # start_demo TAG SCALE ("" for none): prints the X window id
  rm -f "$out/rc.$1"
  (if [ -n "$2" ]; then export GLYVANT_SCALE="$2"; else unset GLYVANT_SCALE; fi
   timeout 60 "$demo"; echo $? >"$out/rc.$1") >>"$out/framedemo.log" 2>&1 &
  i=0
  until w=$(xdotool search --onlyvisible --name Glyvant 2>/dev/null | head -n 1) && [ -n "$w" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && return 1
    sleep 0.1
  done
  sleep 0.5
  echo "$w"
}

close_demo() {  # close_demo TAG WINDOW: Alt+F4, then the exit code must be 0
  xdotool windowfocus "$2"; sleep 0.3
  xdotool key alt+F4
  i=0
  until [ -s "$out/rc.$1" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && { fail "copy $1 did not end"; return; }
    sleep 0.1
  done
  [ "$(cat "$out/rc.$1")" = 0 ] || fail "copy $1 exited with $(cat "$out/rc.$1")"
}

size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: *//p'; }
position_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Position: *\([0-9]*,[0-9]*\).*/\1/p'; }

# await_pixels NAME X,Y,RRGGBB ...: screenshots into NAME.png until every
# pixel (coordinates of the 640 x 480 screen, scaled by $scale from the
# window's origin) has its colour; false after about ten seconds.
await_pixels() {
  name=$1; shift
  tries=0
  while :; do
    import -window root "$out/$name.png"
    wrong=""
    for probe in "$@"; do
      x=${probe%%,*}; rest=${probe#*,}; y=${rest%%,*}; want=${rest#*,}
      px=$((ox + x * scale)); py=$((oy + y * scale))
      got=$(convert "$out/$name.png" -format "%[hex:p{$px,$py}]" info: 2>/dev/null)
      [ "$got" = "$want" ] || wrong="$wrong ($x,$y) is $got, not $want;"
    done
    [ -z "$wrong" ] && return 0
    tries=$((tries + 1))
    [ $tries -gt 40 ] && { echo "$name:$wrong"; return 1; }
    sleep 0.25
  done
}

# GLYVANT_SCALE still decides.
one=$(start_demo 1 1) || { echo "no window at GLYVANT_SCALE=1"; exit 1; }
[ "$(size_of "$one")" = 640x480 ] || fail "GLYVANT_SCALE=1 gives $(size_of "$one"), not 640x480"
close_demo 1 "$one"

# Without it, twice the screen fits 1280 x 1024.
two=$(start_demo 2 "") || { echo "no window at the chosen scale"; exit 1; }
echo "chosen size: $(size_of "$two")"
[ "$(size_of "$two")" = 1280x960 ] || fail "1280 x 1024 gives $(size_of "$two"), not 1280x960"
scale=2
origin=$(position_of "$two")
ox=${origin%,*}
oy=${origin#*,}
xdotool windowfocus "$two"; sleep 0.3

# The demo's window lies at (40, 30) to (440, 290) of the screen. Its
# caption is taken at (240, 40) and dragged 50 right and 50 down.
xdotool mousemove --window "$two" $((240 * scale)) $((40 * scale))
sleep 0.2
xdotool mousedown 1
sleep 0.2
xdotool mousemove --window "$two" $((265 * scale)) $((65 * scale))
sleep 0.1
xdotool mousemove --window "$two" $((290 * scale)) $((90 * scale))
# While held: the window's left line is where it was (black); the outline's
# left edge at x 90 turns the white client black, its right edge at x 488
# turns the grey desktop dark grey.
await_pixels drag-outline 40,150,000000 41,150,C0C0C0 91,150,000000 488,200,808080 ||
  fail "no outline while dragging, or the window moved before the release"
xdotool mouseup 1
# Released: the window's left line is at x 90, its old place is desktop, and
# no outline is left (x 488 is the moved window's grey border).
await_pixels drag-moved 90,150,000000 91,150,C0C0C0 40,150,C0C0C0 488,200,C0C0C0 ||
  fail "the window did not move to the outline when the button went up"
close_demo 2 "$two"

exit $failed
