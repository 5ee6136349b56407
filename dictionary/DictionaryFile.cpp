/*
 * Reads the dictionary file format from a file the user picks, or splits bytes already in memory.
 */
#include "dictionary/DictionaryFile.h"

#include "common/core/textfile.h"

namespace DictionaryFile {

bool readWordFile(const QString &path, PackedLines &rows, QString *error) {
    // Cleared first, so the result holds only this file's words.
    rows.clear();
    return TextFile::readLines(path, rows, error, EmptyLines, -1, PackedLines::Ends::LFOrCR);
}

PackedLines parse(const char *data, size_t size) {
    return PackedLines::split(std::string(data, size), true, PackedLines::Ends::LFOrCR);
}

} // namespace DictionaryFile
