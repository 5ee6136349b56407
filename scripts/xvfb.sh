# Sourced by the scripts that need a private X server: starts Xvfb on a free
# display, waits until it answers, exports DISPLAY and XVFB_PID. With
# -noreset the server does not reset when its last client disconnects, which
# would make a program connecting during the reset fail ("could not connect
# to display").
# Usage: source scripts/xvfb.sh WIDTHxHEIGHT
# Give the size: sourced without arguments, the script sees the caller's.
_xvfb_ok=""
_xvfb_size="${1:-1280x1024}"
case "$_xvfb_size" in
  [0-9]*x[0-9]*) ;;
  *) _xvfb_size=1280x1024 ;;
esac
for _n in $(seq 90 140); do
  [ -e "/tmp/.X${_n}-lock" ] || [ -e "/tmp/.X11-unix/X${_n}" ] && continue
  Xvfb ":${_n}" -screen 0 "${_xvfb_size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then break; fi
    if DISPLAY=":${_n}" xdotool getdisplaygeometry >/dev/null 2>&1; then
      _xvfb_ok=1
      break
    fi
    sleep 0.05
  done
  [ -n "$_xvfb_ok" ] && break
  kill "$XVFB_PID" 2>/dev/null || true
done
if [ -z "$_xvfb_ok" ]; then
  echo "Xvfb did not start" >&2
  return 1 2>/dev/null || exit 1
fi
export DISPLAY=":${_n}"
export XVFB_PID
