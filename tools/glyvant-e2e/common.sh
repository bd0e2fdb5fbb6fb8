# Sourced by Glyvant's end-to-end scripts first: the start they share (the
# tools checked, a fresh output folder, a private display), the checks, keys,
# screenshots and picture probes, and starting and quitting the program.
# Starting the program expects $glyvant (the program, absolute).

# e2e_setup OUT TOOL...: skips the run (status 77) when a tool is missing,
# makes OUT afresh and sets $out to its absolute path.
e2e_setup() {
  dir=$1; shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
  done
  rm -rf "$dir"
  mkdir -p "$dir"
  out=$(cd "$dir" && pwd)
}
absolute() { case $1 in /*) echo "$1" ;; *) echo "$(pwd)/$1" ;; esac; }
# e2e_display [SCREEN]: a private virtual display for the run, stopped when
# the script exits (tools/xvfb.sh).
e2e_display() {
  . "$(dirname "$0")/../xvfb.sh"
  start_xvfb "$out" "$@"
}

pass() { printf "PASS: %s\n" "$1"; }
fail() { printf "FAIL: %s\n" "$1"; exit 1; }
check() {  # check DESCRIPTION COMMAND...: PASS when the command succeeds
  what=$1; shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

keys() { xdotool key --delay 80 "$@"; sleep 0.5; }

wait_for() {  # wait_for TEST ARG...: up to 20 s until the test holds
  i=0
  until "$@"; do
    i=$((i + 1)); [ $i -gt 200 ] && return 1
    sleep 0.1
  done
}
exists() { [ -e "$1" ]; }
missing() { [ ! -e "$1" ]; }
fot_count() { find "$1" -maxdepth 1 -name '*.fot' | wc -l; }
one_fot_in() { [ "$(fot_count "$1")" -eq 1 ]; }
no_fot_in() { [ "$(fot_count "$1")" -eq 0 ]; }
the_fot_in() { find "$1" -maxdepth 1 -name '*.fot' | head -n 1; }
one_ttf_in() { [ "$(find "$1" -maxdepth 1 -name '*.ttf' | wc -l)" -eq 1 ]; }
the_ttf_in() { find "$1" -maxdepth 1 -name '*.ttf' | head -n 1; }

# Glyvant draws its 640 x 480 screen into one SDL window at scale 1; pictures
# are taken of that window. Points below are in Glyvant's screen pixels,
# with 8 x 16 dialog base units: a dialog unit is 2 pixels either way.
win=
shot() {
  import -window root "$out/root.png"
  geometry=$(xdotool getwindowgeometry --shell "$win") || return 1
  eval "$geometry"
  convert "$out/root.png" -crop "640x480+$X+$Y" +repage "$out/$1.png"
}
pixel() { convert "$out/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
# Darkest grey level (0..255) in a rectangle X Y W H of a picture.
darkest() {
  convert "$out/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -depth 8 -format '%[min]' info:
}
has_ink() { [ "$(darkest "$@")" -lt 128 ]; }

# Windows 3.1's active caption colour. A message box is found by what it is,
# not by one pixel whose place depends on the faces' metrics: the main
# window's caption turns inactive, and a caption bar appears that the same
# screen without the box does not have.
navy='rgb(0,0,128)'
navy_count() {  # navy_count PICTURE X Y W H: navy pixels in a rectangle
  convert "$out/$1.png" -crop "$4x$5+$2+$3" +repage -fill white +opaque "$navy" \
    -format '%[fx:int((1-mean.r)*w*h+0.5)]' info:
}
main_caption_active() { [ "$(navy_count "$1" 36 36 381 18)" -gt 1000 ]; }
# The navy regions ("W H X Y", one a line) that picture $1 has and picture $2 has not.
new_navy_regions() {
  convert "$out/$1.png" -fill white +opaque "$navy" -fill black -opaque "$navy" "$out/mask-a.png" &&
    convert "$out/$2.png" -fill white +opaque "$navy" -fill black -opaque "$navy" -negate "$out/mask-b.png" &&
    convert "$out/mask-a.png" "$out/mask-b.png" -compose lighten -composite \
      -define connected-components:verbose=true -connected-components 4 null: 2>/dev/null |
    sed -n 's/^ *[0-9]*: \([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\) .* gray(0)$/\1 \2 \3 \4/p'
}
message_box_over() {  # message_box_over PICTURE WITHOUT_THE_BOX: the box is found, or why not
  if main_caption_active "$1"; then echo "the main window's caption is still active"; return 1; fi
  regions=$(new_navy_regions "$1" "$2")
  # A caption bar: wider than a list's highlight, about one line of caption text high.
  # A navy border of a window under the box (a dialog's frame) may cut the bar into
  # pieces on one row: those are joined when only a few pixels lie between them.
  bar=$(echo "$regions" | awk '$2 >= 12 && $2 <= 30 {
      k = $4 " " $2; if (!(k in lo) || $3 < lo[k]) lo[k] = $3
      if ($3 + $1 > hi[k]) hi[k] = $3 + $1; sum[k] += $1 }
    END { for (k in sum) if (sum[k] >= 120 && hi[k] - lo[k] - sum[k] <= 8) {
      split(k, a, " "); print hi[k] - lo[k], a[2], lo[k], a[1]; exit } }')
  if [ -z "$bar" ]; then
    echo "no new caption bar among the new navy regions: $(echo $regions | tr '\n' ';')"; return 1
  fi
  set -- $bar
  echo "a box with a $1 x $2 caption bar at ($3, $4)"
}
check_box() {  # check_box DESCRIPTION PICTURE WITHOUT_THE_BOX
  if found=$(message_box_over "$2" "$3"); then pass "$1: $found"; else fail "$1: $found"; fi
}
differs() { ! same_area "$@"; }
same_area() {  # same_area PICTURE1 PICTURE2 X Y W H: no pixel differs
  [ "$(compare -metric AE "$out/$1.png[$5x$6+$3+$4]" "$out/$2.png[$5x$6+$3+$4]" null: 2>&1)" = 0 ]
}
blank() { [ "$(darkest "$@")" -ge 250 ]; }
# The sample pane's inside, the installed line and the name line's inside.
# The client area starts at (36, 55), inside the border and below the caption.
sample_area() { echo "$1 156 213 248 120"; }
installed_area() { echo "$1 152 339 256 12"; }
name_area() { echo "$1 48 367 358 12"; }
display_empty() { blank $(name_area "$1") && blank $(sample_area "$1"); }

# launch_glyvant RUN [FOLDER [TENTHS [SETTLE]]]: starts the program in FOLDER
# ($out/fonts) and waits up to TENTHS tenths of a second (300) for its
# window, then SETTLE seconds (1.5) before it takes keys. True once the
# window shows; false when the program ends first or the time runs out.
# With open_path set, the program is given it as its argument; $program and
# $caption, when set, name another program of the project and its window's
# caption (the Fonts panel: glyvant-fonts, "Fonts").
open_path=
launch_glyvant() {
  rm -f "$out/rc-$1"
  (cd "${2:-$out/fonts}" && XDG_DATA_HOME="$out/xdg" GLYVANT_SCALE=1 \
     timeout 240 "${program:-$glyvant}" ${open_path:+"$open_path"} >"$out/stdout-$1.txt" 2>"$out/stderr-$1.txt"
   echo $? >"$out/rc-$1") &
  i=0
  until win=$(xdotool search --onlyvisible --name "^${caption:-Glyvant}\$" 2>/dev/null | head -n 1) && [ -n "$win" ]; do
    i=$((i + 1)); [ $i -gt "${3:-300}" ] && return 1
    [ -s "$out/rc-$1" ] && return 1
    sleep 0.1
  done
  sleep "${4:-1.5}"
  xdotool windowfocus "$win" 2>/dev/null; sleep 0.3
}

start_glyvant() {  # start_glyvant RUN [FOLDER]: starts in FOLDER ($out/fonts), waits for the window
  launch_glyvant "$@" && return 0
  [ -s "$out/rc-$1" ] && fail "run $1: the window appears (ended with $(cat "$out/rc-$1"))"
  fail "run $1: the window appears"
}

quit_glyvant() {  # quit_glyvant RUN [KEY]: Alt+Q (or KEY), exit status 0, nothing from the sanitizers
  keys "${2:-alt+q}"
  wait_for exists "$out/rc-$1" && [ -s "$out/rc-$1" ] || sleep 1
  check "run $1: ${2:-Alt+Q} ends the program" [ -s "$out/rc-$1" ]
  check "run $1: exit status 0 (was $(cat "$out/rc-$1"))" [ "$(cat "$out/rc-$1")" = 0 ]
  check "run $1: no sanitizer report on the error output" \
    sh -c '! grep -q -E "AddressSanitizer|LeakSanitizer|runtime error:" "$1"' - "$out/stderr-$1.txt"
}

ini_value() {  # ini_value FILE KEY: the value of KEY (carriage returns dropped)
  tr -d '\r' <"$1" | sed -n "s/^$2=//p" | head -n 1
}

# Killing a program before one of its file steps (the platform's kill hook,
# GLYVANT_KILL_AT and GLYVANT_KILL_STEPS). The caller defines restore (back
# to the starting data) and a function that starts the program as run RUN
# and gives it the keys of the work to kill.

# The step a listing names, without the numbers that differ from run to run
# (process ids and counters in temporaries' names).
step_key() { sed -E 's/^[0-9]+ //; s/[0-9a-f]{3,}//g; s/[0-9]+//g'; }

# killed_once K RUN STEPS START: from the starting data, START RUN is run
# with the hook set to step K; true when it was killed by SIGKILL before the
# very step STEPS (the listing of a whole run) names as K.
killed_once() {
  restore
  rm -f "$out/steps-$2.txt"
  export GLYVANT_KILL_AT=$1 GLYVANT_KILL_STEPS="$out/steps-$2.txt"
  "$4" "$2"
  unset GLYVANT_KILL_AT GLYVANT_KILL_STEPS
  wait_for sh -c '[ -s "$1" ]' - "$out/rc-$2" || return 1
  [ "$(cat "$out/rc-$2")" = 137 ] || return 1
  killed=$(tail -n 1 "$out/steps-$2.txt")
  [ "${killed%% *}" = "$1" ] &&
    [ "$(echo "$killed" | step_key)" = "$(awk -v k="$1" '$1 == k' "$3" | step_key)" ]
}

# kill_before K STEPS START: killed_once in up to three runs (a run that
# went otherwise, a key lost under load, is tried again); fails the script
# when none was killed before step K.
kill_before() {
  step_what=$(awk -v k="$1" '$1 == k { print $2 " " $3 }' "$2")
  tries=1
  until killed_once "$1" "kill-$1-$tries" "$2" "$3"; do
    tries=$((tries + 1))
    [ $tries -gt 3 ] && fail "kill before step $1 ($step_what): no run of three was killed before that step"
  done
  pass "kill before step $1 ($step_what): killed by SIGKILL before it (run $tries)"
}
