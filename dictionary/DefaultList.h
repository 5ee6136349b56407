#pragma once
#include "common/core/packedlines.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The built-in default word lists. The English list (29,394 lower-case
// words, sorted by byte value) is compiled into the program, so it is there
// without any file. The list of another language is a data file installed
// beside the program, under <prefix>/share/tumblewick/words/<language>.txt
// (a word list of its own origin and licence, kept apart from the program);
// a language whose list is missing gets the English one.
namespace DefaultList {

// The English rows, in order. Parsed once, on first use.
const std::vector<std::string> &words();

// The English rows, packed, as the dictionary keeps them.
const PackedLines &packed();

// The English list as stored: rows separated by CR, no separator after the
// last.
const std::string &rawText();

// The rows of a language's list ("en", "de"); English's when that
// language has none. Read once, on first use.
const PackedLines &packedFor(const QString &language);

// The places a language's list file is looked for, in order: beside the
// program's folder (an installed program's <prefix>/bin/../share, or a build
// folder's share), then the system's data folders.
QStringList searchPaths(const QString &language);

} // namespace DefaultList
