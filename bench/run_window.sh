#!/bin/sh
# The window-system benchmarks, on the offscreen host and on the sdl host
# under a private Xvfb display:
#   message  SendMessage through QEVFRAMEPROC against a direct virtual call;
#   start    exec of a frame program to its first paint;
#   idle     a frame in Run with nothing to do for 10 s, alone and with a
#            focused edit field whose caret blinks: processor time of all its
#            threads (/proc/PID/task/*/schedstat, nanoseconds) over wall time,
#            budget 0.5%, and how often it woke (voluntary context switches).
# Ends non-zero when an idle figure is over its budget or a run fails.
#   sh bench/run_window.sh BUILD_DIR
set -eu
if [ $# -ne 1 ]; then
  echo "usage: sh bench/run_window.sh BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
bin="$build/bin"
root=$(cd "$(dirname "$0")/.." && pwd)
sh "$root/tools/deps.sh" xvfb xdotool
cmake --build "$build" --target idle_bench message_bench start_bench -j 4 >/dev/null

idle_seconds=10
budget_percent=0.5
scratch="$build/bench-window"
mkdir -p "$scratch"
# A private system drive, so the benchmark leaves the user's alone.
export XDG_DATA_HOME="$scratch/home"
mkdir -p "$XDG_DATA_HOME"

xvfb_pid=
frame_pid=
# shellcheck disable=SC2317  # called by the trap, and by name below
cleanup() {
  if [ -n "$frame_pid" ]; then kill -KILL "$frame_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT INT TERM

# A private display from the shared starter; its exit trap is replaced by
# cleanup, which stops the server too.
. "$root/tools/xvfb.sh"
start_display() {
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$tool is not installed (apt-get install xvfb xdotool)" >&2
      exit 1
    fi
  done
  start_xvfb "$scratch"
  xvfb_pid=$xvfb
  trap cleanup EXIT INT TERM
}

# Processor time of all a process's threads in nanoseconds: the first field
# of each thread's schedstat, or utime + stime of /proc/PID/stat (clock
# ticks, the fields after the command name, which is in parentheses and may
# hold spaces) where schedstat is missing.
cpu_ns() {
  if [ -r "/proc/$1/schedstat" ]; then
    cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'
  else
    sed 's/^.*) //' "/proc/$1/stat" | awk -v hz="$(getconf CLK_TCK)" '{ printf "%.0f\n", ($12 + $13) * 1e9 / hz }'
  fi
}

# How often a process's threads went to sleep, which is how often they woke.
wakeups() {
  cat "/proc/$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'
}

now_ns() { date +%s%N; }

# Waits up to 30 s for the frame program's paint mark in its output.
wait_for_paint() {
  tries=0
  until grep -q '^painted ' "$1" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$frame_pid" 2>/dev/null; then
      echo "the frame program did not paint:" >&2
      cat "$1" >&2
      exit 1
    fi
    sleep 0.1
  done
}

# shellcheck disable=SC2317  # called by name: close_${host}_frame
# Alt+F4 as a user types it, into the frame's host window.
close_sdl_frame() {
  window=$(timeout 10 xdotool search --sync --pid "$frame_pid" | head -n 1)
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+F4
}

# The offscreen host takes input only from its in-process driver, and a
# driver step waiting for a moment keeps the idle loop busy, so the runner
# ends the program itself once the sample has been taken.
# shellcheck disable=SC2317
close_offscreen_frame() {
  kill -TERM "$frame_pid"
}

# Waits up to 10 s for the frame program to end and sets status to its exit
# status (137 when it had to be killed).
wait_for_exit() {
  tries=0
  while [ "$(ps -o stat= -p "$frame_pid" 2>/dev/null | cut -c1)" != Z ] &&
    kill -0 "$frame_pid" 2>/dev/null && [ "$tries" -lt 100 ]; do
    tries=$((tries + 1))
    sleep 0.1
  done
  kill -KILL "$frame_pid" 2>/dev/null || true
  status=0
  wait "$frame_pid" || status=$?
  frame_pid=
}

failures=0

# idle HOST [caret]
idle() {
  host=$1
  caret=${2:-}
  label=$host${caret:++caret}
  out="$scratch/idle-$label.out"
  GLYVANT_HOST=$host GLYVANT_BENCH_MARK=1 GLYVANT_BENCH_CARET=${caret:+1} "$bin/idle_bench" >"$out" 2>&1 &
  frame_pid=$!
  wait_for_paint "$out"
  sleep 1  # let the first presentation and the host's start-up settle
  cpu0=$(cpu_ns "$frame_pid")
  woke0=$(wakeups "$frame_pid")
  t0=$(now_ns)
  sleep "$idle_seconds"
  cpu1=$(cpu_ns "$frame_pid")
  woke1=$(wakeups "$frame_pid")
  t1=$(now_ns)
  "close_${host}_frame"
  wait_for_exit
  percent=$(awk -v d="$((cpu1 - cpu0))" -v ns="$((t1 - t0))" 'BEGIN { printf "%.3f", 100 * d / ns }')
  rate=$(awk -v w="$((woke1 - woke0))" -v ns="$((t1 - t0))" 'BEGIN { printf "%.1f", w / (ns / 1e9) }')
  verdict=$(awk -v p="$percent" -v b="$budget_percent" 'BEGIN { print (p <= b) ? "within" : "OVER" }')
  printf "  %-16s %7s%% of one core, %6s wakeups/s over %.1f s  %s the %s%% budget\n" \
    "$label" "$percent" "$rate" "$(awk -v ns="$((t1 - t0))" 'BEGIN { print ns / 1e9 }')" \
    "$verdict" "$budget_percent"
  [ "$verdict" = within ] || failures=$((failures + 1))
  case "$host:$status" in
    sdl:0 | offscreen:143) ;;
    *)
      echo "  $host: the frame program ended with status $status after being closed" >&2
      failures=$((failures + 1))
      ;;
  esac
}

start() {
  echo "  $1:"
  GLYVANT_HOST=$1 "$bin/start_bench" "$bin/idle_bench" "$scratch/start-$1.out" 10 ||
    failures=$((failures + 1))
}

echo "Message cost"
"$bin/message_bench" | sed 's/^/  /'
echo
start_display
echo "Start (exec to the first paint of the frame)"
start offscreen
start sdl
echo
echo "Idle (a frame in Run with nothing to do; +caret: a focused edit field in it)"
idle offscreen
idle offscreen caret
idle sdl
idle sdl caret
exit "$failures"
