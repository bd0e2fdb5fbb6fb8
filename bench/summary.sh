#!/bin/sh
# The benchmarks' figures against their targets, from the logs `make bench`
# keeps (one per script, LOG_DIR/run*.log): what, figure, target and met,
# missed or figure only. A figure whose line is not in its log is reported as
# missing, and the summary then ends with 1; a script that is not in the tree
# (its log says so) is reported as not run.
#   sh bench/summary.sh LOG_DIR
set -eu
[ $# -eq 1 ] || { echo "usage: sh bench/summary.sh LOG_DIR" >&2; exit 2; }
logs=$1

# One figure a line: log|sed pattern whose \1 is the figure (no # in it)|target
# (at most; - for none)|unit|what. The patterns follow the scripts' own lines.
figures() {
  cat <<'EOF'
run_app.log|^ *ratio ShowFont path / FreeType directly[^:]*: *\([0-9.][0-9.]*\).*|1.5|x|a selection's preview vs FreeType directly
run_start.log|^ *start to first present, sdl: median \([0-9.][0-9.]*\) ms.*|50|ms|start to first present, sdl
run_keys.log|^CPU per key on sdl (Down[^:]*: median \([0-9.][0-9.]*\) ms.*|-|ms|CPU per key, sdl: Down, new preview
run_keys.log|^CPU per Down / FreeType floor: *\([0-9.][0-9.]*\)x.*|1.5|x|CPU per key, sdl: Down vs FreeType floor
run_keys.log|^CPU per key on sdl (Tab[^:]*: median \([0-9.][0-9.]*\) ms.*|-|ms|CPU per key, sdl: Tab, focus moves
run_keys.log|^CPU per key on sdl (Ctrl[^:]*: median \([0-9.][0-9.]*\) ms.*|-|ms|CPU per key, sdl: Ctrl, ignored
run_keys.log|^CPU per Down / (FreeType floor + bare SDL Down): *\([0-9.][0-9.]*\)x.*|-|x|CPU per key, sdl: Down vs both floors
run_keys.log|^CPU per Down / paced FreeType floor: *\([0-9.][0-9.]*\)x.*|-|x|CPU per key, sdl: Down vs FreeType floor paced as keys
run_keys.log|^CPU per Down / (paced FreeType floor + bare SDL Down): *\([0-9.][0-9.]*\)x.*|-|x|CPU per key, sdl: Down vs both floors, paced
run_window.log|^  offscreen  *\([0-9.][0-9.]*\)% of one core.*|0.5|%|idle CPU over 10 s, offscreen
run_window.log|^  offscreen+caret  *\([0-9.][0-9.]*\)% of one core.*|0.5|%|idle CPU over 10 s, offscreen, caret
run_window.log|^  sdl  *\([0-9.][0-9.]*\)% of one core.*|0.5|%|idle CPU over 10 s, sdl
run_window.log|^  sdl+caret  *\([0-9.][0-9.]*\)% of one core.*|0.5|%|idle CPU over 10 s, sdl, caret
run_start_installed.log|^start with 1000 installed / with none: \([0-9.][0-9.]*\)x.*|1.2|x|start with 1,000 installed vs none
run_memory.log|^memory growth from 100 to 1000, installed: \(-*[0-9.][0-9.]*\) MB.*|8|MB|memory growth, 1,000 installed fonts viewed
run_memory.log|^memory growth from 100 to 1000, installs: \(-*[0-9.][0-9.]*\) MB.*|8|MB|memory growth, 1,000 installs
run_start.log|^first start in the folder of many fonts vs few fonts: \([0-9.][0-9.]*\)x.*|2|x|first start, 30,000 fonts vs few fonts
run.log|^fontnames, first run  *[0-9.]* ms  *[0-9.]* ms  *\([0-9.][0-9.]*\)x.*|1.3|x|fontnames on a first run vs the minimal reader
run_fontentry.log|^FontEntry Select + Release  *[0-9.]*  *\([0-9.][0-9.]*\).*|-|x|font entry cycle vs ReadFontNames
run.log|^ReadFontNames  *[0-9.]* us/file  *\([0-9.][0-9.]*\)x.*|1.5|x|ReadFontNames vs the minimal reader
run.log|^fontnames vs floor  *\([0-9.][0-9.]*\)x.*|1.2|x|fontnames vs the minimal reader, wall
run.log|^  Z: (host root), read afresh  *[0-9.]* ms  *[0-9.]* ms  *\([0-9.][0-9.]*\)x.*|2|x|links vs hard links, Z:, read afresh
run.log|^  Z: (host root), listing kept  *[0-9.]* ms  *[0-9.]* ms  *\([0-9.][0-9.]*\)x.*|2|x|links vs hard links, Z:, listing kept
run.log|^  D: (links inside it), read afresh  *[0-9.]* ms  *[0-9.]* ms  *\([0-9.][0-9.]*\)x.*|2|x|links vs hard links, D:, read afresh
run.log|^  D: (links inside it), listing kept  *[0-9.]* ms  *[0-9.]* ms  *\([0-9.][0-9.]*\)x.*|2|x|links vs hard links, D:, listing kept
EOF
}

row() { printf "%-44s %10s %10s  %s\n" "$@"; }
value() { if [ "$2" = ms ]; then echo "$1 ms"; else echo "$1$2"; fi; }
limit() { if [ "$1" = - ]; then echo -; else echo "<= $(value "$1" "$2")"; fi; }

absent=0
row what figure target ""
table=$(figures)
while IFS='|' read -r log pattern target unit what; do
  file="$logs/$log"
  figure=
  [ -f "$file" ] && figure=$(sed -n "s#$pattern#\1#p" "$file" | tail -n 1)
  if [ -n "$figure" ] && [ "$target" = - ]; then
    row "$what" "$(value "$figure" "$unit")" - "figure only"
  elif [ -n "$figure" ]; then
    verdict=$(awk -v f="$figure" -v t="$target" 'BEGIN { print (f + 0 <= t + 0) ? "met" : "MISSED" }')
    row "$what" "$(value "$figure" "$unit")" "$(limit "$target" "$unit")" "$verdict"
  elif [ -f "$file" ] && grep -q 'is missing' "$file"; then
    row "$what" - "$(limit "$target" "$unit")" "not run: $(grep -m 1 'is missing' "$file")"
  else
    row "$what" - "$(limit "$target" "$unit")" "NO FIGURE in $file"
    absent=$((absent + 1))
  fi
done <<EOF
$table
EOF
# Scripts that ended badly, as the logs record them.
grep -h 'ended with status [1-9]' "$logs"/*.log 2>/dev/null | sed 's/^/note: /' || true
[ "$absent" -eq 0 ]
