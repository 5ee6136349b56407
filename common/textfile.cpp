#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace TextFile {

void splitLines(const char *data, size_t size, std::vector<std::string> &lines, EmptyLines empty,
                int maxLines) {
    const PackedLines packed = PackedLines::split(std::string(data, size),
                                                  empty == EmptyLines::Skip,
                                                  PackedLines::Ends::LF, maxLines);
    for (size_t i = 0; i < packed.size(); ++i)
        lines.emplace_back(packed[i]);
}

bool readLines(const QString &path, PackedLines &lines, QString *error, EmptyLines empty,
               int maxLines, PackedLines::Ends ends) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The whole file is read into one buffer, which the lines then keep.
    std::string bytes;
    const qint64 size = file.size();
    if (size > 0) {
        bytes.resize(size_t(size));
        qint64 got = 0;
        while (got < size) {
            const qint64 n = file.read(bytes.data() + got, size - got);
            if (n <= 0)
                break;
            got += n;
        }
        bytes.resize(size_t(got));
    }
    // Whatever a size cannot be told for (a pipe, a special file) comes after.
    const QByteArray rest = file.readAll();
    bytes.append(rest.constData(), size_t(rest.size()));
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    lines = PackedLines::split(std::move(bytes), empty == EmptyLines::Skip, ends, maxLines);
    return true;
}

bool readLines(const QString &path, QStringList &lines, QString *error, EmptyLines empty,
               int maxLines) {
    PackedLines packed;
    if (!readLines(path, packed, error, empty, maxLines))
        return false;
    lines.reserve(lines.size() + qsizetype(packed.size()));
    for (size_t i = 0; i < packed.size(); ++i)
        lines.append(QString::fromUtf8(packed[i].data(), qsizetype(packed[i].size())));
    return true;
}

// Why a write failed. A short write leaves Qt's text at "Unknown error", so
// the cause comes from errno, taken right after the call that failed, and
// failing that from the room left on the file system.
static QString failure(const QFileDevice &file, int savedErrno, const QString &path,
                       qint64 needed) {
    const QString qtText = file.errorString();
    const bool vague = file.error() == QFileDevice::NoError || qtText.isEmpty() ||
                       qtText == QLatin1String("Unknown error");
    if (!vague)
        return qtText;
    if (savedErrno != 0)
        return QString::fromLocal8Bit(std::strerror(savedErrno));
    QStorageInfo volume(QFileInfo(path).absolutePath());
    if (volume.isValid() && volume.bytesAvailable() < needed)
        return QString::fromLocal8Bit(std::strerror(ENOSPC));
    return QStringLiteral("The file could not be written completely.");
}

#ifdef Q_OS_UNIX
// Syncs a folder, so that a rename in it is on the disk. File systems that
// cannot sync a folder say so; the rename has happened either way.
static void syncFolder(const QString &folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
#endif

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    // Held until the file is renamed or dropped: a copy of the program that
    // starts meanwhile sees that this temporary file is still being written.
    ::flock(file.handle(), LOCK_EX | LOCK_NB);
#endif
    // QSaveFile keeps up to 16 KiB in its buffer, and when its own final
    // flush fails, commit() still renames the incomplete file over the old
    // one. So the data are flushed and synced here, each step checked, and
    // on any failure the save is cancelled before commit().
    errno = 0;
    bool ok = file.write(bytes) == bytes.size();
    int savedErrno = errno;
    if (ok) {
        errno = 0;
        ok = file.flush() && file.error() == QFileDevice::NoError;
        savedErrno = errno;
    }
#ifdef Q_OS_UNIX
    if (ok && ::fsync(file.handle()) != 0) {
        ok = false;
        savedErrno = errno;
    }
#endif
    if (!ok) {
        if (error)
            *error = failure(file, savedErrno, path, bytes.size());
        file.cancelWriting();
        file.commit();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        if (error)
            *error = failure(file, errno, path, 0);
        return false;
    }
#ifdef Q_OS_UNIX
    syncFolder(QFileInfo(path).absolutePath());
#endif
    return true;
}

QByteArray joinLines(const PackedLines &lines) {
    QByteArray bytes;
    bytes.reserve(qsizetype(lines.byteSize() + lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        bytes.append(lines[i].data(), qsizetype(lines[i].size()));
        bytes.append('\n');
    }
    return bytes;
}

QByteArray joinLines(const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes.append(line.toUtf8());
        bytes.append('\n');
    }
    return bytes;
}

bool writeLines(const QString &path, const PackedLines &lines, QString *error) {
    return writeBytes(path, joinLines(lines), error);
}

bool writeLines(const QString &path, const std::vector<std::string> &lines, QString *error) {
    return writeLines(path, PackedLines::fromVector(lines), error);
}

bool writeLines(const QString &path, const QStringList &lines, QString *error) {
    return writeBytes(path, joinLines(lines), error);
}

int removeLeftovers(const QString &folder, const QStringList &names) {
    QStringList patterns;
    for (const QString &name : names)
        patterns << QRegularExpression::escape(name);
    // QSaveFile's temporary names: the file's name, a dot, six letters or digits.
    const QRegularExpression leftover(QStringLiteral("\\A(?:%1)\\.[A-Za-z0-9]{6}\\z")
                                          .arg(patterns.join(u'|')));
    const QDir dir(folder);
    int removed = 0;
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &entry : entries) {
        if (!leftover.match(entry).hasMatch())
            continue;
        const QString path = dir.filePath(entry);
#ifdef Q_OS_UNIX
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // Only a plain file that no running save holds.
        const bool free = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                          ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (free && ::unlink(QFile::encodeName(path).constData()) == 0)
            ++removed;
        ::close(fd);
#else
        if (QFile::remove(path))
            ++removed;
#endif
    }
    return removed;
}

} // namespace TextFile
