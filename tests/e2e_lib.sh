# shellcheck shell=bash
# Sourced by the tests that run in real X windows (tests/e2e_*.sh,
# tests/run_with_wm.sh): each gets an X server of its own, so they can run
# side by side, a work folder, config folders inside it, and the helpers
# they share to wait, find windows, start and quit the program, and fail with
# a screenshot.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
#   e2e_begin NAME PROGRAM [TOOL...]
#
# e2e_begin sets BIN (the program's absolute path), SRC (the source tree),
# ARTIFACTS (where screenshots go: $TW_ARTIFACTS, or test-artifacts beside
# the program), WORK (a temporary folder), exports XDG_CONFIG_HOME and
# XDG_RUNTIME_DIR inside WORK and DISPLAY (a private Xvfb), and checks that
# each TOOL is installed. On exit everything the test started is stopped (the
# program, the window manager, the X server) and WORK is removed.

E2E_NAME="e2e"
E2E_LIB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SRC="${TW_SOURCE_DIR:-$(cd "$E2E_LIB_DIR/.." && pwd)}"
ARTIFACTS=""
WORK=""
APP_PID=""
WM_PID=""
XVFB_PID=""
MAIN=""

e2e_cleanup() {
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
    kill "$APP_PID" 2>/dev/null || true
    for _ in 1 2 3 4 5; do
      kill -0 "$APP_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$APP_PID" 2>/dev/null || true
  fi
  if [ -n "$WM_PID" ]; then
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "$WORK" ]; then
    rm -rf "$WORK"
  fi
  return 0
}

# Prints the reason, keeps a screenshot of the whole (private) screen in
# ARTIFACTS, and ends the test.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$XVFB_PID" ] && [ -n "$ARTIFACTS" ] && command -v import >/dev/null 2>&1; then
    import -window root "$ARTIFACTS/${E2E_NAME}_failure.png" 2>/dev/null || true
  fi
  exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.2
  done
}

e2e_begin() { # name program [tool...]
  E2E_NAME="$1"
  [ -n "${2:-}" ] && [ -e "$2" ] || { echo "FAIL: no program to test: ${2:-(none given)}" >&2; exit 1; }
  BIN="$(realpath "$2")"
  shift 2
  ARTIFACTS="${TW_ARTIFACTS:-$(dirname "$BIN")/test-artifacts}"
  mkdir -p "$ARTIFACTS"
  WORK="$(mktemp -d)"
  trap e2e_cleanup EXIT
  local tool
  for tool in Xvfb "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (./test.sh installs what the tests need)"
  done
  # shellcheck source=../scripts/xvfb.sh
  source "$SRC/scripts/xvfb.sh" 1280x1024 || fail "no X server for the test"
  export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

# A window manager (openbox), so that windows take the focus and Alt+F4
# closes them.
e2e_start_wm() {
  # shellcheck source=window_manager.sh
  source "$E2E_LIB_DIR/window_manager.sh"
  start_wm "$WORK/wm.log" || fail "the window manager did not start"
}

# The program's visible window titled exactly $1 (an id, or nothing).
window() {
  xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null | head -n1
}
visible() { [ -n "$(window "$1")" ]; }

# Brings a window to the front, as a click on it would (needs the window
# manager; without one it does nothing).
front() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.3
}

find_main() {
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended early: $(cat "$WORK/app.log")"
  MAIN="$(window Tumblewick)"
  [ -n "$MAIN" ]
}

# Starts the program (its output in WORK/app.log) and waits for its main
# window, MAIN.
start_app() {
  "$BIN" > "$WORK/app.log" 2>&1 &
  APP_PID=$!
  MAIN=""
  wait_for 20 find_main || fail "the main window did not appear"
}

app_exited() { ! kill -0 "$APP_PID" 2>/dev/null; }

# Ctrl+Q (File > Quit) in the main window; the program must end, with
# status 0, within 15 seconds.
quit_app() {
  front "$MAIN"
  xdotool key ctrl+q
  wait_for 15 app_exited || fail "the program did not quit"
  local status=0
  wait "$APP_PID" || status=$?
  APP_PID=""
  [ "$status" -eq 0 ] || fail "the program exited with status $status"
}
