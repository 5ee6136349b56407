#include "common/core/storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Storage {

QString preferencesFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    QDir().mkpath(folder);
    return folder;
}

QString filePath(const QString &name) {
    return preferencesFolder() + u'/' + name;
}

int removeLeftovers() {
    const QString folder = preferencesFolder();
    const QStringList names{QString::fromLatin1(PreferencesFile),
                            QString::fromLatin1(DictionaryFile), QString::fromLatin1(ScoresFile)};
    int removed = TextFile::removeLeftovers(folder, names);
    // A save through a link writes beside the file the link leads to, under
    // that file's name; a link that leads nowhere has no such place.
    for (const QString &name : names) {
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        QByteArray target = path;
        if (!TextFile::savedThrough(target) || target == path)
            continue;
        const QFileInfo resolved(QFile::decodeName(target));
        removed += TextFile::removeLeftovers(resolved.absolutePath(), {resolved.fileName()});
    }
    return removed;
}

QString saveFailureReason(const QString &path, const QString &systemReason) {
    const QFileInfo dir(QFileInfo(path).absolutePath());
    if (!dir.exists())
        return QCoreApplication::translate("Storage",
                                           "The folder %1 does not exist and could not be created.")
            .arg(QDir::toNativeSeparators(dir.absoluteFilePath()));
    if (!dir.isDir())
        return QCoreApplication::translate("Storage", "%1 is a file, not a folder.")
            .arg(QDir::toNativeSeparators(dir.absoluteFilePath()));
    return systemReason;
}

