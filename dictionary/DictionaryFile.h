#pragma once
#include "common/core/packedlines.h"
#include "common/core/textfile.h"

#include <QString>

// The dictionary file format: one word per line, exact bytes, LF written;
// LF, CRLF or a CR on its own read, as in the word files the user loads, so
// no word ever holds a line end. Empty lines are skipped (a file the
// program wrote never holds one), so a blank line in a hand-edited file
// loses nothing.
namespace DictionaryFile {

// Empty lines are skipped.
inline constexpr TextFile::EmptyLines EmptyLines = TextFile::EmptyLines::Skip;

// Reads a word file chosen by the user: the same format.
bool readWordFile(const QString &path, PackedLines &rows, QString *error = nullptr);

// Parses file contents (for tests and fuzzing).
PackedLines parse(const char *data, size_t size);

} // namespace DictionaryFile
