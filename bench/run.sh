#!/bin/sh
# The name benchmark: installs its corpus (real TrueType files from Debian's
# font packages), builds its programs and prints, in one run, ReadFontNames
# and the fontnames process against their pread floors and against FreeType,
# the agreement of the names with FreeType's, a folder of symbolic links
# listed against one of hard links, and system call counts.
#   sh bench/run.sh BUILD_DIR
set -eu
if [ $# -ne 1 ]; then
  echo "usage: sh bench/run.sh BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

packages="fonts-dejavu-core fonts-dejavu-extra fonts-noto-core fonts-noto-ui-core fonts-noto-ui-extra
  fonts-liberation fonts-liberation2 fonts-freefont-ttf fonts-croscore fonts-crosextra-carlito
  fonts-crosextra-caladea fonts-lato fonts-open-sans fonts-roboto-unhinted"
sh "$root/tools/deps.sh" $packages libfreetype-dev
cmake --build "$build" --target name_bench fontnames fontnames_floor dir_bench -j 4

list="$build/bench-corpus.txt"
dpkg -L $packages 2>/dev/null | grep -i '\.ttf$' | sort -u | while read -r f; do
  [ -f "$f" ] && echo "$f"
done >"$list"
count=$(wc -l <"$list")
if [ "$count" -lt 500 ]; then
  echo "the corpus has only $count TrueType files (500 needed)" >&2
  exit 1
fi
echo "corpus: $count .ttf files from:" $packages
echo

# A private system drive, so the benchmark leaves the user's alone.
export XDG_DATA_HOME="$build/bench-home"
mkdir -p "$XDG_DATA_HOME"
"$build/bin/name_bench" "$list" "$build/bin/fontnames" "$build/bin/fontnames_floor"

# A folder of symbolic links to the corpus' files against one of hard links,
# listed as the program's file list lists them; a machine of its own.
echo
scratch="$build/bench-dirs"
rm -rf "$scratch"
mkdir -p "$scratch"
XDG_DATA_HOME="$scratch/home" "$build/bin/dir_bench" "$list" "$scratch/folders"
rm -rf "$scratch"

# System calls for one file: inside one process, between marker calls, after
# a warm-up on another file of the same folder; and for a whole process.
one=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
warm=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
echo
if ! command -v strace >/dev/null 2>&1; then
  echo "strace is not installed: system calls not counted (apt-get install strace)"
  "$build/bin/name_bench" --once "$one" "$warm"
  exit 0
fi
echo "system calls for $one:"
log="$build/bench-strace.log"
strace -o "$log" "$build/bin/name_bench" --once "$one" "$warm"
awk '
  /"\/@bench-begin-/ { s = $0; sub(/.*@bench-begin-/, "", s); sub(/".*/, "", s); section = s; next }
  /"\/@bench-end"/    { section = ""; next }
  section != "" {
    name = $0; sub(/\(.*/, "", name)
    total[section]++; calls[section] = calls[section] " " name
  }
  END {
    printf "  %-20s %6s  %s\n", "reader", "calls", "in order"
    n = split("floor ReadFontNames ReadFontNames-kept FreeType", order, " ")
    for (i = 1; i <= n; i++) printf "  %-20s %6d %s\n", order[i], total[order[i]], calls[order[i]]
  }' "$log"
for program in fontnames fontnames_floor; do
  strace -f -c -o "$log.$program" "$build/bin/$program" "$one" >/dev/null
  printf "  %-20s %6s  (whole process)\n" "$program" "$(awk '$NF == "total" { print $4 }' "$log.$program")"
done
echo "system calls over the corpus (whole process):"
for program in fontnames fontnames_floor; do
  # shellcheck disable=SC2046
  strace -f -c -o "$log.$program" "$build/bin/$program" $(cat "$list") >/dev/null
  printf "  %-20s %6s\n" "$program" "$(awk '$NF == "total" { print $4 }' "$log.$program")"
done