bool SaveLock::acquire(std::chrono::milliseconds wait, QString *error) {
    release();
    const QByteArray path = QFile::encodeName(filePath(QString::fromLatin1(LockFile)));
    // Never through a link (it could make a file elsewhere); readable by all,
    // so that a copy run by another user (root, say) can lock it too.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    int fd;
    do
        fd = ::open(path.constData(), flags | O_CREAT, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fd = ::open(path.constData(), flags);
    if (fd < 0)
        return true;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::milliseconds pause(1);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return true;
        }
        if (errno == EINTR)
            continue;
        // A file system without locks: the save goes on as it would without
        // a lock file.
        if (errno != EWOULDBLOCK) {
            ::close(fd);
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            ::close(fd);
            if (error)
                *error = QCoreApplication::translate(
                    "Storage", "Another copy of Tumblewick is saving its files and has not "
                               "finished.");
            return false;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

void SaveLock::release() {
    if (m_fd >= 0) {
        ::close(m_fd); // closing the only descriptor lets the lock go
        m_fd = -1;
    }
}

} // namespace Storage

// Size, modification time, change time and inode: a file with the same stamp
// is taken to hold what it held when the stamp was taken. A save by another
// copy renames a new file into place, which changes the inode.
QString StoreFile::stamp() const {
    struct stat st;
    if (::stat(QFile::encodeName(path()).constData(), &st) != 0)
        return QString();
    return QStringLiteral("%1 %2.%3 %4.%5 %6")
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(qint64(st.st_ctim.tv_sec))
        .arg(qint64(st.st_ctim.tv_nsec))
        .arg(qulonglong(st.st_ino));
}

void StoreFile::remember(const QByteArray &digest) {
    m_knownDigest = digest;
    m_knownStamp = stamp();
}

// LF, CRLF and a lone CR end a line in every store file.
static constexpr PackedLines::Ends StoreLineEnds = PackedLines::Ends::LFOrCR;

PackedLines StoreFile::linesOf(std::string bytes, TextFile::EmptyLines empty, int maxLines) {
    return PackedLines::split(std::move(bytes), empty == TextFile::EmptyLines::Skip, StoreLineEnds,
                              maxLines);
}

StoreFile::Read StoreFile::readLines(PackedLines &lines, QString *error, TextFile::EmptyLines empty,
                                     int maxLines) {
    lines = PackedLines();
    // A link that leads nowhere, or a folder that may not be searched, is no
    // missing file: it is told, and nothing replaces it.
    QString reason;
    switch (TextFile::presence(path(), &reason)) {
    case TextFile::Presence::Missing:
        return Read::Missing;
    case TextFile::Presence::Unresolvable:
        if (error)
            *error = reason;
        return Read::Unreadable;
    case TextFile::Presence::Present:
        break;
    }
    QByteArray digest;
    if (!TextFile::readLines(path(), lines, error, empty, maxLines, StoreLineEnds, &digest))
        return Read::Unreadable;
    remember(digest);
    return Read::Done;
}

StoreFile::Read StoreFile::readLines(QStringList &lines, QString *error, TextFile::EmptyLines empty,
                                     int maxLines) {
    PackedLines packed;
    const Read result = readLines(packed, error, empty, maxLines);
    lines = TextFile::decoded(packed);
    return result;
}

StoreFile::Now StoreFile::now(std::string *bytes, QString *reason) const {
    const QString target = path();
    switch (TextFile::presence(target, reason)) {
    case TextFile::Presence::Missing:
        return Now::Missing;
    case TextFile::Presence::Unresolvable:
        return Now::NotAFile;
    case TextFile::Presence::Present:
        break;
    }
    struct stat st;
    if (::stat(QFile::encodeName(target).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return Now::NotAFile;
    // Reading the file again is needed only when its stamp moved.
    if (!m_knownDigest.isEmpty() && stamp() == m_knownStamp)
        return Now::AsKnown;
    std::string read;
    if (!TextFile::readBytes(target, read, reason))
        return Now::Unreadable;
    if (TextFile::contentDigest(read.data(), read.size()) == m_knownDigest)
        return Now::AsKnown;
    if (bytes)
        *bytes = std::move(read);
    return Now::Replaced;
}

bool StoreFile::write(const QByteArray &bytes, QString *error) {
    const QString target = path();
    QString reason;
    if (!TextFile::writeBytes(target, bytes, &reason)) {
        if (error)
            *error = Storage::saveFailureReason(target, reason);
        return false;
    }
    remember(TextFile::contentDigest(bytes));
    return true;
}

std::optional<Store::Failure> Store::save(bool tell) {
    if (m_deferred)
        return std::nullopt;
    return write(tell);
}

std::optional<Store::Failure> Store::saveDeferred(bool *hadChanges) {
    if (hadChanges)
        *hadChanges = changedSinceSaved();
    return write(false);
}

QString Store::unreadableReason() {
    return QCoreApplication::translate("Storage", "It could not be read, so it is not replaced.");
}

QString Store::unreadableConsequence(const QString &instead) {
    return QCoreApplication::translate("Storage",
                                       "%1 The file is not replaced while it cannot be read.")
        .arg(instead);
}

std::optional<Store::Failure> Store::write(bool tell) {
    const bool changed = changedSinceSaved();
    // A store this copy did not change is left as its file is, in whatever
    // form that is; only a file that has gone is written again.
    if (!changed && m_file.presence() != TextFile::Presence::Missing)
        return std::nullopt;
    // From the look at the file to the rename of the new one, no other copy
    // saves: what it saved before is merged, what it saves after merges
    // this copy's.
    Storage::SaveLock lock;
    QString reason;
    bool refused = !lock.acquire(m_lockWait, &reason);
    std::optional<Merged> merged;
    if (!refused) {
        std::string theirs;
        const StoreFile::Now now = m_file.now(&theirs, &reason);
        // Unchanged, the file is written only while it is still gone.
        if (!changed && now != StoreFile::Now::Missing)
            return std::nullopt;
        if (now == StoreFile::Now::Replaced) {
            // Another copy saved since this one read the file: both keep
            // their changes.
            merged = mergedWith(std::move(theirs));
        } else if (now == StoreFile::Now::Unreadable) {
            // What the file holds never reached this copy: it stays.
            refused = true;
            reason = unreadableReason();
        }
        // A file a save never replaces (a folder, a pipe) is left to the
        // write, which says why.
    }
    const QByteArray bytes = merged ? merged->bytes : serialized();
    if (!refused && m_file.write(bytes, &reason)) {
        lock.release();
        // Only now is the merge the content: a save that failed leaves this
        // copy's changes as they were, counted from the file as it last
        // read or wrote it.
        if (merged)
            merged->adopt();
        markSaved();
        m_keptAfterFailure = false;
        if (m_reporter)
            m_reporter->saveSucceeded(m_file.path());
        return std::nullopt;
    }
    lock.release();
    m_keptAfterFailure = m_keptAfterFailure || changed;
    const Failure failure{m_file.path(), reason};
    if (tell && m_reporter)
        m_reporter->saveFailed(failure.path, failure.reason, TextFile::contentDigest(bytes));
    return failure;
}
