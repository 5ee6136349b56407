#pragma once
#include "common/core/textfile.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

// The user's config folder and the program's three store files in it.
namespace Storage {

inline const char *const PreferencesFile = "tumblewick.txt";
inline const char *const DictionaryFile = "tumblewickdictionary.txt";
inline const char *const ScoresFile = "tumblewickscores.txt";
// An empty file the saves lock, one at a time, whichever copy of the
// program makes them.
inline const char *const LockFile = "tumblewick.lock";

// The platform's config folder ($XDG_CONFIG_HOME, else ~/.config on Linux).
// It is created when missing; creating it may fail, which the saves report.
QString preferencesFolder();

// Full path of a file directly inside the config folder.
QString filePath(const QString &name);

// Removes the temporary files that saves killed before their end left in the
// config folder, and, for a store file that is a link, beside the file it
// leads to (where its saves write). Returns how many went.
int removeLeftovers();

// Why a save into the config folder failed, in the user's terms: a missing
// folder or a file in its place is named as such, anything else is the
// system's reason.
QString saveFailureReason(const QString &path, const QString &systemReason);

// The lock the saves of every copy of the program take in turn, on the
// lock file in the config folder, held from the check whether another copy
// saved to the rename of the new file. The system lets it go when its
// holder ends, however it ends. Where no lock file can be made (a read-only
// config folder, a file in its place) the save goes on without one: no other
// copy can make one there either.
class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock() { release(); }
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    // Waits at most `wait` for the lock. On failure *error says why, in the
    // user's terms.
    bool acquire(std::chrono::milliseconds wait, QString *error);
    void release();

private:
    int m_fd = -1;
};

} // namespace Storage

// Where the stores tell the user about a file they could not read or save.
// The program's windows show a message box; tests may record or ignore.
class StoreReporter {
public:
    virtual ~StoreReporter() = default;
    // `consequence`, when given, says what the program does instead.
    virtual void readFailed(const QString &path, const QString &reason,
                            const QString &consequence) = 0;
    // A save of content with this digest failed for `reason`; the changes
    // are kept while the program runs.
    virtual void saveFailed(const QString &path, const QString &reason,
                            const QByteArray &contentDigest) = 0;
    // A save succeeded: a later failure is news again.
    virtual void saveSucceeded(const QString &path) { Q_UNUSED(path); }
};

// One of the program's store files, and what this copy of the program last
// read from it or wrote to it: the content's digest and the file's stamp.
// With those a save can tell whether another copy of the program has
// replaced the file since.
class StoreFile {
public:
    explicit StoreFile(const char *name) : m_name(QString::fromLatin1(name)) {}

    const QString &name() const { return m_name; }
    QString path() const { return Storage::filePath(m_name); }

    // Every store file is read with the same line ends: LF, CRLF, and a CR
    // on its own (an old Mac line end), as word files are.
    enum class Read {
        Done,       // the lines are the file's
        Missing,    // there is no file
        Unreadable, // the file is there but could not be read; *error says why
    };
    Read readLines(PackedLines &lines, QString *error, TextFile::EmptyLines empty,
                   int maxLines = -1);
    Read readLines(QStringList &lines, QString *error, TextFile::EmptyLines empty,
                   int maxLines = -1);
    // A store file's bytes cut into lines as readLines() cuts them: a merge
    // reads the other copy's file so.
    static PackedLines linesOf(std::string bytes, TextFile::EmptyLines empty, int maxLines = -1);

    TextFile::Presence presence() const { return TextFile::presence(path()); }

    // What the file holds now, against what this copy last read or wrote.
    enum class Now {
        AsKnown,    // what this copy last read or wrote
        Missing,    // nothing
        Replaced,   // other bytes (another copy has saved since, or this copy
                    // knows nothing of the file): *bytes receives them
        Unreadable, // an ordinary file whose bytes cannot be read (too large,
                    // not readable): *reason says why
        NotAFile,   // a folder, a pipe, a device, a link that cannot be
                    // followed: a save never replaces it, and says why
    };
    Now now(std::string *bytes, QString *reason = nullptr) const;

