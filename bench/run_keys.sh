#!/bin/sh
# Processor time per key of the real program on the sdl host, under a private
# Xvfb display, in a folder of the corpus' fonts, with key presses by xdotool:
#   Down       in the file list: the next font is selected and its preview
#              shown, the heaviest common key;
#   Tab        from the file list to Install, and Shift+Tab back: the focus
#              moves and two controls repaint, nothing else changes;
#   Ctrl       a key the program takes in and ignores: what the host and the
#              message loop cost alone.
# The keys are interleaved (Down, Tab, Shift+Tab, Ctrl, ...), KEYS Downs a run, in
# RUNS runs of a fresh program, each run on fonts of its own: run N starts
# (N - 1) x KEYS fonts down the list (untimed), so no run walks the fonts
# another walked. Each key is timed by the program's processor
# time (the first field of /proc/PID/task/*/schedstat, nanoseconds) from
# before the press until the program has settled: every thread asleep and the
# time unchanged for a while, bounded by a time-out.
# The floor of a Down, timed beside each run (before it in odd runs, after it
# in even ones): keys_floor drawing the sample of each font of the run's slice
# of the corpus (in the list's order, as app_bench lists it) with FreeType
# directly, at the program's default sample (16
# points, 21 pixels, in the pane's 236 x 108), its processor time per font;
# then the same again paced, waiting before each font as a program waiting
# for the next key does, so that it starts each font as a key's work starts.
# The host's floor, timed beside each run too (after it in odd runs, before
# it in even ones): sdl_keys_floor, a bare SDL program with a window of the
# same size, pressed KEYS times Down (it presents the part of the window a
# Down changes) and Ctrl (ignored), timed as the program's keys are.
#   sh bench/run_keys.sh BUILD_DIR [RUNS [KEYS]]
set -eu
if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: sh bench/run_keys.sh BUILD_DIR [RUNS [KEYS]]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
runs=${2:-7}
keys=${3:-50}
root=$(cd "$(dirname "$0")/.." && pwd)
sh "$root/tools/deps.sh" xvfb xdotool
cmake --build "$build" --target glyvant keys_floor sdl_keys_floor app_bench -j 4 >/dev/null
scratch="$build/bench-keys"
# shellcheck source=bench/key_corpus.sh
. "$root/bench/key_corpus.sh"
key_corpus "$build" "$scratch" "$keys" "$root"
pid=
# shellcheck disable=SC2154  # xvfb is set by start_xvfb
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "$xvfb" 2>/dev/null' EXIT

# "CPU_NS BUSY": the processor time of all the program's threads, and how
# many of them are running or waiting to run (state R or D), in one read.
probe() {
  awk '
    FILENAME ~ /schedstat$/ { ns += $1; next }
    { sub(/^.*\) /, ""); if ($1 == "R" || $1 == "D") busy++ }
    END { printf "%.0f %d\n", ns, busy }' "/proc/$1"/task/*/schedstat "/proc/$1"/task/*/stat 2>/dev/null
}
# Sets ns and busy from one probe of the program.
sample() {
  read -r ns busy <<EOF
$(probe "$pid")
EOF
}
# Milliseconds since some fixed point, for the time-outs.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# settle BEFORE: waits until the program has taken the key (its processor
# time moved from BEFORE; up to 2 s), then until it is asleep with the time
# unchanged over quiet_ms (up to 5 s); sets cpu to the settled time.
quiet_ms=60
settle() {
  t0=$(now_ms)
  sample
  while [ "$ns" = "$1" ] && [ $(($(now_ms) - t0)) -lt 2000 ]; do
    sleep 0.002
    sample
  done
  cpu=$ns; since=$(now_ms)
  while :; do
    sleep 0.01
    sample
    now=$(now_ms)
    if [ "$ns" != "$cpu" ] || [ "$busy" -gt 0 ]; then cpu=$ns; since=$now; fi
    [ $((now - since)) -lt "$quiet_ms" ] || break
    [ $((now - t0)) -lt 5000 ] || { timeouts=$((timeouts + 1)); break; }
  done
}

