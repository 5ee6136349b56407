#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest: the
# real-window tests (each on an X server of its own), each fuzz target for a
# few seconds, the install, package, format and word-list checks from build/
# (a Release build); the unit tests, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, from build/asan. Arguments go to every ctest run
# (./test.sh -R keyboard).
#
# The machine has few cores, so nothing waits that need not: the real-window
# tests (label e2e), the longest and mostly waiting for the program, start as
# soon as the programs they run are built; the other tests of build/ start
# once it and the fuzz targets are built; the remaining builds run beside
# them. (No lower priority for the builds: the scheduler already serves the
# waiting tests first when they wake, and on a shared machine a lower
# priority would put the builds behind everyone else's.)
# The run fails when any test fails. At the end a table shows where the time
# went, and one line counts the tests.
set -euo pipefail
cd "$(dirname "$0")"

JOBS="$(nproc)"
# The real-window tests all at once: they wait far more than they compute.
E2E_JOBS=8
LOGS="$PWD/build"
STARTED=$SECONDS
TIMES=()
BACKGROUND=()   # "pid|label|start|log" of the test runs in the background

cleanup() {
  local run
  for run in "${BACKGROUND[@]}"; do
    # Each background run is a process group of its own: stop all of it.
    kill -- -"${run%%|*}" 2>/dev/null || true
  done
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# bash -c "$MEASURED" _ CPUFILE COMMAND...: runs the command, then writes
# the processor time it took, with everything it started, to CPUFILE (the
# output of `times`: its second line is the user and system time of the
# finished children, "1m2.500s 0m3.100s").
MEASURED='out="$1"; shift; status=0; "$@" || status=$?; times > "$out"; exit "$status"'
cpu_seconds() { # CPUFILE
  awk 'NR == 2 {for (i = 1; i <= 2; i++) {split($i, t, /[ms]/); s += t[1] * 60 + t[2]}}
       END {printf "%d", s}' "$1"
}
# timed LABEL COMMAND...: runs the command and notes its times.
timed() {
  local label="$1" start=$SECONDS status=0
  shift
  echo "== $label"
  bash -c "$MEASURED" _ "$LOGS/.cpu" "$@" || status=$?
  TIMES+=("$label|$((SECONDS - start))|$(cpu_seconds "$LOGS/.cpu")")
  return "$status"
}
# in_background LABEL LOG ctest-arguments...: a ctest run in a process group
# of its own, its output in LOG.
in_background() {
  local label="$1" log="$2"
  shift 2
  echo "== $label: started (output in $log, shown at the end)"
  setsid bash -c "$MEASURED" _ "$log.cpu" ctest "$@" > "$log" 2>&1 &
  BACKGROUND+=("$!|$label|$SECONDS|$log")
}

mkdir -p "$LOGS"
timed "packages" bash scripts/setup.sh packages test
timed "build/: programs of the e2e tests" bash scripts/setup.sh build tests e2e_programs
in_background "ctest build/ e2e" "$LOGS/e2e-tests.log" \
  --test-dir build --output-on-failure -L e2e -j"$E2E_JOBS" "$@"

timed "build/: the rest" bash scripts/setup.sh build tests
timed "build/fuzz" bash scripts/setup.sh build fuzz
in_background "ctest build/ checks and fuzz" "$LOGS/other-tests.log" \
  --test-dir build --output-on-failure -LE 'e2e|unit' -j"$JOBS" "$@"

timed "build/asan: unit tests" bash scripts/setup.sh build asan
status=0
timed "ctest build/asan unit" bash -o pipefail -c 'log="$1"; shift; ctest "$@" 2>&1 | tee "$log"' \
  _ "$LOGS/asan-tests.log" --test-dir build/asan --output-on-failure -L unit -j"$JOBS" "$@" || status=1

# The background runs, in the order they started (the e2e tests first).
for run in "${BACKGROUND[@]}"; do
  IFS='|' read -r pid label start log <<< "$run"
  run_status=0
  wait "$pid" || run_status=$?
  # Its own length, as ctest reports it ("Total Test time (real) = 176.03 sec").
  wall="$(sed -n 's/^Total Test time (real) = *\([0-9]*\).*/\1/p' "$log" | tail -n1)"
  TIMES+=("$label (started at $((start - STARTED)) s)|${wall:-$((SECONDS - start))}|$(cpu_seconds "$log.cpu")")
  echo "== $label"
  cat "$log"
  [ "$run_status" -eq 0 ] || status=1
done
BACKGROUND=()

echo
echo "Where the time went (seconds of wall-clock and of processor time; the"
echo "background runs overlap the steps after their start):"
printf '  %-46s %5s %5s\n' "" "wall" "cpu"
for entry in "${TIMES[@]}"; do
  IFS='|' read -r label wall cpu <<< "$entry"
  printf '  %-46s %5d %5d\n' "$label" "$wall" "$cpu"
done
printf '  %-46s %5d\n' "total" "$((SECONDS - STARTED))"

# All runs in one line: ctest ends each with "N% tests passed, F tests failed
# out of T".
read -r total failed < <(cat "$LOGS"/e2e-tests.log "$LOGS"/other-tests.log "$LOGS"/asan-tests.log |
  sed -n 's/.* tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' |
  awk '{f += $1; t += $2} END {print t + 0, f + 0}')
echo "Tests: $((total - failed)) passed, $failed failed"
exit "$status"