    // Replaces the file with `bytes`. On success they are what this copy
    // knows of the file; on failure *error says why, in the user's terms.
    bool write(const QByteArray &bytes, QString *error);

    // Size, times and inode of the file now; empty when there is none.
    QString stamp() const;

private:
    void remember(const QByteArray &digest);

    QString m_name;
    QByteArray m_knownDigest; // of the bytes last read or written; empty: none
    QString m_knownStamp;     // the file's stamp just after that
};

// The common part of the three stores (dictionary, score table,
// preferences): the rules for when a store is written, and how this copy's
// changes are merged with what another copy saved meanwhile.
//
// - A store that this copy did not change is never written, whatever form
//   its file is in; only a file that has gone is written again.
// - A store that this copy changed is written; when another copy has
//   replaced the file since this copy read it, the two are merged (the
//   store's own mergedWith()) rather than one overwriting the other.
// - A file whose bytes this copy cannot read (one larger than the readers
//   take, say) is never replaced by a save, which never held them.
// - A failed save keeps the changes in memory, as they were before it,
//   until a save succeeds.
// - Saves of every copy of the program take turns (Storage::SaveLock).
class Store {
public:
    struct Failure {
        QString path;
        QString reason;
    };

    explicit Store(const char *fileName) : m_file(fileName) {}
    virtual ~Store() = default;
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    void setReporter(StoreReporter *reporter) { m_reporter = reporter; }
    StoreReporter *reporter() const { return m_reporter; }

    // Whether this copy holds changes that its file does not have.
    bool hasUnsavedChanges() const { return changedSinceSaved(); }
    // Whether the last save failed and none has succeeded since: the
    // changes then stay even when the file is loaded again.
    bool keptAfterFailedSave() const { return m_keptAfterFailure; }

    // Saves when the store holds changes or its file has gone. A failure is
    // told through the reporter (unless `tell` is false) and returned.
    std::optional<Failure> save(bool tell = true);

    // While deferred, save() does nothing: the program is ending, and the
    // end saves every store at once (saveDeferred).
    void setSavesDeferred(bool deferred) { m_deferred = deferred; }
    // The save at the program's end: as save(), without telling. `hadChanges`
    // receives whether the store held changes of the user's (as opposed to
    // only a file that has gone).
    std::optional<Failure> saveDeferred(bool *hadChanges);

    StoreFile &file() { return m_file; }
    const StoreFile &file() const { return m_file; }

    // How long a save waits for another copy's save to end.
    static constexpr std::chrono::milliseconds DefaultLockWait{10000};
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    // Why a save does not replace a file it could not read.
    static QString unreadableReason();
    // What the user is told after the reason a file could not be read:
    // `instead` (what the store holds meanwhile), and that the file is not
    // replaced.
    static QString unreadableConsequence(const QString &instead);

protected:
    // The content as the file is to hold it.
    virtual QByteArray serialized() const = 0;
    // Whether the content differs from what the file held when it was last
    // read or written.
    virtual bool changedSinceSaved() const = 0;
    // The content is now what the file holds.
    virtual void markSaved() = 0;
    // A merge of this copy's changes with what another copy saved: the
    // bytes to save, and what makes them the content once they are saved.
    struct Merged {
        QByteArray bytes;
        std::function<void()> adopt;
    };
    // Another copy has replaced the file: its content (the file's bytes)
    // merged with this copy's changes. Nothing changes until adopt().
    virtual Merged mergedWith(std::string fileBytes) = 0;

private:
    std::optional<Failure> write(bool tell);

    StoreFile m_file;
    StoreReporter *m_reporter = nullptr;
    bool m_keptAfterFailure = false;
    bool m_deferred = false;
    std::chrono::milliseconds m_lockWait = DefaultLockWait;
};
