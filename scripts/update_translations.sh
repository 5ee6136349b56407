#!/usr/bin/env bash
# Carries the program's texts into the translation files: every text a user
# sees (tr() in the code) gets an entry in each translations/tumblewick_*.ts,
# texts gone from the code leave it. Translate the new entries with Qt
# Linguist (`linguist translations/tumblewick_de.ts`), then build: CMake turns
# the files into the program's translations.
# A new language: scripts/update_translations.sh xx   (its two-letter code)
# Needs qt6-l10n-tools (lupdate).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
LUPDATE="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
files=(translations/tumblewick_*.ts)
if [ $# -gt 0 ]; then
  files=("translations/tumblewick_$1.ts")
fi
for ts in "${files[@]}"; do
  [ -e "$ts" ] || echo "New translation: $ts"
  lang="$(basename "$ts" .ts)"
  lang="${lang#tumblewick_}"
  # No line numbers in the files: they change with every edit of the code.
  "$LUPDATE" -silent -locations none -no-obsolete -extensions cpp,h \
    app common game dictionary scores update help -target-language "$lang" -ts "$ts"
done
