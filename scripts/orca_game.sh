#!/usr/bin/env bash
# Plays a whole game by keyboard with the Orca screen reader running, and
# prints what Orca spoke, step by step: each utterance with the time it was
# queued, and whether it was spoken to its end, cut off (and after which
# words) or dropped before it began.
#
# Everything runs privately inside one D-Bus session: an X server (Xvfb) on a
# display of its own with openbox, the accessibility bus, PulseAudio with a
# null sink (speech takes as long as it would on a loudspeaker), and
# speech-dispatcher with espeak-ng, logging every message, its start, end or
# cancellation. The dictionary holds the one word "garden", so the script
# knows the answer; turns last 30 seconds, sound is off, and the ten scores
# are 0, so the game ends in the Congratulations window.
#
# Usage: scripts/orca_game.sh [path/to/tumblewick [output-folder]]
#   The program defaults to build/tumblewick. The logs (speech-dispatcher,
#   Orca's debug output, the program's output) stay in the output folder,
#   a new folder under /tmp by default.
# Needs (apt-get install -y --no-install-recommends): orca speech-dispatcher
#   speech-dispatcher-espeak-ng espeak-ng at-spi2-core dbus-x11
#   python3-pyatspi pulseaudio pulseaudio-utils xvfb openbox xdotool
#   x11-utils. Exits with 77 when one is missing.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SRC="$(dirname "$HERE")"

if [ "${TW_ORCA_INSIDE:-}" != 1 ]; then
  BIN="${1:-$SRC/build/tumblewick}"
  [ -x "$BIN" ] || { echo "FAIL: no program at $BIN (build it first)" >&2; exit 1; }
  missing=()
  for tool in Xvfb openbox xdotool xprop dbus-run-session orca speech-dispatcher pulseaudio \
              pactl; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=("at-spi-bus-launcher (at-spi2-core)")
  [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] &&
    [ -f /etc/speech-dispatcher/modules/espeak-ng.conf ] ||
    missing+=("sd_espeak-ng (speech-dispatcher-espeak-ng)")
  # The system's Python, the one Orca runs with (not one a user put first).
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("python3-pyatspi")
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "SKIP: missing ${missing[*]}"
    exit 77
  fi
  # Orca runs once per user: it will not start while another one runs (an
  # earlier run of this script, or the user's own screen reader). Waits a
  # while for it to end.
  for i in $(seq 300); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    [ "$i" = 1 ] && echo "Waiting for the Orca already running as this user to end..." >&2
    sleep 1
  done
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "FAIL: another Orca runs as this user (process $(pgrep -u "$(id -u)" -x orca | head -n1))" >&2
    exit 1
  fi
  OUT="${2:-$(mktemp -d /tmp/orca_game.XXXXXX)}"
  mkdir -p "$OUT"
  OUT="$(cd "$OUT" && pwd)"
  # The session bus's own complaints go to a file; the script's messages
  # keep the terminal (descriptor 3).
  export TW_ORCA_INSIDE=1
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  exec 3>&2
  exec timeout -k 10 900 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$(realpath "$BIN")" "$OUT" \
    2>"$OUT/session.log"
fi

