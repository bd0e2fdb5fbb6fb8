#!/bin/sh
# Glyvant's resident memory over many fonts, on the offscreen host in process
# (app_bench, the real WinMain driven by steps in its loop), in a folder of
# symbolic links to the benchmark corpus (bench/run.sh's list, or every
# installed .ttf file):
#   installed  1,000 selections of fonts that are installed (installed_fonts
#              registered the folder's fonts first), each drawn from its
#              registered resource; the folder is gone through again past
#              its end;
#   installs   1,000 selections, each font then installed (the Install
#              button's command), from a new system drive.
# Each prints VmHWM and VmRSS at the first paint and after 10, 100 and 1,000
# fonts; the figure is the growth from 100 to 1,000, target at most 8 MB.
#   sh bench/run_memory.sh BUILD_DIR
set -eu
[ $# -eq 1 ] || { echo "usage: sh bench/run_memory.sh BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
cmake --build "$build" --target app_bench installed_fonts -j 4 >/dev/null
scratch="$build/bench-memory"
rm -rf "$scratch"
mkdir -p "$scratch/corpus" "$scratch/installed-home" "$scratch/installs-home"
if [ -s "$build/bench-corpus.txt" ]; then cat "$build/bench-corpus.txt"; else
  find /usr/share/fonts/truetype -name '*.ttf' | sort; fi >"$scratch/corpus.txt"
while read -r f; do ln -sf "$f" "$scratch/corpus/"; done <"$scratch/corpus.txt"
export GLYVANT_HOST=offscreen
XDG_DATA_HOME="$scratch/installed-home" "$build/bin/installed_fonts" "$scratch/corpus.txt" 1000

run() {  # run LABEL HOME [install]
  echo "== $1"
  (cd "$scratch/corpus" && XDG_DATA_HOME="$2" "$build/bin/app_bench" 1000 ${3:-}) >"$scratch/$1.out"
  sed -n '/^memory:/,$p' "$scratch/$1.out"
  growth=$(sed -n 's/^VmRSS growth from 100 to 1000 [a-z]*: \(-*[0-9]*\) kB$/\1/p' "$scratch/$1.out")
  echo "memory growth from 100 to 1000, $1: $(awk -v k="$growth" 'BEGIN { printf "%.1f", k / 1024 }') MB (target 8 MB)"
}
run installed "$scratch/installed-home"
run installs "$scratch/installs-home" install
