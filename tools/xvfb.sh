# Sourced by the end-to-end scripts: starts a private Xvfb, exports DISPLAY
# and stops the server when the script exits.
#
# The display number is chosen here and given to Xvfb explicitly. Xvfb then
# takes the display's lock file before it opens any socket, so two servers
# starting at once never share a display: the loser exits and the next
# number is tried. (Letting Xvfb probe for a free number itself is not safe
# with several servers starting in parallel: while probing, a server briefly
# holds sockets of displays it then gives up, and a client connecting in
# that moment stays with the wrong server.) The server is ours once the lock
# file names its process and it answers.
# Usage: start_xvfb OUTDIR [SCREEN], SCREEN as Xvfb takes it (1024x768x24 unless given)
start_xvfb() {
  n=$((20 + $$ % 400))
  attempts=0
  while :; do
    attempts=$((attempts + 1))
    [ $attempts -gt 50 ] && { echo "Xvfb did not start"; exit 1; }
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
      n=$((n + 1)); continue
    fi
    # -noreset: by default the server resets each time its last client
    # leaves (every xdotool call is one), and a program connecting during
    # the reset fails to open the display.
    Xvfb ":$n" -screen 0 "${2:-1024x768x24}" -nolisten tcp -noreset >"$1/xvfb.log" 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null' EXIT  # programs still running lose their display and end
    if xvfb_owns ":$n" "$n"; then
      DISPLAY=":$n"
      export DISPLAY
      return 0
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    n=$((n + 1))
  done
}

# xvfb_owns DISPLAY NUMBER: waits until the server just started answers on
# DISPLAY and holds its lock; false when it ended (the display was taken).
xvfb_owns() {
  i=0
  while :; do
    kill -0 "$xvfb" 2>/dev/null || return 1
    if [ "$( { tr -d ' \n' <"/tmp/.X$2-lock"; } 2>/dev/null)" = "$xvfb" ] &&
       DISPLAY=$1 xdotool getmouselocation >/dev/null 2>&1; then
      return 0
    fi
    i=$((i + 1)); [ $i -gt 100 ] && return 1
    sleep 0.1
  done
}
