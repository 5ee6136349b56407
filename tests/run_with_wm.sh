#!/usr/bin/env bash
# Runs a test program in a real X window under a window manager: starts an X
# server of its own (Xvfb) and openbox on it, runs the program on the xcb
# platform, then stops both. Each test has its own display, so several run
# side by side.
# Usage: run_with_wm.sh path/to/test [test arguments]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
program="${1:-}"
shift
e2e_begin "$(basename "$program")" "$program" openbox xdotool xprop
e2e_start_wm
QT_QPA_PLATFORM=xcb "$BIN" "$@"
