#!/bin/sh
# System calls per Down in the file list of the real program on the sdl host,
# under a private Xvfb display, in a folder of symbolic links to the corpus'
# fonts (as bench/run_keys.sh sets it up): strace -f -c attached to every
# thread once the program has started and selected its first font, over KEYS
# Downs (20), each given time to settle; then each call's count per Down, the
# most made first, and the total. Counts, not times: they hold whatever else
# the machine runs.
#   sh bench/run_key_syscalls.sh BUILD_DIR [KEYS]
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: sh bench/run_key_syscalls.sh BUILD_DIR [KEYS]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
keys=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
sh "$root/tools/deps.sh" xvfb xdotool strace
cmake --build "$build" --target glyvant -j 4 >/dev/null
scratch="$build/bench-syscalls"
# shellcheck source=bench/key_corpus.sh
. "$root/bench/key_corpus.sh"
key_corpus "$build" "$scratch" "$keys" "$root"
pid=
tracer=
# shellcheck disable=SC2154  # xvfb is set by start_xvfb
trap '[ -n "$tracer" ] && kill "$tracer" 2>/dev/null; [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; kill "$xvfb" 2>/dev/null' EXIT

(cd "$scratch/corpus" && exec env GLYVANT_HOST=sdl GLYVANT_SCALE=1 "$build/bin/glyvant") >"$scratch/out.txt" 2>&1 &
pid=$!
tries=0
until win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$win" ]; do
  tries=$((tries + 1))
  [ "$tries" -lt 3000 ] || { echo "the window did not show within 30 s" >&2; exit 1; }
  sleep 0.01
done
xdotool windowfocus --sync "$win"
# The focus into the file list on its first font, and one Down, untraced.
for key in alt+f Home Down; do xdotool key "$key"; sleep 0.3; done
threads=$(cd "/proc/$pid/task" && printf '%s,' * | sed 's/,$//')
strace -f -c -o "$scratch/counts.txt" -p "$threads" 2>/dev/null &
tracer=$!
sleep 0.5
i=0
while [ "$i" -lt "$keys" ]; do
  xdotool key Down
  sleep 0.1
  i=$((i + 1))
done
sleep 0.5
kill -INT "$tracer"; wait "$tracer" 2>/dev/null || true; tracer=
echo "system calls per Down on sdl, $count fonts in the folder, $keys Downs (strace -f -c):"
# strace's table: "% time seconds usecs/call calls [errors] syscall".
awk -v n="$keys" '
  $1 ~ /^[0-9.]+$/ && NF >= 5 && $NF != "total" { errors = (NF == 6) ? $5 : 0
    printf "  %-18s %7.2f", $NF, $4 / n; if (errors > 0) printf "  (%.2f failed)", errors / n; printf "\n" }' \
  "$scratch/counts.txt" | sort -k2,2 -rn
awk -v n="$keys" '$NF == "total" { printf "system calls per Down: %.1f\n", $4 / n }' "$scratch/counts.txt"