# press KEY FILE: one key press, its processor time appended to FILE in ns.
press() {
  before=$(probe "$pid" | cut -d' ' -f1)
  xdotool key "$1"
  settle "$before"
  kill -0 "$pid" 2>/dev/null || { echo "  the program ended at the key $1" >&2; exit 1; }
  echo $((cpu - before)) >>"$2"
}

# Waits for the window of the program $pid and gives it the focus.
focus_window() {
  tries=0
  until win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$win" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 3000 ] || { echo "  the window did not show within 30 s" >&2; exit 1; }
    sleep 0.01
  done
  xdotool windowfocus --sync "$win"
}

# The host's floor: KEYS Downs and Ctrls of the bare SDL program, appended to
# sdl-down.all and sdl-ctrl.all. Its Down presents the part of the window a
# Down in the file list changes (the list's two rows to the preview's
# sample, one box on the sdl host).
sdl_floor() {
  "$build/bin/sdl_keys_floor" 46 209 362 172 >"$scratch/sdl-floor.txt" 2>&1 &
  pid=$!
  focus_window
  press ctrl "$scratch/warm"
  j=0
  while [ "$j" -lt "$keys" ]; do
    press Down "$scratch/sdl-down.all"
    press ctrl "$scratch/sdl-ctrl.all"
    j=$((j + 1))
  done
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=
}

# The current preview file in the program's TEMP directory.
preview() { find "$XDG_DATA_HOME/glyvant/c/temp" -iname '*.fot' 2>/dev/null | head -n 1; }

median_ns() {  # median_ns FILE: the median of its nanosecond lines
  sort -n "$1" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.0f", m }'
}
median_ms() { awk -v n="$(median_ns "$1")" 'BEGIN { printf "%.2f", n / 1e6 }'; }

# floor RUN SKIP: the floor over the fonts the run walks, its per-font times
# appended to floor.all (paced: paced.all), its median printed.
floor() {
  sed -n "$(($2 + 2)),$(($2 + keys + 1))p" "$scratch/list" >"$scratch/slice"
  # shellcheck disable=SC2046  # one argument a file; the names have no blanks
  "$build/bin/keys_floor" 21 236 108 $(cat "$scratch/slice") >"$scratch/floor.$1"
  sed 1d "$scratch/floor.$1" | awk '{ printf "%.0f\n", $1 * 1e6 }' >>"$scratch/floor.all"
  # shellcheck disable=SC2046
  "$build/bin/keys_floor" --pause "$pause_ms" 21 236 108 $(cat "$scratch/slice") >"$scratch/paced.$1"
  sed 1d "$scratch/paced.$1" | awk '{ printf "%.0f\n", $1 * 1e6 }' >>"$scratch/paced.all"
  sed -n 's/^floor \([0-9.]*\) ms.*/\1/p' "$scratch/floor.$1"
}

# The list's files in its order (its 8.3 names sort otherwise than the
# host's), from the program's own list on the offscreen host.
(cd "$scratch/corpus" && XDG_DATA_HOME="$scratch/list-home" GLYVANT_BENCH_LIST="$scratch/list" \
  "$build/bin/app_bench" 1 >/dev/null)
[ -s "$scratch/list" ] || { echo "app_bench listed no files" >&2; exit 1; }

