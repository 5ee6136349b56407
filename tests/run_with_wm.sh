#!/usr/bin/env bash
# Runs a test program in a real X window under a window manager: starts
# openbox on $DISPLAY (the Xvfb that ./test.sh starts), runs the program on
# the xcb platform, then stops the window manager.
# Usage: run_with_wm.sh path/to/test [test arguments]
set -uo pipefail
if [ -z "${DISPLAY:-}" ]; then
  echo "SKIP: no DISPLAY (run under Xvfb, as ./test.sh does)"
  exit 77
fi
for tool in openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done
WORK="$(mktemp -d)"
WM_PID=""
cleanup() {
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
  [ -n "$WM_PID" ] && wait "$WM_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
source "$(dirname "$0")/window_manager.sh"
start_wm "$WORK/wm.log" || exit 1
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$@"
