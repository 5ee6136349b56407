// The text-file layer against what a careless user or an unlucky machine
// puts in its way: files whose names look like a save's temporary file,
// links in a loop or leading nowhere, folders and files it may not write.
// Each case is a real file, link or folder; what the user owns is compared
// before and after (TestUtil::fileState). Read-only and full file systems
// are in test_full_disk, which mounts them.
#include "common/core/textfile.h"
#include "testutil.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TextFile::Presence)

namespace {

constexpr uid_t Nobody = 65534;

const QStringList storeNames{"tumblewick.txt", "tumblewickdictionary.txt", "tumblewickscores.txt"};

// What an entry is, without following it: inode, type, size, change time,
// and for a link the text it holds. (Links here may run in a loop.)
QString entryState(const QString &path) {
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0)
        return QStringLiteral("missing");
    char target[PATH_MAX];
    const ssize_t n = S_ISLNK(st.st_mode) ? ::readlink(name.constData(), target, sizeof target) : 0;
    return QStringLiteral("inode %1 mode %2 size %3 changed %4.%5 link %6")
        .arg(qulonglong(st.st_ino))
        .arg(st.st_mode, 0, 8)
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(QString::fromLocal8Bit(target, n > 0 ? n : 0));
}

// Everything in a folder, each with its state: equal lists mean nothing
// there was created, removed, written to or replaced.
QStringList folderState(const QString &folder) {
    QStringList out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        out << name + QStringLiteral(": ") + entryState(dir.filePath(name));
    return out;
}

// The names of the files created in `folder` while `action` runs.
template <typename Action> QStringList createdDuring(const QString &folder, Action action) {
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || ::inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CREATE) < 0) {
        action();
        return {QStringLiteral("(inotify is not available)")};
    }
    action();
    QStringList names;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (char *p = buffer; p < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(p);
            if (event->len > 0)
                names << QFile::decodeName(event->name);
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(fd);
    return names;
}

