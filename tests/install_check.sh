#!/usr/bin/env bash
# Installs the program into a temporary prefix and checks that a desktop
# finds it: the binary, the menu entry and the AppStream metadata (both
# validated), the icon in the hicolor theme, and the manual page.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
BUILD="$1"
PREFIX="$(mktemp -d)"
trap 'rm -rf "$PREFIX"' EXIT
cmake --install "$BUILD" --prefix "$PREFIX" > /dev/null
ID=example.tumblewick.Tumblewick
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$PREFIX/bin/tumblewick" ] || fail "no bin/tumblewick"
desktop="$PREFIX/share/applications/$ID.desktop"
meta="$PREFIX/share/metainfo/$ID.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$meta" ] || fail "no metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$meta" || fail "appstreamcli validate"
grep -q "^Exec=tumblewick$" "$desktop" || fail "Exec line"
grep -q "^Icon=$ID$" "$desktop" || fail "Icon line"
[ -f "$PREFIX/share/icons/hicolor/scalable/apps/$ID.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
  png="$PREFIX/share/icons/hicolor/${size}x${size}/apps/$ID.png"
  [ -f "$png" ] || fail "no ${size}px icon"
  head -c 8 "$png" | od -An -c | grep -q 'P   N   G' || fail "$png is not a PNG"
done
# The word lists of other languages, data files read at run time, each the
# same bytes as the list in resources/.
for lang in de fr es; do
  cmp -s "$PREFIX/share/tumblewick/words/$lang.txt" \
    "$(dirname "$0")/../resources/defaultwords_$lang.txt" || fail "the $lang word list"
done
page="$PREFIX/share/man/man6/tumblewick.6.gz"
[ -f "$page" ] || fail "no manual page"
if command -v man >/dev/null; then
  # Formatted without a warning, with its name and section in the header.
  problems="$(man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$problems" ] || fail "manual page: $problems"
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^TUMBLEWICK(6)" || fail "manual page header"
fi
echo "PASS: installed layout is complete and valid"
