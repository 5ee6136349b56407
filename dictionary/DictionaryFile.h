#pragma once
#include "common/core/packedlines.h"
#include "common/core/textfile.h"

#include <QString>

// The dictionary file format: one word per line, exact bytes, LF written,
// LF or CRLF read. Empty lines are skipped (a file the program wrote never
// holds one), so a blank line in a hand-edited file loses nothing.
namespace DictionaryFile {

// How the lines are read: LF or CRLF ends a line (TextFile's default), and
// empty lines are skipped.
inline constexpr TextFile::EmptyLines EmptyLines = TextFile::EmptyLines::Skip;

// Reads a word file chosen by the user: the same format, and a lone CR
// (an old Mac line end) also ends a line, so no word ever holds a CR or LF.
bool readWordFile(const QString &path, PackedLines &rows, QString *error = nullptr);

// Parses file contents (for tests and fuzzing).
PackedLines parse(const char *data, size_t size);

} // namespace DictionaryFile
