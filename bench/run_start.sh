#!/bin/sh
# Glyvant's start as a user sees it: from exec of the real program to the end
# of the first present of its main window on the sdl host, under a private
# Xvfb display. The host writes the moment to GLYVANT_MARK_PRESENT (nothing
# else in the program is changed for it); start_bench spawns the program,
# waits for the mark and ends the program. Two folders, each with a fresh
# system drive (XDG_DATA_HOME) made by its warm-up run:
#   few fonts  four TrueType files, the typical user's folder;
#   corpus     symbolic links to the benchmark corpus (bench/run.sh), or to
#              every installed .ttf file.
# Runs take turns between the folders; RUNS (default 11, at least 7) after one
# warm-up run each. The last line is the figure against the 50 ms target.
#   sh bench/run_start.sh BUILD_DIR [RUNS]
set -eu
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: sh bench/run_start.sh BUILD_DIR [RUNS]" >&2; exit 2; }
build=$(cd "$1" && pwd)
runs=${2:-11}
[ "$runs" -ge 7 ] || { echo "run_start.sh: at least 7 runs" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
sh "$root/tools/deps.sh" xvfb xdotool fonts-dejavu-core
cmake --build "$build" --target glyvant start_bench -j 4 >/dev/null

scratch="$build/bench-start"
rm -rf "$scratch"
mkdir -p "$scratch/few" "$scratch/few-home" "$scratch/corpus" "$scratch/corpus-home"
for f in DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSansMono; do
  cp "/usr/share/fonts/truetype/dejavu/$f.ttf" "$scratch/few/"
done
if [ -s "$build/bench-corpus.txt" ]; then cat "$build/bench-corpus.txt"; else
  find /usr/share/fonts/truetype -name '*.ttf' | sort; fi | while read -r f; do
  ln -sf "$f" "$scratch/corpus/"
  echo "$f" >>"$scratch/list"
done
# A folder of about 30,000 fonts: hard links to the corpus' files under
# numbered long names, timed on a first start (its home removed before each
# run) and on later ones.
mkdir -p "$scratch/many" "$scratch/many-home"
"$build/bin/start_bench" --links "$scratch/many" 32 <"$scratch/list" >/dev/null
few=$(ls "$scratch/few" | wc -l)
corpus=$(ls "$scratch/corpus" | wc -l)
many=$(ls "$scratch/many" | wc -l)

. "$root/tools/xvfb.sh"
start_xvfb "$scratch"
unset GLYVANT_SCALE SDL_RENDER_DRIVER SDL_VIDEODRIVER
export GLYVANT_HOST=sdl

out="$scratch/start.out"
"$build/bin/start_bench" --present "$build/bin/glyvant" "$scratch/presented" "$runs" \
  "few fonts ($few)" "$scratch/few" "$scratch/few-home" \
  "corpus ($corpus links)" "$scratch/corpus" "$scratch/corpus-home" \
  "many ($many), first start" "$scratch/many" "fresh:$scratch/many-first-home" \
  "many ($many), later start" "$scratch/many" "$scratch/many-home" >"$out"
echo "Start of glyvant (sdl host, Xvfb), $runs runs each, taking turns:"
cat "$out"
median=$(awk '$1 == "few" && $2 == "fonts" { for (i = 1; i < NF; i++) if ($i == "median") print $(i + 1) }' "$out")
first=$(awk '$1 == "many" && /first start/ { for (i = 1; i < NF; i++) if ($i == "median") print $(i + 1) }' "$out")
awk -v f="$first" -v m="$median" 'BEGIN { printf "first start in the folder of many fonts vs few fonts: %.2fx (target 2x)\n", f / m }'
echo "start to first present, sdl: median $median ms (target 50 ms)"
