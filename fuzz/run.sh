#!/bin/sh
# Runs every libFuzzer target of a fuzz build for SECONDS each, on a copy of
# its seeds (fuzz/seeds/NAME for NAME_fuzz) kept under the build folder.
# Fails when a target crashes, finds a leak or a time-out, or none is built.
#   sh fuzz/run.sh BUILD_DIR SECONDS
set -u
if [ $# -ne 2 ]; then
  echo "usage: sh fuzz/run.sh BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
status=0
found=0
for target in "$build"/bin/*_fuzz; do
  [ -x "$target" ] || continue
  found=$((found + 1))
  name=$(basename "$target" _fuzz)
  corpus="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name"
  log="$build/fuzz-$name.log"
  mkdir -p "$corpus" "$artifacts"
  if [ -d "$here/seeds/$name" ]; then
    cp "$here/seeds/$name"/* "$corpus"/ 2>/dev/null || true
  fi
  echo "fuzzing $name for ${seconds}s (log: $log)"
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units" "$log" || true
  else
    echo "fuzz target $name FAILED; the end of its log:" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
if [ "$found" -eq 0 ]; then
  echo "no fuzz targets in $build/bin" >&2
  exit 1
fi
exit $status
