#!/usr/bin/env bash
# Sourced by the real-window tests: start_wm LOG starts openbox on $DISPLAY,
# sets WM_PID, and returns once the window manager runs, so that the first
# window a test shows is managed from its start.
#
# A window manager says it runs by pointing the root window's
# _NET_SUPPORTING_WM_CHECK at a window of its own that points at itself.
# The root's property outlives a window manager that was killed (the tests
# before this one ran their own on the same display), so the stale one is
# removed first and the check window must be alive.

wm_running() {
  local id own
  id="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')"
  [ -n "$id" ] || return 1
  own="$(xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')"
  [ "$own" = "$id" ]
}

start_wm() { # log-file
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
  openbox --sm-disable > "$1" 2>&1 &
  WM_PID=$!
  local i
  for i in $(seq 1 100); do
    wm_running && return 0
    kill -0 "$WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "the window manager did not start: $(cat "$1")" >&2
  return 1
}
