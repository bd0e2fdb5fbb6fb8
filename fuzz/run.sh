#!/bin/sh
# Runs every libFuzzer target of a fuzz build for SECONDS each, several at
# once, on a corpus under the build folder that starts from its seeds
# (fuzz/seeds/NAME for NAME_fuzz) and the inputs that once broke it
# (fuzz/regressions/NAME), with the dictionary fuzz/dicts/NAME.dict when
# there is one. Prints one line per target: runs, coverage points, features,
# corpus size and artifacts. Fails when a target crashes, leaks or times out
# (its artifacts are kept and the end of its log printed), or none is built.
#   sh fuzz/run.sh BUILD_DIR SECONDS [JOBS]
set -u
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: sh fuzz/run.sh BUILD_DIR SECONDS [JOBS]" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=$2
jobs=${3:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)

# fuzz_one NAME: runs one target; its exit status goes to fuzz-NAME.status.
fuzz_one() {
  name=$1
  target="$build/bin/${name}_fuzz"
  corpus="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name"
  log="$build/fuzz-$name.log"
  mkdir -p "$corpus" "$artifacts"
  for kept in "$here/seeds/$name" "$here/regressions/$name"; do
    [ -d "$kept" ] && cp "$kept"/* "$corpus"/ 2>/dev/null
  done
  dict=
  [ -f "$here/dicts/$name.dict" ] && dict="-dict=$here/dicts/$name.dict"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" $dict "$corpus" >"$log" 2>&1
  echo $? >"$build/fuzz-$name.status"
}

# summary NAME: the target's line, from the last status line of its log.
summary() {
  name=$1
  log="$build/fuzz-$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  cov=$(echo "$last" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
  ft=$(echo "$last" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
  corpus=$(find "$build/fuzz-corpus/$name" -type f | wc -l)
  artifacts=$(find "$build/fuzz-artifacts/$name" -type f | wc -l)
  echo "$name: runs ${runs:-?}, coverage ${cov:-?} points, ${ft:-?} features, corpus $corpus, artifacts $artifacts"
}

names=
for target in "$build"/bin/*_fuzz; do
  [ -x "$target" ] && names="$names $(basename "$target" _fuzz)"
done
if [ -z "$names" ]; then
  echo "no fuzz targets in $build/bin" >&2
  exit 1
fi

echo "fuzzing$names for ${seconds}s each, $jobs at a time"
running=0
for name in $names; do
  rm -f "$build/fuzz-$name.status"
  fuzz_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait
    running=0
  fi
done
wait

status=0
for name in $names; do
  summary "$name"
  if [ "$(cat "$build/fuzz-$name.status" 2>/dev/null)" != 0 ]; then
    echo "fuzz target $name FAILED; the end of its log:" >&2
    tail -n 40 "$build/fuzz-$name.log" >&2
    status=1
  fi
done
exit $status
