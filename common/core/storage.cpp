#include "common/core/storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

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
    return TextFile::removeLeftovers(preferencesFolder(), {QString::fromLatin1(PreferencesFile),
                                                           QString::fromLatin1(DictionaryFile),
                                                           QString::fromLatin1(ScoresFile)});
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

std::optional<std::string> StoreFile::replacedElsewhere() const {
    if (presence() != TextFile::Presence::Present)
        return std::nullopt;
    // Reading the file again is needed only when its stamp moved.
    if (!m_knownDigest.isEmpty() && stamp() == m_knownStamp)
        return std::nullopt;
    std::string bytes;
    if (!TextFile::readBytes(path(), bytes, nullptr))
        return std::nullopt;
    if (TextFile::contentDigest(bytes.data(), bytes.size()) == m_knownDigest)
        return std::nullopt;
    return bytes;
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

std::optional<Store::Failure> Store::write(bool tell) {
    const bool changed = changedSinceSaved();
    // A store this copy did not change is left as its file is, in whatever
    // form that is; only a file that has gone is written again.
    if (!changed && m_file.presence() != TextFile::Presence::Missing)
        return std::nullopt;
    // Another copy saved since this one read the file: both keep their
    // changes. A file that cannot be read now is replaced by this copy's
    // content, as it would have been without the other copy.
    if (changed) {
        if (std::optional<std::string> theirs = m_file.replacedElsewhere())
            mergeInto(std::move(*theirs));
    }
    const QByteArray bytes = serialized();
    QString reason;
    if (m_file.write(bytes, &reason)) {
        markSaved();
        m_keptAfterFailure = false;
        if (m_reporter)
            m_reporter->saveSucceeded(m_file.path());
        return std::nullopt;
    }
    m_keptAfterFailure = m_keptAfterFailure || changed;
    const Failure failure{m_file.path(), reason};
    if (tell && m_reporter)
        m_reporter->saveFailed(failure.path, failure.reason, TextFile::contentDigest(bytes));
    return failure;
}
