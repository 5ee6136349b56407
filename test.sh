#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest: the unit
# tests, the real-window tests (each on an X server of its own), each fuzz
# target for a few seconds, the install, package and format checks; then the
# unit tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build/asan). Arguments go to every ctest run (./test.sh -R keyboard).
#
# The real-window tests (label e2e) take the longest and mostly wait for the
# program, so they start as soon as the programs they run are built, and the
# rest builds while they run, at a lower priority so that it does not slow
# them down. The run fails when any test fails; at the end a table shows
# where the time went.
set -euo pipefail
cd "$(dirname "$0")"

JOBS="$(nproc)"
# The real-window tests all at once: they wait far more than they compute.
E2E_JOBS=8
E2E_LOG="$PWD/build/e2e-tests.log"
E2E_PID=""
STARTED=$SECONDS
TIMES=()

cleanup() {
  if [ -n "$E2E_PID" ]; then
    # The real-window tests run in a process group of their own.
    kill -- -"$E2E_PID" 2>/dev/null || true
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# timed LABEL COMMAND...: runs the command and notes how long it took.
timed() {
  local label="$1" start=$SECONDS status=0
  shift
  echo "== $label"
  "$@" || status=$?
  TIMES+=("$label|$((SECONDS - start))")
  return "$status"
}
# run_ctest LOG ARGS...: ctest, its output also kept in LOG.
run_ctest() {
  local log="$1"
  shift
  ctest "$@" 2>&1 | tee "$log"
}
# The lower priority for the builds that run beside the real-window tests.
background() { nice -n 10 "$@"; }

timed "packages" bash scripts/setup.sh packages test
timed "build/: programs of the real-window tests" bash scripts/setup.sh build tests e2e_programs

# The real-window tests, in the background, in a process group of their own
# (stopped with the run).
mkdir -p build
E2E_START=$SECONDS
setsid ctest --test-dir build --output-on-failure -L e2e -j"$E2E_JOBS" "$@" > "$E2E_LOG" 2>&1 &
E2E_PID=$!
echo "== real-window tests started (label e2e; output in $E2E_LOG)"

timed "build/: the rest (unit tests, checks)" background bash scripts/setup.sh build tests
timed "build/fuzz: fuzz targets" background bash scripts/setup.sh build fuzz
timed "build/asan: unit tests with sanitizers" background bash scripts/setup.sh build asan

status=0
timed "ctest build/ (all but e2e)" run_ctest build/other-tests.log \
  --test-dir build --output-on-failure -LE e2e -j"$JOBS" "$@" || status=1
timed "ctest build/asan (unit)" run_ctest build/asan-tests.log \
  --test-dir build/asan --output-on-failure -L unit -j"$JOBS" "$@" || status=1

echo "== real-window tests (label e2e)"
e2e_status=0
wait "$E2E_PID" || e2e_status=$?
E2E_PID=""
TIMES+=("ctest build/ e2e (from its start)|$((SECONDS - E2E_START))")
cat "$E2E_LOG"
[ "$e2e_status" -eq 0 ] || status=1

echo
echo "Where the time went (seconds; the e2e tests ran beside the steps after"
echo "the first build):"
for entry in "${TIMES[@]}"; do
  printf '  %-44s %5d\n' "${entry%|*}" "${entry##*|}"
done
printf '  %-44s %5d\n' "total" "$((SECONDS - STARTED))"

# All three runs in one line: ctest ends each with "N% tests passed, F tests
# failed out of T".
read -r total failed < <(cat build/other-tests.log build/asan-tests.log "$E2E_LOG" |
  sed -n 's/.* tests passed, \([0-9]*\) tests\? failed out of \([0-9]*\).*/\1 \2/p' |
  awk '{f += $1; t += $2} END {print t + 0, f + 0}')
echo "Tests: $((total - failed)) passed, $failed failed"
exit "$status"
