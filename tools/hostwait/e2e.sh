#!/bin/sh
# The sdl host's wait on a virtual X display: hostwaitcheck opens the host,
# sends keys to its own window with xdotool and checks what each wait
# returns and how long it takes (HostWaitCheck.cpp).
# Usage: e2e.sh HOSTWAITCHECK OUTDIR. Exit 77 when Xvfb or xdotool is missing.
set -u
check=$1
out=$2
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
done
mkdir -p "$out"

. "$(dirname "$0")/../xvfb.sh"
start_xvfb "$out"

GLYVANT_SCALE=1 timeout 60 "$check"
