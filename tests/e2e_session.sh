#!/usr/bin/env bash
# A whole session as a user plays it, in the real program and real windows,
# with the keyboard (xdotool only brings a window to the front, as a click
# would):
#   1. first launch on an empty config folder: the three files appear with
#      their first-launch contents;
#   2. a five-turn game of 30-second turns on a one-word dictionary, with a
#      wrong and correct entries each turn; the Congratulations window takes
#      a name, the High Scores window comes up, the score file ranks it;
#   3. the Maintenance window: a word added, the window closed (the file
#      holds the word), reopened and closed again (the word is still there);
#   4. closing the main window writes the preferences.
# Usage: e2e_session.sh path/to/tumblewick  (starts its own Xvfb; needs xvfb,
#        xdotool, openbox, imagemagick, x11-utils)
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin e2e_session "${1:-}" xdotool import openbox xprop
e2e_start_wm

DICT="$XDG_CONFIG_HOME/tumblewickdictionary.txt"
PREFS="$XDG_CONFIG_HOME/tumblewick.txt"
SCORES="$XDG_CONFIG_HOME/tumblewickscores.txt"

# 1. First launch.
start_app
expected_dict="$(tr '\r' '\n' < "$SRC/resources/defaultwords.txt")"
[ "$(cat "$DICT")" = "$expected_dict" ] || fail "first-launch dictionary differs from the default list"
[ "$(wc -l < "$DICT")" -eq 29394 ] || fail "first-launch dictionary is not 29,394 lines"
[ "$(cat "$PREFS")" = "$(printf 'True\n60')" ] || fail "first-launch preferences: $(od -c "$PREFS")"
[ "$(cat "$SCORES")" = "$(for i in $(seq 10); do printf ' \t0\n'; done)" ] \
  || fail "first-launch score file: $(od -c "$SCORES" | head)"
quit_app

# 2. A whole game: sound off, 30-second turns, one word to find.
printf 'cat\n' > "$DICT"
printf 'False\n30\n' > "$PREFS"
start_app
front "$MAIN"
for turn in 1 2 3 4 5; do
  xdotool key Return                      # Start Game, then Start Turn
  sleep 0.5
  xdotool type --delay 40 dog; xdotool key Return   # wrong: "Missing Letters!"
  xdotool type --delay 40 cat; xdotool key Return   # 13 points
  xdotool type --delay 40 cat; xdotool key Return   # 13 more
  [ "$turn" -eq 1 ] && import -window "$MAIN" "$ARTIFACTS/e2e_session_turn.png"
  if [ "$turn" -lt 5 ]; then
    sleep 33                              # the countdown ends the turn, and
                                          # Return waits while the word shows
    front "$MAIN"
  fi
done
wait_for 40 visible "Congratulations!" || fail "no Congratulations window after a 130-point game"
front "$(window "Congratulations!")"
xdotool type --delay 40 ALICE
xdotool key Return
wait_for 10 visible "High Scores" || fail "the High Scores window did not come up"
visible "Congratulations!" && fail "the Congratulations window is still shown"
import -window root "$ARTIFACTS/e2e_session_scores.png"
[ "$(head -n1 "$SCORES")" = "$(printf 'ALICE\t130')" ] || fail "score file starts with: $(head -n1 "$SCORES" | od -c)"
[ "$(wc -l < "$SCORES")" -eq 10 ] || fail "score file is not ten lines"

# 3. The Maintenance window, through the menu: Alt+F opens File, three
# steps right reach Word Maintenance, Return picks Show Maintenance.
show_maintenance() {
  front "$MAIN"
  xdotool key alt+f; sleep 0.3
  xdotool key Right Right Right; sleep 0.3
  xdotool key Return
  wait_for 10 visible Maintenance || fail "Show Maintenance did not show the window"
  front "$(window Maintenance)"
}
close_front() { xdotool key alt+F4; wait_for 10 bash -c "! xdotool search --all --onlyvisible --pid $APP_PID --name '^$1\$' >/dev/null 2>&1" || fail "$1 did not close"; }
show_maintenance
xdotool key Tab Tab Tab                    # list, Delete, Add Word, then the entry field
xdotool type --delay 40 zebra
xdotool key Return                         # Add Word is the default once typed
sleep 0.3
import -window "$(window Maintenance)" "$ARTIFACTS/e2e_session_maintenance.png"
close_front Maintenance
[ "$(cat "$DICT")" = "$(printf 'cat\nzebra')" ] || fail "dictionary after closing Maintenance: $(cat "$DICT")"
show_maintenance
close_front Maintenance
[ "$(cat "$DICT")" = "$(printf 'cat\nzebra')" ] || fail "reopened Maintenance lost the word: $(cat "$DICT")"

# 4. Closing the main window writes the preferences.
rm -f "$PREFS"
quit_app
[ "$(cat "$PREFS")" = "$(printf 'False\n30')" ] || fail "preferences after quit: $(od -c "$PREFS")"
echo "PASS: first launch, a five-turn game filed as ALICE 130, a word added in Maintenance, preferences saved"
