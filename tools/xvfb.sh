# Sourced by the end-to-end scripts: starts a private Xvfb on a display number
# the server picks itself (-displayfd), so runs in parallel never share or race
# for a display; exports DISPLAY and stops the server when the script exits.
# Usage: start_xvfb OUTDIR
start_xvfb() {
  rm -f "$1/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" >"$1/xvfb.log" 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null' EXIT  # programs still running lose their display and end
  i=0
  until [ -s "$1/display" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "Xvfb did not start"; exit 1; }
    sleep 0.1
  done
  DISPLAY=":$(tr -d '\n' <"$1/display")"
  export DISPLAY
  i=0
  until xdotool getmouselocation >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 50 ] && { echo "Xvfb did not answer"; exit 1; }
    sleep 0.1
  done
}
