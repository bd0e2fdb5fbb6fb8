#!/bin/sh
# Glyvant's start with 1,000 installed fonts against its start with none, as
# bench/run_start.sh measures a start (exec to the end of the first present
# on the sdl host under a private Xvfb). The same folder of four TrueType
# files for both; two system drives (XDG_DATA_HOME): one as a new user has
# it, one where installed_fonts has put a .FOT resource in the System
# directory and a WIN.INI "fonts" entry for each of 1,000 fonts of the
# benchmark corpus (bench/run.sh's list, or every installed .ttf file).
# Runs take turns; RUNS (default 11, at least 7) after one warm-up run each.
# The last line is the figure, the ratio of the medians, against 1.2x.
#   sh bench/run_start_installed.sh BUILD_DIR [RUNS]
set -eu
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: sh bench/run_start_installed.sh BUILD_DIR [RUNS]" >&2; exit 2; }
build=$(cd "$1" && pwd)
runs=${2:-11}
[ "$runs" -ge 7 ] || { echo "run_start_installed.sh: at least 7 runs" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
sh "$root/tools/deps.sh" xvfb xdotool fonts-dejavu-core
cmake --build "$build" --target glyvant start_bench installed_fonts -j 4 >/dev/null

scratch="$build/bench-start-installed"
rm -rf "$scratch"
mkdir -p "$scratch/few" "$scratch/none-home" "$scratch/installed-home"
for f in DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSansMono; do
  cp "/usr/share/fonts/truetype/dejavu/$f.ttf" "$scratch/few/"
done
if [ -s "$build/bench-corpus.txt" ]; then cat "$build/bench-corpus.txt"; else
  find /usr/share/fonts/truetype -name '*.ttf' | sort; fi >"$scratch/corpus.txt"
GLYVANT_HOST=offscreen XDG_DATA_HOME="$scratch/installed-home" \
  "$build/bin/installed_fonts" "$scratch/corpus.txt" 1000

. "$root/tools/xvfb.sh"
start_xvfb "$scratch"
unset GLYVANT_SCALE SDL_RENDER_DRIVER SDL_VIDEODRIVER
export GLYVANT_HOST=sdl

out="$scratch/start.out"
"$build/bin/start_bench" --present "$build/bin/glyvant" "$scratch/presented" "$runs" \
  "none installed" "$scratch/few" "$scratch/none-home" \
  "1000 installed" "$scratch/few" "$scratch/installed-home" >"$out"
echo "Start of glyvant (sdl host, Xvfb), four fonts in the folder, $runs runs each, taking turns:"
cat "$out"
median() { awk -v label="$1" '$1 == label && $2 == "installed" { for (i = 1; i < NF; i++) if ($i == "median") print $(i + 1) }' "$out"; }
none=$(median none)
many=$(median 1000)
echo "start with 1000 installed / with none: $(awk -v a="$many" -v b="$none" 'BEGIN { printf "%.2f", a / b }')x ($many ms / $none ms, target 1.2x)"
