#include "common/core/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace TextFile {

// Every text the user may see is translatable; under C/English locales it
// stays as written here.
static QString tr(const char *text) {
    return QCoreApplication::translate("TextFile", text);
}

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
bool readBytes(const QString &path, std::string &bytes, QString *error) {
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
        return fail(tr("It is a folder, not a file."));
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))
        return fail(tr("It is a pipe or a socket, not an ordinary file."));
    if (!S_ISREG(st.st_mode))
        return fail(tr("It is a device or another special file, not an ordinary file."));
    const auto tooLarge = [&fail] {
        return fail(
            tr("It is larger than %1 GB, the most this program reads.").arg(MaxReadBytes >> 30));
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
    if (!readBytes(path, bytes, error))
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

// Where a link that leads nowhere leads: the end of its chain of links.
static QString danglingReason(const QString &path) {
    QFileInfo end(path);
    for (int i = 0; i < 40 && end.isSymLink(); ++i)
        end.setFile(end.symLinkTarget());
    return tr("It is a link to \"%1\", which does not exist.")
        .arg(QDir::toNativeSeparators(end.filePath()));
}

// stat() of the path, told apart as presence() describes.
static Presence examine(const QString &path, struct stat *st, QString *reason) {
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), st) == 0)
        return Presence::Present;
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) {
        struct stat link;
        if (::lstat(name.constData(), &link) != 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                return Presence::Missing;
            if (reason)
                *reason = qt_error_string(errno);
            return Presence::Unresolvable;
        }
        // The name is there, but what it leads to is not.
        if (reason)
            *reason = danglingReason(path);
        return Presence::Unresolvable;
    }
    if (reason)
        *reason = qt_error_string(err);
    return Presence::Unresolvable;
}

Presence presence(const QString &path, QString *reason) {
    struct stat st;
    return examine(path, &st, reason);
}

// Syncs a folder, so that a rename in it is on the disk. File systems that
// cannot sync a folder say so; the rename has happened either way.
static void syncFolder(const QByteArray &folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

static QByteArray folderOf(const QByteArray &path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The temporary file's name without its six random characters: the target's
// name and the mark. A name too long for the file system keeps as much of
// its start as fits (whole UTF-8 characters).
static QByteArray temporaryStem(const QByteArray &target) {
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray base = target.mid(slash + 1);
    const qsizetype room = NAME_MAX - qsizetype(sizeof TemporaryMark - 1) - 6;
    if (base.size() > room) {
        base.truncate(room);
        // Drop a character cut in two: its continuation bytes, then its lead.
        while (!base.isEmpty() && (uchar(base.back()) & 0xC0) == 0x80)
            base.chop(1);
        if (!base.isEmpty() && uchar(base.back()) >= 0xC0)
            base.chop(1);
    }
    return target.left(slash + 1) + base + TemporaryMark;
}

// The temporary file of a save: created by this save alone (O_EXCL: never an
// existing file or a link planted under its name), and locked at once, so a
// copy of the program that starts meanwhile sees that a save still writes it
// (see removeLeftovers). Returns the descriptor, or -1 with errno set.
static int createTemporary(const QByteArray &stem, mode_t mode, QByteArray &name) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem;
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return -1;
        }
        ::flock(fd, LOCK_EX | LOCK_NB);
        // A copy starting at this very moment may have removed the file
        // before the lock was taken: then it has no name left, and another
        // one is made.
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Writes all the bytes; returns 0 or the errno of the failure.
static int writeAll(int fd, const QByteArray &bytes) {
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC; // a regular file takes no bytes only when it has no room
        p += n;
        left -= n;
    }
    return 0;
}

// The save is written by this layer, not by QSaveFile. QSaveFile names its
// temporary file "<name>.XXXXXX", which no one can tell from a file of the
// user's ("words.txt.backup"), so leftovers of killed saves could not be
// cleared without deleting such files. Besides, its commit() renames an
// incomplete file over the old one when its last flush fails on a full disk;
// it names no cause for a short write ("Unknown error"); on a read-only file
// system it says the file is not writable; and a link in a loop makes it
// replace the link itself. Here each step is a system call whose failure is
// checked and named from errno, and any failure removes the temporary file
// and leaves the old file as it was.
bool savedThrough(QByteArray &path) {
    struct stat link;
    if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return true;
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved))
        return false;
    path = resolved;
    return true;
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error) {
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    struct stat st;
    QString reason;
    const Presence present = examine(path, &st, &reason);
    // A link that cannot be followed is never replaced by a file.
    if (present == Presence::Unresolvable)
        return fail(reason);
    QByteArray target = QFile::encodeName(path);
    if (present == Presence::Present) {
        // A save replaces the file a link leads to. Where that is a device,
        // a pipe or a folder, replacing it would destroy something that is
        // not ours (as root, even /dev/zero): such a path is never written.
        if (S_ISDIR(st.st_mode))
            return fail(tr("It is a folder, not a file."));
        if (!S_ISREG(st.st_mode))
            return fail(tr("It is not an ordinary file."));
        // Through a link, the file it leads to is replaced, in its own
        // folder (where the rename stays on one file system); the link stays.
        if (!savedThrough(target))
            return fail(qt_error_string(errno));
        // A file made read-only stays as it is; a read-only file system is
        // named as such.
        if (::access(target.constData(), W_OK) != 0) {
            if (errno == EACCES || errno == EPERM)
                return fail(tr("Existing file %1 is not writable")
                                .arg(QDir::toNativeSeparators(QFile::decodeName(target))));
            return fail(qt_error_string(errno));
        }
    }
    const QByteArray folder = folderOf(target);

    // A new file gets the usual permissions (the umask applies); a replaced
    // file keeps its own, and its owner where this user may set it (a save
    // as root must not take the user's file away from the user).
    QByteArray temporary;
    const int fd = createTemporary(temporaryStem(target),
                                   present == Presence::Present ? 0600 : 0666, temporary);
    if (fd < 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM)
            return fail(tr("%1: no new file can be made in the folder \"%2\".")
                            .arg(qt_error_string(err),
                                 QDir::toNativeSeparators(QFile::decodeName(folder))));
        return fail(qt_error_string(err));
    }
    if (present == Presence::Present) {
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
            (void)::fchown(fd, st.st_uid, st.st_gid);
        (void)::fchmod(fd, st.st_mode & 07777);
    }

    // The data are written, then synced, each step checked: a full disk may
    // refuse them at write() or only at fsync().
    int err = writeAll(fd, bytes);
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS)
        err = errno;
    if (err == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temporary.constData());
        ::close(fd);
        return fail(qt_error_string(err));
    }
    // The lock is held until after the rename: until then, a copy of the
    // program that starts sees a save at work.
    ::close(fd);
    syncFolder(folder);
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
    // The temporary names of this layer's saves, and nothing else: a file
    // named like "words.txt.backup" or "words.txt.AbCdEf" is the user's. A
    // name too long to take the mark is cut as the saves cut it.
    QStringList stems;
    for (const QString &name : names)
        stems << QRegularExpression::escape(
            QFile::decodeName(temporaryStem(QFile::encodeName(name))));
    const QRegularExpression leftover(
        QStringLiteral("\\A(?:%1)[A-Za-z0-9]{6}\\z").arg(stems.join(u'|')));
    const QDir dir(folder);
    int removed = 0;
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &entry : entries) {
        if (!leftover.match(entry).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(entry));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // Only a plain file of this user's that no running save holds.
        const bool free = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                          st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (free && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace TextFile
