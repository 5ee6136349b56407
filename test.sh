#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite with CTest,
# then the unit tests built with the address and undefined-behaviour
# sanitizers (build/asan).
# Tests that need a real X window run under Xvfb, started here.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh test

XVFB_PID=""
cleanup() { [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true; }
trap cleanup EXIT
# The real-window tests get a private X server of their own.
# (The size is given: a sourced script without arguments would see ours.)
source scripts/xvfb.sh 1280x1024

# Every test, then the unit tests once more in the sanitizer build; the run
# fails when either does.
status=0
ctest --test-dir build --output-on-failure -j2 "$@" || status=$?
ctest --test-dir build/asan --output-on-failure -j2 -L unit "$@" || status=$?
exit "$status"
