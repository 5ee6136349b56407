#!/usr/bin/env bash
# Installs what the program needs to build and run (only what is missing),
# builds a Release of the program alone into build/, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh program
exec ./build/tumblewick "$@"
