#!/bin/sh
# Glyvant's own figures. On the offscreen host, in-process (app_bench, the
# real WinMain driven by steps in its loop, in a folder of the corpus' fonts):
#   start   main() to the end of the main window's first paint;
#   select  a file chosen in the list to the painted sample (ShowFont), median
#           per font, as a ratio to drawing the sample with FreeType directly
#           (each glyph loaded once, timed interleaved); median of 7 runs;
#   memory  VmHWM / VmRSS after 10, 100 and 1,000 fonts, slope per font.
# From outside (the program is not changed for them):
#   start  exec to the main window on the display (sdl, Xvfb, xdotool), 5 runs;
#   idle   the running program with nothing to do for 10 s, on the offscreen
#          host and on sdl: process CPU time (utime + stime of /proc/PID/stat)
#          over wall time.
#   sh bench/run_app.sh BUILD_DIR
set -eu
[ $# -eq 1 ] || { echo "usage: sh bench/run_app.sh BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target glyvant app_bench -j 4 >/dev/null
scratch="$build/bench-app"
rm -rf "$scratch"; mkdir -p "$scratch/home" "$scratch/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf "$scratch/fonts/"
# The corpus bench/run.sh lists, or every installed .ttf file.
mkdir -p "$scratch/corpus" "$scratch/corpus-home"
if [ -s "$build/bench-corpus.txt" ]; then cat "$build/bench-corpus.txt"; else
  find /usr/share/fonts/truetype -name '*.ttf' | sort; fi | while read -r f; do
  ln -sf "$f" "$scratch/corpus/"
done
export XDG_DATA_HOME="$scratch/home"
. "$root/tools/xvfb.sh"
start_xvfb "$scratch"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "$xvfb" 2>/dev/null' EXIT

now_ns() { date +%s%N; }
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
launch() {  # launch [HOST]
  (cd "$scratch/fonts" && exec env GLYVANT_HOST="${1:-sdl}" GLYVANT_SCALE=1 "$build/bin/glyvant") >/dev/null 2>&1 &
  pid=$!
}
wait_window() {  # up to 30 s; ends the script when the window never shows
  tries=0
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 6000 ] || { echo "  the main window did not show within 30 s" >&2; exit 1; }
    sleep 0.005
  done
}
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=; }

# Seven runs; the first is shown whole, each run's ratio (its median of
# per-font ratios) is kept, and their median is the figure.
echo "the program on the offscreen host, $(ls "$scratch/corpus" | wc -l) fonts in its folder:"
ratios=
for run in 1 2 3 4 5 6 7; do
  out=$(cd "$scratch/corpus" && XDG_DATA_HOME="$scratch/corpus-home" "$build/bin/app_bench" 1000)
  [ "$run" -eq 1 ] && printf '%s\n' "$out" | sed 's/^ratio /run 1 ratio /; s/^/  /'
  ratio=$(printf '%s\n' "$out" | sed -n 's/^ratio ShowFont path[^:]*: *\([0-9.]*\).*/\1/p')
  ratios="$ratios $ratio"
done
echo "  per-run ratios:$ratios"
echo "$ratios" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ r[NR] = $1 } END {
  printf "  ratio ShowFont path / FreeType directly, median of %d runs: %.2f (target 1.5)\n", NR, r[int((NR + 1) / 2)] }'

echo "start to the main window on the display (sdl, 5 runs):"
for run in 1 2 3 4 5; do
  t0=$(now_ns); launch; wait_window; t1=$(now_ns)
  printf "  run %d: %d ms\n" "$run" "$(((t1 - t0) / 1000000))"
  stop
done

# The share of one core over 10 s, once the window is up and settled.
idle_share() {
  k0=$(cpu_ticks "$pid"); t0=$(now_ns); sleep 10; k1=$(cpu_ticks "$pid"); t1=$(now_ns)
  awk -v h="$1" -v d="$((k1 - k0))" -v hz="$(getconf CLK_TCK)" -v ns="$((t1 - t0))" \
    'BEGIN { printf "  %-10s %.4f of one core (%.2f%%, %d ticks in %.1f s)\n", h, (d / hz) / (ns / 1e9), 100 * (d / hz) / (ns / 1e9), d, ns / 1e9 }'
}

echo "idle processor use of the running program (10 s):"
# The offscreen host shows nothing to wait for: the window is up well within 2 s.
launch offscreen; sleep 2; idle_share offscreen; stop
launch; wait_window; sleep 1; idle_share sdl; stop
