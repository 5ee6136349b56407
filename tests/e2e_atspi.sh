#!/usr/bin/env bash
# Reads the real program through the accessibility bus (AT-SPI), as a screen
# reader does: its tree, the values of its labels, the text of its fields
# (every question about it answered at once), and the events it sends while
# a game is played with the keyboard and windows open from the menus.
# The program and the listener (e2e_atspi.py) share a private D-Bus session,
# in which the accessibility bus is started on demand.
# Usage: e2e_atspi.sh path/to/tumblewick   (starts its own Xvfb; needs xvfb,
#        xdotool, dbus-run-session, at-spi2-core and python3-pyatspi)
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$HERE/e2e_lib.sh"
e2e_begin e2e_atspi "${1:-}" xdotool dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is missing"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

# A config folder of our own: one word, sound off (no sound holds the turn
# up), 30-second turns.
printf 'zebra\n' > "$XDG_CONFIG_HOME/tumblewickdictionary.txt"
printf 'False\n30\n' > "$XDG_CONFIG_HOME/tumblewick.txt"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The listener bounds each of its waits; this bounds the whole.
timeout -k 5 240 dbus-run-session -- /usr/bin/python3 "$HERE/e2e_atspi.py" "$BIN" "$ARTIFACTS"
