#pragma once
#include "common/core/packedlines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The one layer through which the program's text files are read and written.
// Readers accept LF and CRLF line ends; writers end every line with LF and
// replace the file atomically (a new file is written beside the old one and
// renamed over it), so a crash or a full disk never leaves half a file.
namespace TextFile {

enum class EmptyLines { Keep, Skip };

// The largest file the readers take (1 GB). Only ordinary files are read:
// a folder, a pipe or a device is refused with a reason, never waited on.
inline constexpr qint64 MaxReadBytes = qint64(1) << 30;

// Reads a whole file's bytes, with the same rules as readLines().
bool readBytes(const QString &path, std::string &bytes, QString *error = nullptr);

// Reads the raw bytes of each line, without its terminator. Returns false
// (with a reason in *error) when the file cannot be opened or read.
// maxLines < 0 reads every line. `ends` LFOrCR also ends a line at a lone CR.
// When `digest` is given, it receives contentDigest() of the file's bytes as
// read, which a save of the same bytes matches.
bool readLines(const QString &path, PackedLines &lines, QString *error = nullptr,
               EmptyLines empty = EmptyLines::Keep, int maxLines = -1,
               PackedLines::Ends ends = PackedLines::Ends::LF, QByteArray *digest = nullptr);

// Same, decoded as UTF-8.
bool readLines(const QString &path, QStringList &lines, QString *error = nullptr,
               EmptyLines empty = EmptyLines::Keep, int maxLines = -1,
               QByteArray *digest = nullptr);

// The lines decoded as UTF-8.
QStringList decoded(const PackedLines &lines);

// A digest that tells one content from another within this run of the
// program (not a checksum to store): a fast hash of the bytes and their length.
QByteArray contentDigest(const char *data, size_t size);
inline QByteArray contentDigest(const QByteArray &bytes) {
    return contentDigest(bytes.constData(), size_t(bytes.size()));
}

// Splits a buffer into lines the same way (exposed for fuzzing and tests).
void splitLines(const char *data, size_t size, std::vector<std::string> &lines, EmptyLines empty,
                int maxLines = -1);

// Writes each line followed by LF and replaces the file atomically. On any
// failure the old file stays as it was and *error names the cause.
bool writeLines(const QString &path, const PackedLines &lines, QString *error = nullptr);
bool writeLines(const QString &path, const std::vector<std::string> &lines,
                QString *error = nullptr);
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// The bytes writeLines writes for these lines.
QByteArray joinLines(const PackedLines &lines);
QByteArray joinLines(const QStringList &lines);

// What is at a path, links followed.
enum class Presence {
    Missing,      // nothing: no file, no link (or a folder on the way is missing)
    Present,      // something is there (a file, or a folder, a device: readers judge it)
    Unresolvable, // something is there that cannot be followed or examined: a link
                  // in a loop, a link that leads nowhere, a folder that may not be
                  // searched, a failing disk
};
// Tells a file that is missing from one that is there but cannot be reached.
// For Unresolvable, *reason (when given) names the cause: the system's text
// ("Too many levels of symbolic links", "Permission denied") or, for a link
// that leads nowhere, where it leads.
Presence presence(const QString &path, QString *reason = nullptr);

// The mark in the name of a save's temporary file: "<name>.tumblewick-save-"
// and six letters or digits. No user names a file so, and removeLeftovers()
// takes only files named so.
inline constexpr char TemporaryMark[] = ".tumblewick-save-";

// Where a save of `path` writes when `path` is a symbolic link: the file the
// link leads to, resolved (saves go beside it, and the link stays). `path`
// itself when it is no link. False, with errno set, when the link cannot be
// followed.
bool savedThrough(QByteArray &path);

// Replaces the file atomically with `bytes`: they go to a temporary file
// beside it ("<name>.tumblewick-save-XXXXXX"), which is synced and renamed
// over the old file; then the folder is synced, so the new name survives a
// power cut. A link is saved through: the file it leads to is replaced,
// beside that file, and the link stays. On any failure the old file stays as
// it was, the temporary file is removed, and *error names the cause. Never
// replaced: a folder, a device, a pipe; a file this user may not write (one
// made read-only); a link that cannot be followed (in a loop, or leading
// nowhere).
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Removes the temporary files that saves of `names` in `folder` left behind
// when they were killed before the rename: "<name>.tumblewick-save-XXXXXX"
// exactly (a name too long for the mark cut as a save cuts it), an ordinary
// file of this user's. A file that a running save still
// holds is left alone, and so is every other file, whatever its name.
// Returns how many went.
int removeLeftovers(const QString &folder, const QStringList &names);

} // namespace TextFile
