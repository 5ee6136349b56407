#include "common/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace TextFile {

void splitLines(const char *data, size_t size, std::vector<std::string> &lines, EmptyLines empty,
                int maxLines) {
    const PackedLines packed = PackedLines::split(
        std::string(data, size), empty == EmptyLines::Skip, PackedLines::Ends::LF, maxLines);
    for (size_t i = 0; i < packed.size(); ++i)
        lines.emplace_back(packed[i]);
}

// Reads a whole file into `bytes`. Only ordinary files are read: the file is
// opened without blocking (a pipe with no writer would hang the open), and
// what it is, is asked of the open descriptor, so nothing can be swapped in
// between the check and the read. A folder, a pipe or a device (a link to
// /dev/zero, say, which never ends) is refused, and so is a file larger than
// any list of words, before its contents are read.
static bool readAll(const QString &path, std::string &bytes, QString *error) {
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Built-in resources are small and trusted; they live in the program.
    if (path.startsWith(u':')) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.errorString());
        const QByteArray all = file.readAll();
        bytes.assign(all.constData(), size_t(all.size()));
        return true;
    }
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(qt_error_string(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return fail(qt_error_string(errno));
    if (S_ISDIR(st.st_mode))
        return fail(QStringLiteral("It is a folder, not a file."));
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))
        return fail(QStringLiteral("It is a pipe or a socket, not an ordinary file."));
    if (!S_ISREG(st.st_mode))
        return fail(
            QStringLiteral("It is a device or another special file, not an ordinary file."));
    const auto tooLarge = [&fail] {
        return fail(QStringLiteral("It is larger than %1 GB, the most this program reads.")
                        .arg(MaxReadBytes >> 30));
    };
    if (st.st_size > MaxReadBytes)
        return tooLarge();
    // The size is a first guess; a file that grows while it is read is
    // read to its end, within the same limit. The bytes come through a small
    // buffer and are appended to reserved room: sizing the string first would
    // fill it with zeros, a whole pass over memory that is overwritten anyway.
    bytes.clear();
    bytes.reserve(size_t(st.st_size));
    constexpr size_t Chunk = 64 * 1024;
    std::unique_ptr<char[]> chunk(new char[Chunk]);
    for (;;) {
        const ssize_t n = ::read(fd, chunk.get(), Chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(qt_error_string(errno));
        }
        if (n == 0)
            break;
        if (qint64(bytes.size() + size_t(n)) > MaxReadBytes)
            return tooLarge();
        bytes.append(chunk.get(), size_t(n));
    }
    return true;
}

bool readBytes(const QString &path, std::string &bytes, QString *error) {
    return readAll(path, bytes, error);
}

Presence presence(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Presence::Missing : Presence::Present;
    if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0 &&
        (errno == ENOENT || errno == ELOOP || errno == ENOTDIR))
        return Presence::Unresolvable;
    return Presence::Present;
}

QByteArray contentDigest(const char *data, size_t size) {
    const QByteArrayView view(data, qsizetype(size));
    // Two seeds make a 128-bit value; with the length, two different
    // contents practically never meet.
    const size_t a = qHash(view, 0x9e3779b97f4a7c15ULL);
    const size_t b = qHash(view, 0xc2b2ae3d27d4eb4fULL);
    QByteArray out;
    out.append(reinterpret_cast<const char *>(&a), sizeof a);
    out.append(reinterpret_cast<const char *>(&b), sizeof b);
    out.append(QByteArray::number(qulonglong(size)));
    return out;
}

bool readLines(const QString &path, PackedLines &lines, QString *error, EmptyLines empty,
               int maxLines, PackedLines::Ends ends, QByteArray *digest) {
    std::string bytes;
    if (!readAll(path, bytes, error))
        return false;
    if (digest)
        *digest = contentDigest(bytes.data(), bytes.size());
    lines = PackedLines::split(std::move(bytes), empty == EmptyLines::Skip, ends, maxLines);
    return true;
}

bool readLines(const QString &path, QStringList &lines, QString *error, EmptyLines empty,
               int maxLines, QByteArray *digest) {
    PackedLines packed;
    if (!readLines(path, packed, error, empty, maxLines, PackedLines::Ends::LF, digest))
        return false;
    lines += decoded(packed);
    return true;
}

QStringList decoded(const PackedLines &lines) {
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        out.append(QString::fromUtf8(lines[i].data(), qsizetype(lines[i].size())));
    return out;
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

// Syncs a folder, so that a rename in it is on the disk. File systems that
// cannot sync a folder say so; the rename has happened either way.
static void syncFolder(const QString &folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error) {
    // A save replaces the file a link leads to. Where that is a device, a
    // pipe or a folder, replacing it would destroy something that is not
    // ours (as root, even /dev/zero): such a path is never written.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        if (error)
            *error = target.isDir() ? QStringLiteral("It is a folder, not a file.")
                                    : QStringLiteral("It is not an ordinary file.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Held until the file is renamed or dropped: a copy of the program that
    // starts meanwhile sees that this temporary file is still being written.
    ::flock(file.handle(), LOCK_EX | LOCK_NB);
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
    if (ok && ::fsync(file.handle()) != 0) {
        ok = false;
        savedErrno = errno;
    }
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
    // The folder the rename happened in: QSaveFile replaces the file a link
    // leads to, in the link target's folder.
    syncFolder(QFileInfo(path).canonicalPath());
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
    const QRegularExpression leftover(
        QStringLiteral("\\A(?:%1)\\.[A-Za-z0-9]{6}\\z").arg(patterns.join(u'|')));
    const QDir dir(folder);
    int removed = 0;
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &entry : entries) {
        if (!leftover.match(entry).hasMatch())
            continue;
        const QString path = dir.filePath(entry);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // Only a plain file that no running save holds.
        const bool free =
            ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (free && ::unlink(QFile::encodeName(path).constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace TextFile