timeouts=0
: >"$scratch/floor.all"; : >"$scratch/paced.all"
# The paced floor waits this long before each font: a key comes after the
# previous one has settled (60 ms without processor time), so the program
# starts each key's work with the caches and clock of a waiting process.
pause_ms=60
echo "processor time per key, sdl host, $count fonts in the folder, $runs runs of $keys Downs, $((2 * keys)) Tabs, $keys Ctrls:"
: >"$scratch/down.all"; : >"$scratch/tab.all"; : >"$scratch/ctrl.all"
: >"$scratch/sdl-down.all"; : >"$scratch/sdl-ctrl.all"
run=1
while [ "$run" -le "$runs" ]; do
  rm -rf "$XDG_DATA_HOME"; mkdir -p "$XDG_DATA_HOME"
  [ $((run % 2)) -eq 0 ] && sdl_floor
  (cd "$scratch/corpus" && exec env GLYVANT_HOST=sdl GLYVANT_SCALE=1 "$build/bin/glyvant") >"$scratch/out-$run.txt" 2>&1 &
  pid=$!
  focus_window
  # The focus into the file list and the run's first font, untimed.
  : >"$scratch/warm"
  press alt+f "$scratch/warm"; press Home "$scratch/warm"
  skip=$(((run - 1) * keys % (count - keys)))
  [ $((run % 2)) -eq 1 ] && floor_ms=$(floor "$run" "$skip")
  if [ "$skip" -gt 0 ]; then
    before=$(probe "$pid" | cut -d' ' -f1)
    xdotool key --delay 2 --repeat "$skip" Down
    settle "$before"
  fi
  first_fot=$(preview)
  : >"$scratch/down.$run"; : >"$scratch/tab.$run"
  i=0
  while [ "$i" -lt "$keys" ]; do
    press Down "$scratch/down.$run"
    press Tab "$scratch/tab.$run"
    press shift+Tab "$scratch/tab.$run"
    press ctrl "$scratch/ctrl.all"
    i=$((i + 1))
  done
  last_fot=$(preview)
  if [ -z "$first_fot" ] || [ "$first_fot" = "$last_fot" ]; then
    echo "  run $run: the preview did not change (first '$first_fot', last '$last_fot')" >&2; exit 1
  fi
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=
  [ $((run % 2)) -eq 0 ] && floor_ms=$(floor "$run" "$skip")
  [ $((run % 2)) -eq 1 ] && sdl_floor
  printf "  run %d (fonts %d to %d): Down %s ms, Tab %s ms, floor %s ms (medians)\n" "$run" "$((skip + 2))" \
    "$((skip + keys + 1))" "$(median_ms "$scratch/down.$run")" "$(median_ms "$scratch/tab.$run")" "$floor_ms"
  cat "$scratch/down.$run" >>"$scratch/down.all"; cat "$scratch/tab.$run" >>"$scratch/tab.all"
  run=$((run + 1))
done
[ "$timeouts" -eq 0 ] || echo "  $timeouts keys did not settle within 5 s (counted as far as they went)"
echo "CPU per key on sdl (Down, new preview): median $(median_ms "$scratch/down.all") ms"
echo "CPU per key on sdl (Tab, focus moves): median $(median_ms "$scratch/tab.all") ms"
echo "CPU per key on sdl (Ctrl, ignored): median $(median_ms "$scratch/ctrl.all") ms"
echo "FreeType floor per font (the same fonts, drawn directly): median $(median_ms "$scratch/floor.all") ms"
echo "FreeType floor per font, paced (${pause_ms} ms before each, as the keys come): median $(median_ms "$scratch/paced.all") ms"
echo "bare SDL program per key: Down (the same part presented) median $(median_ms "$scratch/sdl-down.all") ms, Ctrl (ignored) median $(median_ms "$scratch/sdl-ctrl.all") ms"
awk -v d="$(median_ns "$scratch/down.all")" -v f="$(median_ns "$scratch/floor.all")" \
  'BEGIN { printf "CPU per Down / FreeType floor: %.2fx (target 1.5)\n", d / f }'
awk -v d="$(median_ns "$scratch/down.all")" -v f="$(median_ns "$scratch/floor.all")" \
  -v h="$(median_ns "$scratch/sdl-down.all")" \
  'BEGIN { printf "CPU per Down / (FreeType floor + bare SDL Down): %.2fx\n", d / (f + h) }'
awk -v d="$(median_ns "$scratch/down.all")" -v f="$(median_ns "$scratch/paced.all")" \
  'BEGIN { printf "CPU per Down / paced FreeType floor: %.2fx\n", d / f }'
awk -v d="$(median_ns "$scratch/down.all")" -v f="$(median_ns "$scratch/paced.all")" \
  -v h="$(median_ns "$scratch/sdl-down.all")" \
  'BEGIN { printf "CPU per Down / (paced FreeType floor + bare SDL Down): %.2fx\n", d / (f + h) }'