# ---- inside the private D-Bus session ----
exec 2>&3
BIN="$1" OUT="$2"
PY=/usr/bin/python3
WORK="$(mktemp -d)"
PIDS=()
# Stops what the script started, the last started first (the program, then
# Orca, then the servers it spoke through), each given a few seconds. (They
# are disowned when started: the shell does not report their ends.)
stop_all() {
  local i pid n
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    pid="${PIDS[i]}"
    kill "$pid" 2>/dev/null || continue
    for n in $(seq 30); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  PIDS=()
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}
cleanup() {
  stop_all
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
wait_for() { # seconds command...
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.2
  done
}

# Everything private: home, settings, runtime folder. The speech server logs
# its local time: UTC for the report to line up with the steps.
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
SPEECH_LOG="$OUT/speech-dispatcher.log"
STEPS="$OUT/steps.txt"
: >"$STEPS"
rm -f "$SPEECH_LOG"

source "$HERE/xvfb.sh" 1024x768 || fail "Xvfb did not start"
source "$SRC/tests/window_manager.sh"
start_wm "$OUT/openbox.log" || fail "the window manager did not start"
PIDS+=("$WM_PID")
disown "$WM_PID"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$OUT/at-spi.log" 2>&1 &
PIDS+=($!)
disown $!

pulseaudio --daemonize=no -n --use-pid-file=no --exit-idle-time=-1 \
  --load=module-native-protocol-unix --load=module-null-sink \
  --log-target=file:"$OUT/pulseaudio.log" >/dev/null 2>&1 &
PIDS+=($!)
disown $!
wait_for 15 pactl info >/dev/null 2>&1 || fail "PulseAudio did not start (see $OUT/pulseaudio.log)"

# speech-dispatcher with espeak-ng only, writing everything to its log.
CONF="$WORK/speechd"
mkdir -p "$CONF/modules"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$CONF/modules/"
cat >"$CONF/speechd.conf" <<EOF
LogLevel 5
LogDir "$OUT"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultVolume 100
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
EOF
speech-dispatcher -s -t 0 -C "$CONF" -l 5 -L "$OUT" >"$OUT/speechd-start.log" 2>&1 &
PIDS+=($!)
disown $!
wait_for 15 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
  fail "speech-dispatcher did not start (see $OUT/speechd-start.log)"

# Orca with its default settings, as a new user has them.
orca --debug-file="$OUT/orca-debug.txt" >"$OUT/orca.log" 2>&1 &
PIDS+=($!)
disown $!
queued() { [ -f "$SPEECH_LOG" ] && grep -a -q "$1" "$SPEECH_LOG"; }
wait_for 40 queued "Queueing message" || fail "Orca did not speak: $(head -c 500 "$OUT/orca.log")"
"$PY" "$HERE/orca_speech.py" wait-quiet "$SPEECH_LOG" 10

# The program's files: the one word, sound off and 30-second turns, ten
# scores of 0.
APPCONF="$WORK/config"
mkdir -p "$APPCONF"
printf 'garden\n' >"$APPCONF/tumblewickdictionary.txt"
printf 'False\n30\n' >"$APPCONF/tumblewick.txt"
for _ in 1 2 3 4 5 6 7 8 9 10; do printf 'Nobody\t0\n'; done >"$APPCONF/tumblewickscores.txt"

step() { # what it does
  printf '%s\t%s\n' "$(date +%s.%N)" "$*" >>"$STEPS"
}
# Waits until Orca is silent for a moment (at most a few seconds): a player
# listens before the next key.
listen() { "$PY" "$HERE/orca_speech.py" wait-quiet "$SPEECH_LOG" "${1:-8}"; }
key() { xdotool key --delay 60 "$@"; }
# Typed at the speed of a quick typist.
type_word() { xdotool type --delay 120 "$1"; }
alive() { kill -0 "$APP_PID" 2>/dev/null || fail "the program ended early: $(tail -5 "$OUT/program.log")"; }
window() { # title: the id of the program's visible window with that title
  alive
  xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null | head -n1
}
has_window() { [ -n "$(window "$1")" ]; }
# Sleeps until `seconds` after the time `since` (seconds since 1970).
sleep_until() { # since seconds
  local left
  left="$("$PY" -c "import time; print(max(0.0, $1 + $2 - time.time()))")"
  sleep "$left"
}
now() { date +%s.%N; }

step "The program starts: the main window opens with the focus on Start Game"
XDG_CONFIG_HOME="$APPCONF" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
  "$BIN" >"$OUT/program.log" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")
disown "$APP_PID"
wait_for 20 has_window Tumblewick || fail "the main window did not appear"
listen 10

# A word typed and entered with Return, as a player does.
enter() { # word what-it-is
  step "Type \"$1\" and press Return ($2)"
  type_word "$1"
  key Return
  listen
}
# Waits through the rest of a turn that started at `since`: the last ten
# seconds are announced 20 seconds in, the turn ends at 30.
finish_turn() { # since
  sleep_until "$1" 19
  step "Wait: the last ten seconds begin"
  sleep_until "$1" 28
  step "Wait: the turn ends"
  sleep_until "$1" 31
  listen 10
}

# Turn 1: wrong words, then the word.
step "Return: presses Start Game; turn 1 begins"
T=$(now)
key Return
listen
enter zz "too short"
enter garden "the word: 16 points"
finish_turn "$T"

# Turn 2: the Letter Pot read by moving to it; letters that are not in the pot.
step "Return: presses Start Turn; turn 2 begins"
T=$(now)
key Return
listen
step "Type \"lis\" (no Return)"
type_word lis
listen
step "Shift+Tab: to the Letter Pot"
key shift+Tab
listen
step "KP_Up: Orca's flat review reads the line on the screen"
key KP_Up
listen
step "KP_Begin: Orca's flat review reads the word under its pointer"
key KP_Begin
listen
step "Tab: back to Your Word, where \"lis\" is selected"
key Tab
listen
enter zzzzzz "typed over \"lis\": letters not in the pot"
enter danger "the pot's letters, not the word"
finish_turn "$T"

# Turn 3: a quick player types while the letters are still being spoken.
step "Return: presses Start Turn; turn 3 begins"
T=$(now)
key Return
sleep 0.3
enter garden "typed at once, while the letters are spoken"
enter garden "the word again"
finish_turn "$T"

# Turn 4: nothing entered.
step "Return: presses Start Turn; turn 4 begins (nothing is typed)"
T=$(now)
key Return
finish_turn "$T"

# Turn 5, the last: the game ends in the Congratulations window.
step "Return: presses Start Turn; turn 5 begins"
T=$(now)
key Return
listen
enter garden "the word"
finish_turn "$T"
wait_for 10 has_window "Congratulations!" || fail "the Congratulations window did not appear"
listen
step "Type the name \"Ada\""
type_word Ada
listen
step "Tab: to the Enter button"
key Tab
listen
step "Shift+Tab: back to the name"
key shift+Tab
listen
step "Return: files the name"
key Return
wait_for 10 has_window "High Scores" || fail "the High Scores window did not appear"
listen 10
listen 3
step "" # the end of the report: Orca then says it stops
stop_all

"$PY" "$HERE/orca_speech.py" report "$SPEECH_LOG" "$STEPS" | tee "$OUT/spoken.txt"
echo "Logs: $OUT (spoken.txt is the above)"
