#!/usr/bin/env bash
# Every translation is complete and up to date with the code: updating a copy
# of each translations/*.ts from the code (as scripts/update_translations.sh
# does) changes nothing, and no entry waits for its translation.
# Usage: tests/translations_check.sh SOURCE_DIR LUPDATE
set -uo pipefail
SRC="$1"
LUPDATE="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
status=0
for ts in "$SRC"/translations/tumblewick_*.ts; do
  name="$(basename "$ts")"
  cp "$ts" "$WORK/$name"
  lang="${name%.ts}"
  lang="${lang#tumblewick_}"
  (cd "$SRC" && "$LUPDATE" -silent -locations none -no-obsolete -extensions cpp,h \
    app common game dictionary scores update help -target-language "$lang" -ts "$WORK/$name") \
    || { echo "lupdate failed on $name"; status=1; continue; }
  if ! diff -u "$ts" "$WORK/$name" > "$WORK/$name.diff"; then
    echo "$name is out of date with the code (run scripts/update_translations.sh):"
    head -40 "$WORK/$name.diff"
    status=1
  fi
  unfinished="$(grep -c 'type="unfinished"' "$WORK/$name")"
  if [ "$unfinished" != 0 ]; then
    echo "$name: $unfinished texts wait for their translation:"
    grep -B1 'type="unfinished"' "$WORK/$name" | grep '<source>' | head -20
    status=1
  fi
done
# Each translation keeps its text's placeholders (%1, %2...) and, where the
# text has a keyboard accelerator (&File), has one too.
if ! python3 - "$SRC"/translations/tumblewick_*.ts <<'PY'
import re, sys
import xml.etree.ElementTree as ET
bad = 0
for path in sys.argv[1:]:
    for message in ET.parse(path).iter("message"):
        source = message.findtext("source") or ""
        translation = message.findtext("translation") or ""
        def marks(text):
            return sorted(re.findall(r"%\d", text)), len(re.findall(r"&(?!&)", text.replace("&&", "")))
        if marks(source) != marks(translation):
            print(f"{path.rsplit('/', 1)[-1]}: \"{translation}\" does not keep the placeholders "
                  f"or the accelerator of \"{source}\"")
            bad = 1
sys.exit(bad)
PY
then
  status=1
fi
[ "$status" -eq 0 ] && echo "translations complete and up to date"
exit "$status"
