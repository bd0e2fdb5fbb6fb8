#!/bin/sh
# The font entry benchmark: a Select + Release cycle of fonts that are not
# installed against ReadFontNames alone, and the memory held per added font.
# Uses the name benchmark's corpus (BUILD_DIR/bench-corpus.txt, written by
# bench/run.sh) when it exists, otherwise every .ttf below
# /usr/share/fonts/truetype.   sh bench/run_fontentry.sh BUILD_DIR [N]
set -eu
if [ $# -lt 1 ]; then
  echo "usage: sh bench/run_fontentry.sh BUILD_DIR [N]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
count=${2:-200}
cmake --build "$build" --target fontentry_bench -j 4 >/dev/null

list="$build/bench-corpus.txt"
if [ ! -s "$list" ]; then
  list="$build/bench-fontentry-corpus.txt"
  find /usr/share/fonts/truetype -name '*.ttf' -type f | sort >"$list"
fi
echo "corpus list: $list"

# A private system drive (its WIN.INI registers nothing), so the benchmark
# leaves the user's alone and every font is previewed, not installed.
export XDG_DATA_HOME="$build/bench-fontentry-home"
rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME"
"$build/bin/fontentry_bench" "$list" "$count"
