# shellcheck shell=sh
# Sourced by the scripts that press keys in the real program: a fresh
# "$scratch/corpus" of symbolic links to the corpus bench/run.sh lists (or
# every installed .ttf file), its size in count (more than $keys, or the
# script ends), the program's data folder under the scratch folder, and a
# private Xvfb display (start_xvfb sets xvfb).
#   key_corpus BUILD SCRATCH KEYS ROOT
key_corpus() {
  rm -rf "$2"; mkdir -p "$2/corpus"
  if [ -s "$1/bench-corpus.txt" ]; then cat "$1/bench-corpus.txt"; else
    find /usr/share/fonts/truetype -name '*.ttf' | sort; fi | while read -r f; do
    ln -sf "$f" "$2/corpus/"
  done
  count=$(find "$2/corpus" -name '*.ttf' | wc -l)
  [ "$count" -gt "$3" ] || { echo "only $count fonts for $3 Downs" >&2; exit 1; }
  export XDG_DATA_HOME="$2/home"
  # shellcheck source=tools/xvfb.sh
  . "$4/tools/xvfb.sh"
  start_xvfb "$2"
}
