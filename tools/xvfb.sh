# Sourced by the end-to-end scripts: starts a private Xvfb, exports DISPLAY
# and stops the server when the script exits.
#
# Xvfb picks the display itself (-displayfd): it binds each display's
# sockets in turn until one is free, and writes the number to the given
# descriptor only once it accepts connections there. Binding is atomic, so
# servers starting at once never share a display, and a client connects
# only to the number its own server wrote. A caller that owns a display
# (say, a machine whose displays are shared out) names it with
# GLYVANT_XVFB_DISPLAY=N; the server then starts there or fails.
# Usage: start_xvfb OUTDIR [SCREEN], SCREEN as Xvfb takes it (1024x768x24 unless given)
start_xvfb() {
  number_file="$1/xvfb.display"
  : >"$number_file"
  # -noreset: by default the server resets each time its last client
  # leaves (every xdotool call is one), and a program connecting during
  # the reset fails to open the display.
  Xvfb ${GLYVANT_XVFB_DISPLAY:+":$GLYVANT_XVFB_DISPLAY"} -displayfd 3 -screen 0 "${2:-1024x768x24}" \
    -nolisten tcp -noreset 3>"$number_file" >"$1/xvfb.log" 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null' EXIT  # programs still running lose their display and end
  i=0
  # The number is complete once its line ends.
  until [ "$(tail -c 1 "$number_file" | od -An -c | tr -d ' ')" = '\n' ]; do
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start (see $1/xvfb.log)"; exit 1; }
    i=$((i + 1)); [ $i -gt 300 ] && { echo "Xvfb did not report its display"; exit 1; }
    sleep 0.05
  done
  DISPLAY=":$(tr -d ' \n' <"$number_file")"
  export DISPLAY
}
