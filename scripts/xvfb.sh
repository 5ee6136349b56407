# Sourced by the scripts that need a private X server: starts Xvfb on a
# display no other server uses, waits until it accepts connections, and
# exports DISPLAY and XVFB_PID. The caller stops the server (kill $XVFB_PID).
#
# The server picks its display itself (-displayfd: it claims the first free
# display atomically and writes the number once it listens), so scripts
# started at the same moment, as parallel tests are, never share a display or
# take one another's. With -noreset the server does not reset when its last
# client disconnects, which would make a program connecting during the reset
# fail ("could not connect to display").
# Usage: source scripts/xvfb.sh WIDTHxHEIGHT
# Give the size: sourced without arguments, the script sees the caller's.
_xvfb_size="${1:-1280x1024}"
case "$_xvfb_size" in
  [0-9]*x[0-9]*) ;;
  *) _xvfb_size=1280x1024 ;;
esac
XVFB_PID=""
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed (Debian package xvfb; ./test.sh installs it)" >&2
  return 1 2>/dev/null || exit 1
fi
_xvfb_dir="$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX")"
Xvfb -displayfd 3 -screen 0 "${_xvfb_size}x24" -nolisten tcp -noreset \
  3>"$_xvfb_dir/display" >"$_xvfb_dir/log" 2>&1 &
XVFB_PID=$!
_xvfb_display=""
# Up to ten seconds: a loaded machine can take a few to start a server.
for _ in $(seq 1 200); do
  if [ "$(wc -l < "$_xvfb_dir/display")" -ge 1 ]; then
    _xvfb_display="$(tr -dc '0-9' < "$_xvfb_dir/display")"
    break
  fi
  kill -0 "$XVFB_PID" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$_xvfb_display" ]; then
  kill "$XVFB_PID" 2>/dev/null || true
  echo "Xvfb did not start: $(tail -n 5 "$_xvfb_dir/log")" >&2
  rm -rf "$_xvfb_dir"
  XVFB_PID=""
  return 1 2>/dev/null || exit 1
fi
rm -rf "$_xvfb_dir"
export DISPLAY=":${_xvfb_display}"
export XVFB_PID
unset _xvfb_size _xvfb_dir _xvfb_display
