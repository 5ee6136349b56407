#include "common/textfile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

void splitLines(const char *data, size_t size, std::vector<std::string> &lines, EmptyLines empty,
                int maxLines) {
    const PackedLines packed = PackedLines::split(std::string(data, size),
                                                  empty == EmptyLines::Skip,
                                                  PackedLines::Ends::LF, maxLines);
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
    if (path.startsWith(u':') || path.startsWith(QLatin1String("qrc:"))) {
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
        return fail(QStringLiteral("It is a device or another special file, not an ordinary file."));
    const auto tooLarge = [&fail] {
        return fail(QStringLiteral("It is larger than %1 GB, the most this program reads.")
                        .arg(MaxReadBytes >> 30));
    };
    if (st.st_size > MaxReadBytes)
        return tooLarge();
    // The size is a first guess; a file that grows while it is read is
    // read to its end, within the same limit.
    bytes.resize(size_t(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (qint64(got) > MaxReadBytes)
                return tooLarge();
            bytes.resize(got + std::min<size_t>(64 * 1024, size_t(MaxReadBytes + 1 - qint64(got))));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(qt_error_string(errno));
        }
        if (n == 0)
            break;
        got += size_t(n);
    }
    if (qint64(got) > MaxReadBytes)
        return tooLarge();
    bytes.resize(got);
    return true;
}

bool readLines(const QString &path, PackedLines &lines, QString *error, EmptyLines empty,
               int maxLines, PackedLines::Ends ends) {
    std::string bytes;
    if (!readAll(path, bytes, error))
        return false;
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

static bool commit(const QString &path, const QByteArray &bytes, QString *error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool writeLines(const QString &path, const PackedLines &lines, QString *error) {
    QByteArray bytes;
    bytes.reserve(qsizetype(lines.byteSize() + lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        bytes.append(lines[i].data(), qsizetype(lines[i].size()));
        bytes.append('\n');
    }
    return commit(path, bytes, error);
}

bool writeLines(const QString &path, const std::vector<std::string> &lines, QString *error) {
    return writeLines(path, PackedLines::fromVector(lines), error);
}

bool writeLines(const QString &path, const QStringList &lines, QString *error) {
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes.append(line.toUtf8());
        bytes.append('\n');
    }
    return commit(path, bytes, error);
}

} // namespace TextFile
