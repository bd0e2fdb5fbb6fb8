#!/bin/sh
# End-to-end run of an install killed part way, on the sdl host: Liberation
# Sans from a download folder into F:\ (the desktop's font folder) with
# copying. A first run lists the install's file steps (GLYVANT_KILL_STEPS);
# then, from the same starting data each time, the platform kills the
# program just before each of those steps in turn (GLYVANT_KILL_AT), and a
# restart follows. After each restart F:\ and WIN.INI hold exactly what they
# held before the install or the whole install, and no temporary or preview
# file is left. Of a run of writes to one file only the first and the last
# are killed before: the ones between are alike.
# Each check prints PASS or FAIL; the first FAIL ends the run with 1.
# Usage: install-kills.sh GLYVANT OUTDIR. Exit 77 when a tool or font is missing.
set -u
. "$(dirname "$0")/common.sh"
glyvant=$(absolute "$1")
font=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
e2e_setup "$2" Xvfb xdotool import convert compare sha256sum
[ -f "$font" ] || { echo "missing $font"; exit 77; }
mkdir -p "$out/xdg" "$out/work/download"
cp "$font" "$out/work/download/sans.ttf"

e2e_display

windows="$out/xdg/glyvant/c/windows"
fonts_folder="$out/xdg/fonts"
temp="$out/xdg/glyvant/c/temp"
state() {  # the files of F:\ with their checksums, and WIN.INI's entry
  (cd "$fonts_folder" && find . -type f | sort | xargs -r sha256sum)
  [ -f "$windows/win.ini" ] && tr -d '\r' <"$windows/win.ini" | grep '^Liberation Sans (TrueType)='
}
temporaries() { find "$fonts_folder" "$windows" "$temp" -maxdepth 1 -type f \( -name '~g*' -o -name '.*.tmp' -o -name '~gprev*' \); }

# The starting data: the source and the target set, copying on, nothing installed.
start_glyvant setup "$out/work"
keys alt+s
xdotool type --delay 60 'download'
keys Tab alt+t
xdotool type --delay 60 'f:\'
keys Tab
quit_glyvant setup
[ "$(ini_value "$windows/glyvant.ini" Copy)" = 1 ] ||
  { start_glyvant setup2 "$out/work"; keys alt+c; quit_glyvant setup2; }
cp -a "$out/xdg" "$out/xdg-start"
before=$(state)
# Every run, the whole one too, starts from a fresh copy of that data: the
# same copy takes the same steps (stored listings are of the folders' own
# identity, which a copy changes).
restore() { rm -rf "$out/xdg"; cp -a "$out/xdg-start" "$out/xdg"; }

# restart RUN: the next start, which has done its recovery once the window
# shows (a loaded machine may take a while); quit at once.
restart() {
  launch_glyvant "$1" "$out/work" 600 0 || fail "$1: the window appears"
  quit_glyvant "$1"
}

# install RUN: selects the font, waits for its sample, presses Alt+I.
install() {
  keys alt+f Home
  check "run $1: a sample is drawn" wait_for has_ink_now "$1"
  steps_before=$(wc -l <"$out/steps.txt" 2>/dev/null || echo 0)
  keys alt+i
}
has_ink_now() { sleep 0.3; shot "$1"; has_ink $(sample_area "$1"); }

# The platform's own caches on the way (stored aliases and listings, whose
# writes depend on how long ago a folder changed) and its record of the
# folders of temporaries are left out of the count, so that the same keys
# take the same numbered steps in every run; their kills are tested in
# process.
export GLYVANT_KILL_SKIP="/glyvant/dosnames/:/glyvant/tempdirs"

# The whole install, its steps listed.
rm -f "$out/steps.txt"
restore
export GLYVANT_KILL_STEPS="$out/steps.txt"
start_glyvant whole "$out/work"
install whole
check "the whole install registers the font" \
  wait_for sh -c 'tr -d "\r" <"$1" | grep -q "^Liberation Sans (TrueType)=F:\\\\SANS.FOT$"' - "$windows/win.ini"
sleep 0.5
steps_after=$(wc -l <"$out/steps.txt")
quit_glyvant whole
unset GLYVANT_KILL_STEPS
after=$(state)
check "the install makes files in F:\\" [ "$after" != "$before" ]
# The steps of the install: those after Alt+I, up to the font shown again.
sed -n "$((steps_before + 1)),${steps_after}p" "$out/steps.txt" >"$out/install-steps.txt"
# Kill points: every step, but of a run of writes to one file only the
# first and the last.
kills=$(awk '{ key = $2 " " $3 }
  key == last && $2 == "write" { run[++n] = $1; next }
  { flush(); last = key; n = 1; run[1] = $1 }
  function flush() { for (i = 1; i <= n; i++) if (i == 1 || i == n) print run[i]; n = 0 }
  END { flush() }' "$out/install-steps.txt")
count=$(echo "$kills" | wc -w)
check "the install has file steps to kill before ($count of $(wc -l <"$out/install-steps.txt"))" [ "$count" -ge 6 ]

# The install to kill: Glyvant started on the work folder, the first font
# selected and, once drawn, installed.
install_first() {
  if launch_glyvant "$1" "$out/work"; then
    keys alt+f Home
    wait_for has_ink_now "$1"
    keys alt+i
  fi
}

for k in $kills; do
  kill_before "$k" "$out/install-steps.txt" install_first
  restart "restart-$k"
  now=$(state)
  if [ "$now" = "$before" ]; then
    pass "kill before step $k: F:\\ and WIN.INI hold what they held before"
  elif [ "$now" = "$after" ]; then
    pass "kill before step $k: F:\\ and WIN.INI hold the whole install"
  else
    fail "kill before step $k: F:\\ and WIN.INI hold neither the old state nor the whole install: $now"
  fi
  left=$(temporaries)
  check "kill before step $k: no temporary is left ($left)" [ -z "$left" ]
done
echo "all steps passed; pictures in $out"
