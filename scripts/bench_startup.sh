#!/usr/bin/env bash
# Times the built program from launch until the X server maps its main window
# (the MapNotify event), and its resident memory half a second later, beside
# two yardsticks built with the project, all in one run on one private Xvfb:
#   - a small game-like window: QMainWindow, a menu bar of seven menus, a few
#     labels, a line edit and three buttons (bench/startup/menubar_window.cpp);
#   - a QLabel alone (bench/startup/minimal_window.cpp);
# and the yardstick once more with the Qt libraries Tumblewick links beyond
# Widgets (Multimedia, Network, PrintSupport) preloaded. Tumblewick launches
# three ways: first launch (empty config folder), second launch (the files the
# first wrote), and with a 1,000,000-word dictionary file; and first and
# second launch on a German, a French and a Spanish desktop (each with its
# translation and its word list).
# The launches take turns (one of each kind per round), so a busy moment of
# the machine falls on all of them alike.
#   scripts/bench_startup.sh [runs]        (default 20 rounds)
#   TUMBLEWICK=/other/build/tumblewick scripts/bench_startup.sh 30   (another build)
# Needs: a Release build in build/ with the benchmarks (scripts/setup.sh bench), xvfb.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
RUNS="${1:-20}"
SETTLE_MS="${SETTLE_MS:-500}"
APP="${TUMBLEWICK:-$ROOT/build/tumblewick}"   # another build to compare: TUMBLEWICK=path
LABEL="$ROOT/build/bench/minimal_window"
MENUBAR="$ROOT/build/bench/menubar_window"
TIMER="$ROOT/build/bench/map_timer"
for f in "$APP" "$LABEL" "$MENUBAR" "$TIMER"; do
  [ -x "$f" ] || { echo "missing $f: build first (scripts/setup.sh bench)" >&2; exit 1; }
done

WORK="$(mktemp -d)"
XVFB_PID=""
DBUS_PID=""
cleanup() {
  [ -n "$DBUS_PID" ] && kill "$DBUS_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
source "$ROOT/scripts/xvfb.sh" 1280x1024
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A desktop session has a session bus. Without one, every Qt program with a
# menu bar starts dbus-launch to look for a global menu service, which is
# not what a player's launch costs: give the launches a private bus.
if command -v dbus-daemon >/dev/null; then
  read -r DBUS_SESSION_BUS_ADDRESS DBUS_PID < <(
    dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
  export DBUS_SESSION_BUS_ADDRESS
fi

# A 1,000,000-word dictionary file (random lower-case words, 4 to 10 letters).
python3 - "$WORK/million.txt" <<'PY'
import random, sys
r = random.Random(7)
with open(sys.argv[1], "w") as f:
    for _ in range(1000000):
        f.write("".join(chr(r.randint(97, 122)) for _ in range(r.randint(4, 10))) + "\n")
PY

# The Qt libraries Tumblewick links beyond Widgets, for the yardstick with
# them preloaded: what linking them costs by itself.
EXTRA_LIBS="$(ldd "$APP" | awk '/libQt6(Multimedia|Network|PrintSupport)\.so/ {print $3}' | paste -sd:)"

# One launch: appends "ms rss-kB peak-kB" to WORK/KIND.runs. The language is
# English unless LAUNCH_LANG says another.
launch() { # kind title program config-folder [preload]
  local out lang="${LAUNCH_LANG:-C}"
  local locale="C.UTF-8"
  case "$lang" in
    de) locale="de_DE.UTF-8" ;;
    fr) locale="fr_FR.UTF-8" ;;
    es) locale="es_ES.UTF-8" ;;
  esac
  out=$(LANG="$locale" LC_ALL="$locale" LANGUAGE="${LAUNCH_LANG:-}" LD_PRELOAD="${5:-}" \
        XDG_CONFIG_HOME="$4" "$TIMER" "$2" "$SETTLE_MS" "$3") || {
    echo "launch of $3 failed" >&2; return 1; }
  echo "$out" >> "$WORK/$1.runs"
}

for _ in $(seq 1 "$RUNS"); do
  launch label MinimalQtWindow "$LABEL" "$WORK/none"
  launch menubar MenuBarQtWindow "$MENUBAR" "$WORK/none"
  launch libs MenuBarQtWindow "$MENUBAR" "$WORK/none" "$EXTRA_LIBS"
  rm -rf "$WORK/cfg"; mkdir -p "$WORK/cfg"
  launch first Tumblewick "$APP" "$WORK/cfg"           # empty config folder
  launch second Tumblewick "$APP" "$WORK/cfg"          # the files the first wrote
  rm -rf "$WORK/big"; mkdir -p "$WORK/big"
  cp "$WORK/million.txt" "$WORK/big/tumblewickdictionary.txt"
  launch million Tumblewick "$APP" "$WORK/big"
  rm -rf "$WORK/cfgde"; mkdir -p "$WORK/cfgde"
  LAUNCH_LANG=de launch firstde Tumblewick "$APP" "$WORK/cfgde"
  LAUNCH_LANG=de launch secondde Tumblewick "$APP" "$WORK/cfgde"
  for l in fr es; do
    rm -rf "$WORK/cfg$l"; mkdir -p "$WORK/cfg$l"
    LAUNCH_LANG=$l launch "first$l" Tumblewick "$APP" "$WORK/cfg$l"
    LAUNCH_LANG=$l launch "second$l" Tumblewick "$APP" "$WORK/cfg$l"
  done
done

python3 - "$WORK" "$RUNS" "$SETTLE_MS" <<'PY'
import statistics, sys
work, runs, settle = sys.argv[1], sys.argv[2], sys.argv[3]
def load(kind):
    rows = [l.split() for l in open(f"{work}/{kind}.runs") if l.strip()]
    ms = sorted(float(r[0]) for r in rows)
    return ms, statistics.median(float(r[1]) for r in rows) / 1024
kinds = [("label", "QLabel alone"),
         ("menubar", "menu bar + widgets (yardstick)"),
         ("libs", "yardstick + 3 Qt libs preloaded"),
         ("first", "Tumblewick, first launch"),
         ("second", "Tumblewick, second launch"),
         ("million", "Tumblewick, 1,000,000 words"),
         ("firstde", "Tumblewick German, first launch"),
         ("secondde", "Tumblewick German, second"),
         ("firstfr", "Tumblewick French, first launch"),
         ("secondfr", "Tumblewick French, second"),
         ("firstes", "Tumblewick Spanish, first launch"),
         ("secondes", "Tumblewick Spanish, second")]
res = {k: load(k) for k, _ in kinds}
base_ms, base_mb = statistics.median(res["menubar"][0]), res["menubar"][1]
print(f"launch to MapNotify, {runs} launches each, settle {settle} ms before RSS")
print(f"{'':32} {'min':>7} {'median':>7} {'max':>7}  {'ratio':>5}   {'RSS MB':>6} {'vs yardstick':>12}")
for k, label in kinds:
    ms, mb = res[k]
    med = statistics.median(ms)
    print(f"{label:32} {ms[0]:7.1f} {med:7.1f} {ms[-1]:7.1f}  {med / base_ms:4.2f}x   {mb:6.1f} {mb - base_mb:+11.1f}")
PY
