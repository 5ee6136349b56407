#!/usr/bin/env bash
# Installs the Debian 12 packages a task needs (only those missing) and
# configures and builds the build trees. Run by run.sh and test.sh.
#
# Usage: scripts/setup.sh MODE
#   program    the packages the program needs to build and run, and a
#              Release of the program alone in build/ (run.sh; "runtime"
#              is the same)
#   test       the packages the tests need too, and every tree ./test.sh
#              runs: build/ (program and tests), build/fuzz, build/asan
#   bench      the packages the benchmarks need too, and build/ with the
#              benchmarks (bench/, scripts/bench_startup.sh)
#   packages program|test|bench    only the packages
#   build TREE [TARGET...]         only one tree, packages assumed:
#              program  build/, the program alone
#              tests    build/, everything its tests run but the unit
#                       tests (which ./test.sh runs from build/asan), or
#                       the TARGETs (unit_tests: all the unit tests)
#              bench    build/, the benchmarks and the program
#              fuzz     build/fuzz, the libFuzzer targets (clang)
#              asan     build/asan, the unit tests with AddressSanitizer and
#                       UndefinedBehaviorSanitizer
#
# Build options go to CMake through TW_CMAKE_ARGS (words split on spaces), the
# number of parallel jobs through TW_JOBS (default: the number of cores).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The packages, by what needs them. Adding one: append it to its group.
# The compiler, CMake and Qt, and the faces the program puts in for
# Helvetica Neue, Courier and Arial.
PROGRAM_PACKAGES=(cmake ninja-build g++ make pkgconf qt6-base-dev qt6-multimedia-dev libqt6svg6
                  libgl1-mesa-dev fonts-liberation2 fonts-urw-base35)
# The translations: Qt's Linguist tools build them; Qt's own translations
# put the buttons of message boxes and the dialogs in the player's language.
PROGRAM_PACKAGES+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# Real-window tests: a private X server each, input through it, a window
# manager, screenshots compared; x11-utils brings xprop and xwininfo.
TEST_PACKAGES=(xvfb xauth xdotool x11-utils openbox imagemagick)
# Screen-reader test: a private session bus with the accessibility bus.
TEST_PACKAGES+=(dbus-daemon at-spi2-core python3-pyatspi)
# Printed help, read back as text (test_help).
TEST_PACKAGES+=(poppler-utils)
# Fuzz targets: clang with libFuzzer and the sanitizer runtimes.
TEST_PACKAGES+=(clang libclang-rt-14-dev)
# Install and package checks: desktop entry and metainfo validators, the
# Debian package tools, lintian.
TEST_PACKAGES+=(desktop-file-utils appstream dpkg-dev file lintian)
# The word-list generators' sources, for the check that they reproduce the lists.
TEST_PACKAGES+=(wamerican-small wbritish-small wamerican wbritish wamerican-large wbritish-large)
# The source format check.
TEST_PACKAGES+=(clang-format)
# The German word list's sources, so that the suite checks that its
# generator gives the shipped list byte for byte: the Hunspell dictionary,
# unmunch, which expands its flags, and the thesaurus.
TEST_PACKAGES+=(hunspell-de-de hunspell-tools mythes-de)
# The French and Spanish lists' sources: the Hunspell dictionaries, the
# thesauri and the bilingual dictionaries whose headwords tell everyday words.
TEST_PACKAGES+=(hunspell-fr-classical mythes-fr dict-freedict-fra-eng hunspell-es mythes-es dict-freedict-spa-eng)
# Benchmarks: Google Benchmark; the start-up timer needs Xlib, a private X
# server and a session bus.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev xvfb xauth dbus-daemon)

JOBS="${TW_JOBS:-$(nproc)}"
read -r -a EXTRA_ARGS <<< "${TW_CMAKE_ARGS:-}"

install_packages() { # program|test|bench
  local wanted=("${PROGRAM_PACKAGES[@]}")
  case "$1" in
    program | runtime) ;;
    test) wanted+=("${TEST_PACKAGES[@]}") ;;
    bench) wanted+=("${BENCH_PACKAGES[@]}") ;;
    *) echo "setup.sh: unknown package set: $1" >&2; exit 2 ;;
  esac
  local missing=() p
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ "${#missing[@]}" -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# configure DIR LOG [cmake arguments...]: a tree made here for the first time
# uses Ninja where it is installed; an existing tree keeps its generator.
configure() {
  local dir="$1" log="$2"
  shift 2
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  mkdir -p "$(dirname "$log")"
  cmake "${generator[@]}" "$@" "${EXTRA_ARGS[@]}" > "$log" 2>&1 || {
    cat "$log"
    echo "setup.sh: configuring $dir failed (log: $log)" >&2
    exit 1
  }
}

build_tree() { # tree [target...]
  local tree="$1"
  shift
  case "$tree" in
    program)
      configure "$ROOT/build" "$ROOT/build-configure.log" -S "$ROOT" -B "$ROOT/build" \
        -DCMAKE_BUILD_TYPE=Release
      cmake --build "$ROOT/build" -j"$JOBS" --target tumblewick
      ;;
    tests)
      configure "$ROOT/build" "$ROOT/build-configure.log" -S "$ROOT" -B "$ROOT/build" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
      if [ "$#" -gt 0 ]; then
        cmake --build "$ROOT/build" -j"$JOBS" --target "$@"
      else
        cmake --build "$ROOT/build" -j"$JOBS"
      fi
      ;;
    bench)
      configure "$ROOT/build" "$ROOT/build-configure.log" -S "$ROOT" -B "$ROOT/build" \
        -DCMAKE_BUILD_TYPE=Release -DTUMBLEWICK_BENCHMARKS=ON
      cmake --build "$ROOT/build" -j"$JOBS" --target tumblewick tumblewick_bench minimal_window \
        menubar_window map_timer
      ;;
    fuzz)
      CXX=clang++ configure "$ROOT/build/fuzz" "$ROOT/build/fuzz-configure.log" \
        -S "$ROOT/fuzz" -B "$ROOT/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo
      cmake --build "$ROOT/build/fuzz" -j"$JOBS"
      ;;
    asan)
      # Only what the unit tests need: their programs, and the program and
      # session helper a few of them start. Sources compiled in batches (a
      # unity build): the instrumented build takes a quarter less time, and
      # build/ still compiles each source alone, so a missing include shows.
      configure "$ROOT/build/asan" "$ROOT/build/asan-configure.log" -S "$ROOT" -B "$ROOT/build/asan" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBLEWICK_SANITIZE=ON -DBUILD_TESTING=ON \
        -DCMAKE_UNITY_BUILD=ON
      cmake --build "$ROOT/build/asan" -j"$JOBS" --target unit_tests
      ;;
    *)
      echo "setup.sh: unknown tree: $tree" >&2
      exit 2
      ;;
  esac
}

MODE="${1:-program}"
case "$MODE" in
  program | runtime)
    install_packages program
    build_tree program
    ;;
  test)
    install_packages test
    build_tree tests
    build_tree fuzz
    build_tree asan
    ;;
  bench)
    install_packages bench
    build_tree bench
    ;;
  packages)
    install_packages "${2:-program}"
    ;;
  build)
    shift
    [ "$#" -gt 0 ] || { echo "setup.sh: build which tree?" >&2; exit 2; }
    build_tree "$@"
    ;;
  *)
    echo "Usage: scripts/setup.sh program|test|bench|packages SET|build TREE [TARGET...]" >&2
    exit 2
    ;;
esac