// Saves "new\n" at `path` as an ordinary user and returns the error (empty on
// success). As root, whom the system lets write anywhere, the save runs in a
// copy of this test as the user "nobody"; *skip tells why it could not.
QString saveAsUser(const QString &path, QString *skip) {
    if (::geteuid() != 0) {
        QString error;
        return TextFile::writeBytes(path, "new\n", &error) ? QString() : error;
    }
    QProcess copy;
    copy.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(77);
    });
    copy.start(QCoreApplication::applicationFilePath(), {"--save", path});
    if (!copy.waitForFinished(-1) || copy.exitStatus() != QProcess::NormalExit ||
        copy.exitCode() == 77) {
        *skip = QStringLiteral("could not run a copy of the test as the user nobody: ") +
                copy.errorString() + QString::fromLocal8Bit(copy.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(copy.readAllStandardOutput());
}

int runSave(const QString &path) {
    QString error;
    if (TextFile::writeBytes(path, "new\n", &error))
        return 0;
    const QByteArray out = error.toUtf8();
    return ::write(1, out.constData(), size_t(out.size())) == out.size() ? 1 : 2;
}

} // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    // At start only the temporary files of the program's own saves go:
    // "<store name>.tumblewick-save-" and six letters or digits, an ordinary
    // file of this user's that no save holds. A file of the user's whose
    // name merely looks like one stays, whatever it is.
    void onlyOurLeftoversGo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("dictionary save") << "tumblewickdictionary.txt.tumblewick-save-AbC123"
                                         << "file" << true;
        QTest::newRow("preferences save") << "tumblewick.txt.tumblewick-save-x1Y2z3"
                                          << "file" << true;
        QTest::newRow("scores save") << "tumblewickscores.txt.tumblewick-save-QWERTY"
                                     << "file" << true;
        QTest::newRow("empty save") << "tumblewick.txt.tumblewick-save-000000"
                                    << "empty file" << true;
        // The user's files, named after the store files.
        QTest::newRow("backup") << "tumblewickdictionary.txt.backup"
                                << "file" << false;
        QTest::newRow("old123") << "tumblewick.txt.old123"
                                << "file" << false;
        QTest::newRow("2024ab") << "tumblewickscores.txt.2024ab"
                                << "file" << false;
        QTest::newRow("six letters") << "tumblewickdictionary.txt.AbCdEf"
                                     << "file" << false;
        QTest::newRow("five after the mark") << "tumblewickdictionary.txt.tumblewick-save-AbC12"
                                             << "file" << false;
        QTest::newRow("seven after the mark") << "tumblewickdictionary.txt.tumblewick-save-AbC1234"
                                              << "file" << false;
        QTest::newRow("not a letter after the mark")
            << "tumblewickdictionary.txt.tumblewick-save-AbC-12"
            << "file" << false;
        QTest::newRow("another file's save") << "notes.txt.tumblewick-save-AbC123"
                                             << "file" << false;
        QTest::newRow("mark in another case") << "tumblewick.txt.Tumblewick-Save-AbC123"
                                              << "file" << false;
        // Named like a save, but no save of ours leaves such a thing.
        QTest::newRow("folder") << "tumblewickscores.txt.tumblewick-save-FoLdEr"
                                << "folder" << false;
        QTest::newRow("link to a file of the user's") << "tumblewick.txt.tumblewick-save-LiNkEd"
                                                      << "link" << false;
        QTest::newRow("pipe") << "tumblewick.txt.tumblewick-save-PiPePi"
                              << "pipe" << false;
        QTest::newRow("save still running") << "tumblewickdictionary.txt.tumblewick-save-BuSyNo"
                                            << "locked file" << false;
        QTest::newRow("another user's") << "tumblewickdictionary.txt.tumblewick-save-0thEr1"
                                        << "another user's file" << false;
    }
    void onlyOurLeftoversGo() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QString notes = dir.filePath("notes.txt");
        QVERIFY(TestUtil::writeBytes(notes, "my notes\n"));
        QFile held(path);
        if (kind == QLatin1String("folder") || kind == QLatin1String("pipe")) {
            QVERIFY(TestUtil::makeBadFile(path, kind));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(notes, path));
        } else {
            QVERIFY(TestUtil::writeBytes(path, kind == QLatin1String("empty file")
                                                   ? QByteArray()
                                                   : QByteArray("half a save")));
        }
        if (kind == QLatin1String("locked file")) {
            QVERIFY(held.open(QIODevice::ReadOnly));
            QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
        }
        if (kind == QLatin1String("another user's file")) {
            const uid_t other = ::geteuid() == 0 ? Nobody : 0;
            if (::chown(QFile::encodeName(path).constData(), other, gid_t(-1)) != 0)
                QSKIP("only root can give a file to another user");
        }
        QStringList expected = folderState(dir.path());
        if (removed)
            expected.removeIf([&name](const QString &entry) {
                return entry.startsWith(name + QStringLiteral(": "));
            });
        QCOMPARE(TextFile::removeLeftovers(dir.path(), storeNames), removed ? 1 : 0);
        QCOMPARE(folderState(dir.path()), expected);
    }

    // What a save writes beside the file is what the next start clears: a
    // save creates exactly one file, named as removeLeftovers() expects,
    // and renames it over the old one.
    void saveNamesItsTemporaryFileAsOurs() {
        QTemporaryDir dir;
        const QString path = dir.filePath("tumblewickdictionary.txt");
        QVERIFY(TestUtil::writeBytes(path, "old\n"));
        QString error;
        bool saved = false;
        const QStringList created =
            createdDuring(dir.path(), [&] { saved = TextFile::writeBytes(path, "new\n", &error); });
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(created.size(), 1);
        QVERIFY2(
            QRegularExpression(QStringLiteral("\\Atumblewickdictionary\\.txt\\.tumblewick-save-"
                                              "[A-Za-z0-9]{6}\\z"))
                .match(created[0])
                .hasMatch(),
            qPrintable(created[0]));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"tumblewickdictionary.txt"});
        QCOMPARE(TestUtil::readBytes(path), QByteArray("new\n"));

        // Had the save been killed, its file would go at the next start.
        QVERIFY(TestUtil::writeBytes(dir.filePath(created[0]), "half"));
        QCOMPARE(TextFile::removeLeftovers(dir.path(), storeNames), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"tumblewickdictionary.txt"});
    }

    // A name so long that the mark would not fit beside it is still saved:
    // the temporary name keeps as much of it as fits.
    void longNamesAreSaved_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("255 bytes") << QString(251, u'w') + ".txt";
        // 2-byte characters: the cut never splits one.
        QTest::newRow("255 bytes of umlauts") << QString(125, u'\u00e4') + "x.txt";
    }
    void longNamesAreSaved() {
        QFETCH(QString, name);
        QCOMPARE(QFile::encodeName(name).size(), 255);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(TestUtil::writeBytes(path, "old\n"));
        QString error;
        QVERIFY2(TextFile::writeBytes(path, "new\n", &error), qPrintable(error));
        QCOMPARE(TestUtil::readBytes(path), QByteArray("new\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }

    // A replaced file keeps its permissions, and (saved by root) its owner.
    void saveKeepsPermissionsAndOwner() {
        QTemporaryDir dir;
        const QString path = dir.filePath("tumblewickscores.txt");
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(TestUtil::writeBytes(path, "old\n"));
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        const bool root = ::geteuid() == 0;
        if (root)
            QCOMPARE(::chown(name.constData(), Nobody, Nobody), 0);
        QString error;
        QVERIFY2(TextFile::writeBytes(path, "new\n", &error), qPrintable(error));
        struct stat st;
        QCOMPARE(::stat(name.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        if (root) {
            QCOMPARE(st.st_uid, Nobody);
            QCOMPARE(st.st_gid, gid_t(Nobody));
        }
        QCOMPARE(TestUtil::readBytes(path), QByteArray("new\n"));
    }

    // presence() tells a missing file from one that is there but cannot be
    // reached; a save never replaces a link it cannot follow, and names the
    // system's reason. A link that can be followed is saved through.
    void linksThatCannotBeFollowed_data() {
        QTest::addColumn<TextFile::Presence>("presence");
        // The reason told, for what cannot be followed; %1 is the folder.
        QTest::addColumn<QString>("reason");
        using P = TextFile::Presence;
        const QString loop = QStringLiteral("Too many levels of symbolic links");
        QTest::newRow("missing") << P::Missing << "";
        QTest::newRow("missing folder on the way") << P::Missing << "";
        QTest::newRow("a file where a folder should be") << P::Missing << "";
        QTest::newRow("ordinary file") << P::Present << "";
        QTest::newRow("link to a file") << P::Present << "";
        QTest::newRow("link to a link to a file") << P::Present << "";
        QTest::newRow("link to itself") << P::Unresolvable << loop;
        QTest::newRow("two links in a loop") << P::Unresolvable << loop;
        QTest::newRow("folder link in a loop on the way") << P::Unresolvable << loop;
        QTest::newRow("dangling link")
            << P::Unresolvable << "It is a link to \"%1/gone.txt\", which does not exist.";
        QTest::newRow("dangling chain")
            << P::Unresolvable << "It is a link to \"%1/gone.txt\", which does not exist.";
        QTest::newRow("link into a missing folder")
            << P::Unresolvable << "It is a link to \"%1/nowhere/f.txt\", which does not exist.";
    }
    void linksThatCannotBeFollowed() {
        QFETCH(TextFile::Presence, presence);
        QFETCH(QString, reason);
        const QString setup = QString::fromLatin1(QTest::currentDataTag());
        QTemporaryDir dir;
        const QString d = dir.path();
        QString path = d + "/tumblewick.txt";
        QVERIFY(TestUtil::writeBytes(d + "/words.txt", "old\n"));
        if (setup == QLatin1String("missing folder on the way")) {
            path = d + "/no folder/tumblewick.txt";
        } else if (setup == QLatin1String("a file where a folder should be")) {
            path = d + "/words.txt/tumblewick.txt";
        } else if (setup == QLatin1String("ordinary file")) {
            QVERIFY(TestUtil::writeBytes(path, "old\n"));
        } else if (setup == QLatin1String("link to a file")) {
            QVERIFY(QFile::link("words.txt", path));
        } else if (setup == QLatin1String("link to a link to a file")) {
            QVERIFY(QFile::link("words.txt", d + "/middle.txt"));
            QVERIFY(QFile::link(d + "/middle.txt", path));
        } else if (setup == QLatin1String("link to itself")) {
            QVERIFY(QFile::link("tumblewick.txt", path));
        } else if (setup == QLatin1String("two links in a loop")) {
            QVERIFY(QFile::link("other.txt", path));
            QVERIFY(QFile::link("tumblewick.txt", d + "/other.txt"));
        } else if (setup == QLatin1String("folder link in a loop on the way")) {
            QVERIFY(QFile::link("b", d + "/a"));
            QVERIFY(QFile::link("a", d + "/b"));
            path = d + "/a/tumblewick.txt";
        } else if (setup == QLatin1String("dangling link")) {
            QVERIFY(QFile::link("gone.txt", path));
        } else if (setup == QLatin1String("dangling chain")) {
            QVERIFY(QFile::link("middle.txt", path));
            QVERIFY(QFile::link(d + "/gone.txt", d + "/middle.txt"));
        } else if (setup == QLatin1String("link into a missing folder")) {
            QVERIFY(QFile::link(d + "/nowhere/f.txt", path));
        }
        reason.replace(QLatin1String("%1"), d);

        QString why;
        const TextFile::Presence found = TextFile::presence(path, &why);
        const QStringList before = folderState(d);
        QString error;
        const bool saved = TextFile::writeBytes(path, "new\n", &error);
        if (presence == TextFile::Presence::Unresolvable) {
            // Neither the link nor anything else changed; no file was made.
            QCOMPARE(folderState(d), before);
            QVERIFY(!saved);
            QCOMPARE(error, reason);
            QCOMPARE(found, presence);
            QCOMPARE(why, reason);
            return;
        }
        QCOMPARE(found, presence);
        if (presence == TextFile::Presence::Missing && !path.startsWith(d + "/tumblewick")) {
            // No folder to save in.
            QVERIFY(!saved);
            QCOMPARE(folderState(d), before);
            return;
        }
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(TestUtil::readBytes(path), QByteArray("new\n"));
        if (setup.startsWith(QLatin1String("link"))) {
            // Through the links: the file they lead to is new, the links stay.
            QCOMPARE(TestUtil::readBytes(d + "/words.txt"), QByteArray("new\n"));
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(
                QDir(d).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                before.size());
        }
    }

    // A folder the user may not write in, and a file made read-only, are
    // never changed; the reason names what stands in the way. (As root the
    // save runs as the user nobody.)
    void permissionDenied_data() {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<bool>("fileWritable");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder without write permission")
            << false << true << "Permission denied: no new file can be made in the folder \"%1\".";
        QTest::newRow("read-only file") << true << false << "Existing file %2 is not writable";
    }
    void permissionDenied() {
        QFETCH(bool, folderWritable);
        QFETCH(bool, fileWritable);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath("config");
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + "/tumblewickdictionary.txt";
        QVERIFY(TestUtil::writeBytes(path, "old\n"));
        // Reachable by everybody, writable by everybody or by its owner only.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), folderWritable ? 0777 : 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), fileWritable ? 0666 : 0444) == 0);
        const QStringList before = folderState(folder);

        QString skip;
        const QString error = saveAsUser(path, &skip);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QCOMPARE(error, QString(reason).replace("%1", folder).replace("%2", path));
        QCOMPARE(folderState(folder), before);
        QCOMPARE(TestUtil::readBytes(path), QByteArray("old\n"));
    }
};

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], "--save") == 0)
        return runSave(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestHostileFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_hostile_files.moc"
