#!/usr/bin/env bash
# Reads the real program through the accessibility bus (AT-SPI), as a screen
# reader does: its tree, the values of its labels, the text of its fields
# (every question about it answered at once), and the events it sends while
# a game is played with the keyboard and windows open from the menus.
# The program and the listener (e2e_atspi.py) share a private D-Bus session,
# in which the accessibility bus is started on demand.
# Usage: e2e_atspi.sh path/to/tumblewick   (needs $DISPLAY, xdotool,
#        dbus-run-session, at-spi2-core and python3-pyatspi)
set -euo pipefail

BIN="$(realpath "$1")"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ARTIFACTS="${TW_ARTIFACTS:-$(dirname "$BIN")/test-artifacts}"
mkdir -p "$ARTIFACTS"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY (run under Xvfb, as ./test.sh does)"
command -v xdotool >/dev/null || fail "xdotool is missing"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing"
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is missing"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

# A config folder of our own: one word, sound off (no sound holds the turn
# up), 30-second turns.
export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'zebra\n' > "$XDG_CONFIG_HOME/tumblewickdictionary.txt"
printf 'False\n30\n' > "$XDG_CONFIG_HOME/tumblewick.txt"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The listener bounds each of its waits; this bounds the whole.
timeout -k 5 240 dbus-run-session -- /usr/bin/python3 "$HERE/e2e_atspi.py" "$BIN" "$ARTIFACTS"
