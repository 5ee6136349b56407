#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it as a user's apt would
# get it: the control fields, the file list (the layout of `cmake --install`
# under /usr, plus Debian's copyright and changelog), the unpacked desktop
# entry and AppStream metadata (validated), and lintian without errors.
# Usage: package_check.sh BUILD_DIR VERSION
# Exits 77 (skipped) where the Debian tools are missing.
set -euo pipefail
BUILD="$(cd "$1" && pwd)"
VERSION="$2"
ID=example.tumblewick.Tumblewick
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli file; do
  command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package, made in a folder of its own.
(cd "$BUILD" && cpack --config CPackConfig.cmake -G DEB -B "$WORK/out" > "$WORK/cpack.log" 2>&1) \
  || { cat "$WORK/cpack.log"; fail "cpack -G DEB"; }
ARCH="$(dpkg --print-architecture)"
DEB="$WORK/out/tumblewick_${VERSION}_${ARCH}.deb"
[ -f "$DEB" ] || { ls "$WORK/out"; fail "no $(basename "$DEB")"; }

# Control fields.
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = tumblewick ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$ARCH" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
field Maintainer | grep -Eq '^[^<>]+ <[^@<> ]+@[^@<> ]+>$' || fail "Maintainer: $(field Maintainer)"

dpkg-deb -x "$DEB" "$WORK/root"
meta="$WORK/root/usr/share/metainfo/$ID.metainfo.xml"
desktop="$WORK/root/usr/share/applications/$ID.desktop"
[ -f "$meta" ] || fail "no metainfo in the package"
[ -f "$desktop" ] || fail "no desktop entry in the package"
summary="$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' "$meta")"
[ -n "$summary" ] || fail "no summary in the metainfo"
description="$(field Description)"
[ "$(head -n1 <<< "$description")" = "$summary" ] || fail "Description does not start with the summary: $description"
[ "$(wc -l <<< "$description")" -gt 2 ] || fail "no long description"
! grep -q '.\{81\}' <<< "$description" || fail "Description has lines over 80 characters"

# Dependencies: the Qt libraries the binary links, and the substitute fonts.
depends="$(field Depends)"
names="$(tr ',|' '\n\n' <<< "$depends" | awk '{print $1}')"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 \
           libqt6printsupport6 libqt6multimedia6; do
  grep -qxF "$lib" <<< "$names" || fail "Depends lacks $lib: $depends"
done
grep -q "fonts-urw-base35 | fonts-liberation2" <<< "$depends" || fail "Depends lacks the fonts: $depends"
# Qt's own translations are recommended: message box buttons and dialogs in
# the player's language.
grep -q "qt6-translations-l10n" <<< "$(field Recommends)" || fail "Recommends lacks qt6-translations-l10n"
# Every dependency names real packages: one of each alternative is installed
# here, where the program was built and runs.
IFS=',' read -ra groups <<< "$depends"
for group in "${groups[@]}"; do
  ok=""
  IFS='|' read -ra alternatives <<< "$group"
  for alt in "${alternatives[@]}"; do
    name="$(awk '{print $1}' <<< "$alt")"
    dpkg-query -W -f='${Status}\n' "$name" 2>/dev/null | grep -q "install ok installed" && ok=1
  done
  [ -n "$ok" ] || fail "no package of \"$group\" is installed"
done

# File list: what `cmake --install` puts under a prefix, here under /usr,
# plus Debian's copyright and changelog and the /usr/games link.
cmake --install "$BUILD" --prefix "$WORK/inst" > /dev/null
(cd "$WORK/inst" && find . ! -type d | sed 's:^\./:usr/:') > "$WORK/expected"
printf '%s\n' usr/share/doc/tumblewick/copyright usr/share/doc/tumblewick/changelog.gz \
  usr/games/tumblewick >> "$WORK/expected"
sort -o "$WORK/expected" "$WORK/expected"
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print $6}' | sed 's:^\./::' | sort > "$WORK/packaged"
diff -u "$WORK/expected" "$WORK/packaged" || fail "the package's files differ from the installed layout"
for f in $(cd "$WORK/inst" && find . -type f ! -path ./bin/tumblewick); do
  cmp -s "$WORK/inst/$f" "$WORK/root/usr/$f" || fail "$f differs from the installed one"
done
[ "$(readlink "$WORK/root/usr/games/tumblewick")" = ../bin/tumblewick ] || fail "usr/games/tumblewick"
# The German, French and Spanish word lists, data files of their own, and
# their licences named.
for lang in de fr es; do
  [ -s "$WORK/root/usr/share/tumblewick/words/$lang.txt" ] || fail "the $lang word list is missing"
  grep -q "^Files: resources/defaultwords_$lang.txt" "$WORK/root/usr/share/doc/tumblewick/copyright" \
    || fail "the copyright file does not name the $lang word list"
done
[ -x "$WORK/root/usr/bin/tumblewick" ] || fail "usr/bin/tumblewick is not executable"
file -b "$WORK/root/usr/bin/tumblewick" | grep -q ', stripped' || fail "the binary is not stripped"
gzip -t "$WORK/root/usr/share/doc/tumblewick/changelog.gz" || fail "changelog.gz"

# The desktop files as a desktop finds them after installation.
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$meta" || fail "appstreamcli validate"

# lintian: no error (warnings are printed). It warns when run as root.
lintian --fail-on error "$DEB" 2>&1 | grep -v 'running with root privileges' \
  || [ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian reports errors"
echo "PASS: $(basename "$DEB") is complete and valid"
