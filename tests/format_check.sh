#!/usr/bin/env bash
# Every C++ source file is formatted as .clang-format says: lists each file
# that drifts, with the lines clang-format would change.
# Usage: tests/format_check.sh SOURCE_DIR
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed" >&2
  exit 77
fi
mapfile -t files < <(find . \( -path ./build -o -path './build*' -o -path ./.git \) -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -type f -print | sort)
status=0
# One clang-format for every file; file by file only to show what drifts.
if ! clang-format --dry-run -Werror "${files[@]}" >/dev/null 2>&1; then
  for f in "${files[@]}"; do
    if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
      echo "not formatted: $f"
      diff -u "$f" <(clang-format "$f") | head -20
      status=1
    fi
  done
fi
[ "$status" -eq 0 ] && echo "${#files[@]} files formatted"
exit "$status"
