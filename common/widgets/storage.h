#pragma once
#include "common/core/packedlines.h"
#include "common/core/textfile.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The user's preferences folder and the program's three store files in it.
namespace Storage {

inline const char *const PreferencesFile = "tumblewick.txt";
inline const char *const DictionaryFile = "tumblewickdictionary.txt";
inline const char *const ScoresFile = "tumblewickscores.txt";

// The platform's config folder ($XDG_CONFIG_HOME, else ~/.config on Linux).
// It is created when missing; creating it may fail, which the saves report.
QString preferencesFolder();

// Full path of a file directly inside the preferences folder.
QString filePath(const QString &name);

// Writes a store file atomically, unless it already holds exactly these
// lines: a file whose content this copy of the program read or wrote last
// and that still exists is left alone, so that quitting a copy that changed
// nothing never undoes what another copy saved meanwhile.
// A failure is told to the user in a message box naming the file and the
// reason, each time (the same content failing again for the same reason is
// not told twice); the program goes on with its data in memory.
bool save(const QString &name, const PackedLines &lines);
bool save(const QString &name, const QStringList &lines);

// Reads a store file's lines, as TextFile::readLines() does, and remembers
// what was read: a save of exactly these bytes is then skipped while the
// file exists.
bool readLines(const QString &name, PackedLines &lines, QString *error, TextFile::EmptyLines empty);
bool readLines(const QString &name, QStringList &lines, QString *error, TextFile::EmptyLines empty,
               int maxLines);

// The lines of the last save of a store file that failed, when none has
// succeeded since: the changes that the user was told are kept while the
// program runs. A loader takes these instead of the file's.
bool unsaved(const QString &name, PackedLines &lines);
bool unsaved(const QString &name, QStringList &lines);

// Removes the temporary files that saves killed before their end left in the
// preferences folder. Returns how many went.
int removeLeftovers();

// From here on the program is ending: a failed save now means the changes
// are lost, and the message says so.
void setEnding(bool ending);
bool ending();
// Whether a save failed while the program was ending.
bool failedWhileEnding();

// Tells the user that a file could not be read or saved, naming the file
// and the reason; `consequence`, when given, follows on a line of its own.
void tellReadFailure(const QString &path, const QString &reason,
                     const QString &consequence = QString());
void tellSaveFailure(const QString &path, const QString &reason,
                     const QString &consequence = QString());

// Forgets which failures were reported and what was read or written (for tests).
void resetReportedFailures();

} // namespace Storage
