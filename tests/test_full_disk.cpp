// Saves on a file system that has no room left. Whatever the size of the
// data (below or above the 16 KiB a buffered writer holds back) and however
// often a save fails, the old file keeps its bytes, no temporary file stays
// behind, and the user is told the cause each time.
//
// The full file system is a small tmpfs that the test mounts in a mount
// namespace of its own: directly as root, otherwise in a user namespace.
// Where neither is allowed, the tests are skipped and say why.
#include "testutil.h"

#include "app/App.h"
#include "app/Ending.h"
#include "common/core/textfile.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Why no file system can be mounted here; empty when one can.
QString &noMount() {
    static QString why;
    return why;
}

QString sysError(const char *what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

bool writeProc(const char *path, const QByteArray &text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Runs before the application object exists (unshare needs a process of
// one thread). Mounts made afterwards are private to this process and its
// children, and vanish with them.
void enterMountNamespace() {
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            noMount() = sysError("unshare(CLONE_NEWNS) as root");
            return;
        }
    } else {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            noMount() = sysError("not root, and unshare(CLONE_NEWUSER | CLONE_NEWNS)");
            return;
        }
        writeProc("/proc/self/setgroups", "deny");
        if (!writeProc("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1") ||
            !writeProc("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
            noMount() = sysError("writing the user namespace's id maps");
            return;
        }
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        noMount() = sysError("making the mounts private");
}

// A 2 MiB tmpfs, mounted while it lives.
class SmallDisk {
public:
    SmallDisk() {
        if (!noMount().isEmpty()) {
            m_why = noMount();
            return;
        }
        const QByteArray where = QFile::encodeName(m_dir.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m") != 0)
            m_why = sysError("mount -t tmpfs");
    }
    ~SmallDisk() {
        if (m_why.isEmpty())
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_why.isEmpty(); }
    QString why() const { return QStringLiteral("no small file system to fill: ") + m_why; }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.path() + u'/' + name; }

    // Fills the file system to its last byte, then gives `room` bytes back.
    bool fill(qint64 room) {
        const int fd = ::open(QFile::encodeName(file("filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray chunk(65536, 'f');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        while (::write(fd, "f", 1) == 1) {
        }
        const off_t size = ::lseek(fd, 0, SEEK_END);
        const bool ok = errno == ENOSPC && (room == 0 || ::ftruncate(fd, size - room) == 0);
        ::close(fd);
        return ok && available() == room;
    }
    qint64 available() const {
        struct statvfs st;
        if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &st) != 0)
            return -1;
        return qint64(st.f_bavail) * qint64(st.f_frsize);
    }
    bool makeReadOnly() {
        return ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }
    // Everything in the folder but the filler.
    QStringList entries() const {
        QStringList out =
            QDir(m_dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        out.removeAll(QStringLiteral("filler"));
        return out;
    }

private:
    QTemporaryDir m_dir;
    QString m_why;
};

QByteArray wordsOfSize(int bytes) {
    QByteArray out;
    for (int i = 0; out.size() < bytes; ++i)
        out += "word" + QByteArray::number(i) + '\n';
    return out;
}

const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));

// The sentence that names a file and the reason; with `ending` given, what
// that means follows after an empty line.
QString saveFailure(const QString &path, const QString &reason,
                    std::optional<bool> ending = std::nullopt) {
    QString text =
        QStringLiteral("Tumblewick could not save the file \"%1\": %2").arg(path, reason);
    if (ending)
        text += *ending ? QStringLiteral("\n\nYour changes could not be saved.")
                        : QStringLiteral("\n\nYour changes are kept while the program runs.");
    return text;
}

// Files an entry as the Congratulations window does: the row in its place,
// then the save.
void fileEntry(TestUtil::Program &program, const QString &name, qint32 total) {
    program.session.scores().insert(name, total);
    program.session.scores().save();
}

void addWord(MaintenanceWindow *m, const QString &word) {
    m->findChild<QLineEdit *>(QStringLiteral("NewWord"))->setText(word);
    m->findChild<QPushButton *>(QStringLiteral("AddWord"))->click();
}

// Starts the test copy of the program (session_helper) on a config folder.
bool startCopy(QProcess &copy, const QString &config, const QStringList &args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    copy.setProcessEnvironment(env);
    copy.start(QStringLiteral(TW_SESSION_HELPER), args);
    return copy.waitForStarted();
}

const QStringList storeFiles{"tumblewick.txt", "tumblewickdictionary.txt", "tumblewickscores.txt"};
// What the folder holds after the program ran: the store files and the lock
// its saves take.
const QStringList programFiles{"tumblewick.lock", "tumblewick.txt", "tumblewickdictionary.txt",
                               "tumblewickscores.txt"};

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
    TestUtil::SoundLog m_sounds;

private slots:
    void cleanup() { TestUtil::closeAllWindows(); }

    // The write layer alone: the sizes around a 16 KiB write buffer.
    void writeFailsAndKeepsTheOldFile_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("room");
        for (int size : {1, 5000, 16383, 16384, 16385, 40000, 600000})
            for (qint64 room : {qint64(0), qint64(4096)})
                if (size > room)
                    QTest::addRow("%d bytes, %lld left", size, room) << size << room;
    }
    void writeFailsAndKeepsTheOldFile() {
        QFETCH(int, size);
        QFETCH(qint64, room);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.file("tumblewickdictionary.txt");
        const QByteArray old = wordsOfSize(5000);
        QVERIFY(TestUtil::writeBytes(path, old));
        QVERIFY(disk.fill(room));

        QByteArray bytes(size - 1, 'n');
        bytes += '\n';
        QString error;
        QVERIFY(!TextFile::writeBytes(path, bytes, &error));
        QCOMPARE(error, noSpace);
        QCOMPARE(TestUtil::readBytes(path), old);
        QCOMPARE(disk.entries(), QStringList{"tumblewickdictionary.txt"});
        QCOMPARE(disk.available(), room);
    }

    // A read-only file system: the save says so (not that the file is not
    // writable), and nothing on it or beside the link changes.
    void writeOnAReadOnlyFileSystem_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("existing file") << "existing file";
        QTest::newRow("new file") << "new file";
        QTest::newRow("link from a writable folder") << "link";
    }
    void writeOnAReadOnlyFileSystem() {
        QFETCH(QString, kind);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        QTemporaryDir writable;
        QString path = disk.file("tumblewickdictionary.txt");
        if (kind != QLatin1String("new file"))
            QVERIFY(TestUtil::writeBytes(path, "old\n"));
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(path, writable.filePath("tumblewickdictionary.txt")));
            path = writable.filePath("tumblewickdictionary.txt");
        }
        QVERIFY(disk.makeReadOnly());
        const QStringList before = disk.entries();
        const QString state = TestUtil::fileState(path);

        QString error;
        QVERIFY(!TextFile::writeBytes(path, "new\n", &error));
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EROFS)));
        QCOMPARE(disk.entries(), before);
        QCOMPARE(TestUtil::fileState(path), state);
        QCOMPARE(QDir(writable.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                 kind == QLatin1String("link") ? 1 : 0);
    }

    // The program's own saves: Maintenance closed twice after an edit, then
    // quitting after another edit and a changed setting. Every failure is
    // told, and no file changes.
    void failedSavesAreToldEachTime_data() {
        QTest::addColumn<int>("dictionaryBytes");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("readOnly");
        // The cause told; %1 stands for the file's path.
        QTest::addColumn<QString>("reason");
        // Whether the two-line preferences file still fits in the room left.
        QTest::addColumn<bool>("preferencesFit");
        QTest::newRow("full, 5 KB dictionary") << 5000 << qint64(0) << false << noSpace << false;
        QTest::newRow("full, 40 KB dictionary") << 40000 << qint64(0) << false << noSpace << false;
        QTest::newRow("4 KB left, 5 KB dictionary")
            << 5000 << qint64(4096) << false << noSpace << true;
        QTest::newRow("8 KB left, 40 KB dictionary")
            << 40000 << qint64(8192) << false << noSpace << true;
        QTest::newRow("read-only file system")
            << 5000 << qint64(0) << true << QString::fromLocal8Bit(std::strerror(EROFS)) << false;
    }
    void failedSavesAreToldEachTime() {
        QFETCH(int, dictionaryBytes);
        QFETCH(qint64, room);
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        QFETCH(bool, preferencesFit);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        TestUtil::ConfigAt config(disk.path());
        QVERIFY(TestUtil::writeBytes(disk.file("tumblewickdictionary.txt"),
                                     wordsOfSize(dictionaryBytes)));
        TestUtil::MessageBoxes boxes;
        TestUtil::Program program;
        GameWindow *w = program.start();
        QVERIFY(boxes.seen.isEmpty());
        QMap<QString, QByteArray> before;
        for (const QString &name : storeFiles)
            before[disk.file(name)] = TestUtil::readBytes(disk.file(name));
        QVERIFY(disk.fill(room));
        if (readOnly)
            QVERIFY(disk.makeReadOnly());

        const QString dictionary = disk.file("tumblewickdictionary.txt");
        const int words = program.maintenance()->words().count();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // The words whose save failed are still there.
            MaintenanceWindow *m = program.maintenance();
            QCOMPARE(m->words().count(), words + attempt - 1);
            addWord(m, QStringLiteral("extra%1").arg(attempt));
            m->close();
            QCOMPARE(boxes.seen.size(), attempt);
            QCOMPARE(boxes.seen.last().text,
                     saveFailure(dictionary, QString(reason).replace("%1", dictionary), false));
        }
        addWord(program.maintenance(), QStringLiteral("extra3"));
        TestUtil::menuItem(QStringLiteral("SoundSoundOff"))->trigger();
        w->close();
        QVERIFY(!MaintenanceWindow::existing());
        // At the end one box names every file that could not be saved, with
        // its reason, and what that means.
        QStringList notSaved;
        const QString preferences = disk.file("tumblewick.txt");
        if (preferencesFit)
            before[preferences] = "False\n60\n";
        else
            notSaved << saveFailure(preferences, QString(reason).replace("%1", preferences));
        notSaved << saveFailure(dictionary, QString(reason).replace("%1", dictionary));
        QCOMPARE(boxes.seen.size(), 3);
        QCOMPARE(boxes.seen[2].text,
                 notSaved.join(u'\n') + QStringLiteral("\n\nYour changes could not be saved."));
        QCOMPARE(program.app.exitStatus(0), 1);

        for (const QString &name : storeFiles)
            QVERIFY2(TestUtil::readBytes(disk.file(name)) == before[disk.file(name)],
                     qPrintable(name));
        QCOMPARE(disk.entries(), programFiles);
    }

    // Words whose save failed stay in the dictionary, and the first save
    // after room is made writes them all.
    void keptWordsAreSavedOnceThereIsRoom() {
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        TestUtil::ConfigAt config(disk.path());
        QVERIFY(TestUtil::writeBytes(disk.file("tumblewickdictionary.txt"), "apple\n"));
        TestUtil::MessageBoxes boxes;
        TestUtil::Program program;
        program.start();
        QVERIFY(disk.fill(0));
        addWord(program.maintenance(), QStringLiteral("banana"));
        program.maintenance()->close();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(TestUtil::readBytes(disk.file("tumblewickdictionary.txt")), QByteArray("apple\n"));

        QVERIFY(QFile::remove(disk.file("filler")));
        MaintenanceWindow *m = program.maintenance();
        QCOMPARE(m->words().rows(), (std::vector<std::string>{"apple", "banana"}));
        addWord(m, QStringLiteral("cherry"));
        m->close();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(TestUtil::readBytes(disk.file("tumblewickdictionary.txt")),
                 QByteArray("apple\nbanana\ncherry\n"));
        // From then on the file is what the dictionary holds.
        QCOMPARE(program.maintenance()->words().rows(),
                 (std::vector<std::string>{"apple", "banana", "cherry"}));
    }

    // The same for a score filed while the disk is full: it stays in the
    // table when the High Scores window is closed and opened again.
    void keptScoresAreSavedOnceThereIsRoom() {
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        TestUtil::ConfigAt config(disk.path());
        TestUtil::MessageBoxes boxes;
        TestUtil::Program program;
        program.start();
        const QByteArray before = TestUtil::readBytes(disk.file("tumblewickscores.txt"));
        QVERIFY(disk.fill(0));
        fileEntry(program, QStringLiteral("ADA"), 500);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(TestUtil::readBytes(disk.file("tumblewickscores.txt")), before);
        program.highScores()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(program.highScores()->nameAt(0), QStringLiteral("ADA"));

        QVERIFY(QFile::remove(disk.file("filler")));
        fileEntry(program, QStringLiteral("BOB"), 400);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(TestUtil::readBytes(disk.file("tumblewickscores.txt"))
                    .startsWith("ADA\t500\nBOB\t400\n"));
    }

    // Words added in a Maintenance window that is closed since, and a score
    // filed, both on a full disk after failed saves: nothing of them lives
    // in a window any more, yet the end saves them once there is room, and
    // names the file and fails when there still is none.
    void keptChangesAreSavedAtTheEnd_data() {
        QTest::addColumn<QString>("store");
        QTest::addColumn<bool>("roomAtTheEnd");
        QTest::newRow("words, room made") << "words" << true;
        QTest::newRow("words, still full") << "words" << false;
        QTest::newRow("score, room made") << "score" << true;
        QTest::newRow("score, still full") << "score" << false;
    }
    void keptChangesAreSavedAtTheEnd() {
        QFETCH(QString, store);
        QFETCH(bool, roomAtTheEnd);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        TestUtil::ConfigAt config(disk.path());
        const QString dictionary = disk.file("tumblewickdictionary.txt");
        const QString scores = disk.file("tumblewickscores.txt");
        QVERIFY(TestUtil::writeBytes(dictionary, "apple\n"));
        TestUtil::MessageBoxes boxes;
        TestUtil::Program program;
        GameWindow *w = program.start();
        const QByteArray scoresBefore = TestUtil::readBytes(scores);
        QVERIFY(disk.fill(0));

        const bool words = store == QLatin1String("words");
        if (words) {
            for (const char *word : {"banana", "cherry"}) {
                MaintenanceWindow *m = program.maintenance();
                addWord(m, QString::fromLatin1(word));
                m->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QVERIFY(!MaintenanceWindow::existing());
        } else {
            program.app.congratulate(500);
            const auto prompt = TestUtil::controls(CongratulationsWindow::existing());
            prompt.nameField->setText(QStringLiteral("ADA"));
            prompt.enterButton->click();
            HighScoresWindow::existing()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const int told = boxes.seen.size();
        QCOMPARE(told, words ? 2 : 1);
        QCOMPARE(TestUtil::readBytes(dictionary), QByteArray("apple\n"));
        QCOMPARE(TestUtil::readBytes(scores), scoresBefore);

        if (roomAtTheEnd)
            QVERIFY(QFile::remove(disk.file("filler")));
        w->close();
        const QString file = words ? dictionary : scores;
        if (roomAtTheEnd) {
            QCOMPARE(boxes.seen.size(), told);
            QCOMPARE(program.app.exitStatus(0), 0);
            if (words)
                QCOMPARE(TestUtil::readBytes(dictionary), QByteArray("apple\nbanana\ncherry\n"));
            else
                QVERIFY(TestUtil::readBytes(scores).startsWith("ADA\t500\n"));
        } else {
            QCOMPARE(boxes.seen.size(), told + 1);
            QCOMPARE(boxes.seen.last().text, saveFailure(file, noSpace, true));
            QCOMPARE(program.app.exitStatus(0), 1);
            QCOMPARE(TestUtil::readBytes(dictionary), QByteArray("apple\n"));
            QCOMPARE(TestUtil::readBytes(scores), scoresBefore);
        }
    }

    // A signal while the end's box waits closes the box; the program tries
    // the saves once more and ends, whatever comes of it.
    void signalWhileTheEndsBoxWaits_data() {
        QTest::addColumn<bool>("roomMeanwhile");
        QTest::newRow("room made meanwhile") << true;
        QTest::newRow("still full") << false;
    }
    void signalWhileTheEndsBoxWaits() {
        QFETCH(bool, roomMeanwhile);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        QVERIFY(TestUtil::writeBytes(disk.file("tumblewickdictionary.txt"), "apple\n"));
        QVERIFY(TestUtil::writeBytes(disk.file("tumblewick.txt"), "True\n60\n"));
        QVERIFY(TestUtil::writeBytes(disk.file("tumblewickscores.txt"), QByteArray(10, '\n')));
        QVERIFY(disk.fill(0));

        QProcess copy;
        // Its boxes wait, as real ones do, until they are closed.
        QVERIFY(startCopy(copy, disk.path(), {"--add", "zebra", "--boxes-wait"}));
        QByteArray out;
        const auto waitFor = [&](const QByteArray &text) {
            while (!out.contains(text) && copy.waitForReadyRead(20000))
                out += copy.readAllStandardOutput();
            return out.contains(text);
        };
        QVERIFY(waitFor("ready\n"));
        TestUtil::signalProcess(copy, SIGTERM);
        QVERIFY2(waitFor("box:"), out.constData());
        QVERIFY(copy.state() == QProcess::Running);
        if (roomMeanwhile)
            QVERIFY(QFile::remove(disk.file("filler")));
        TestUtil::signalProcess(copy, SIGTERM);
        QVERIFY(copy.waitForFinished(20000));
        out += copy.readAllStandardOutput();
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), roomMeanwhile ? 0 : 1);
        // One box, no second one after the last try.
        QCOMPARE(out.count("box:"), 1);
        QCOMPARE(TestUtil::readBytes(disk.file("tumblewickdictionary.txt")),
                 roomMeanwhile ? QByteArray("apple\nzebra\n") : QByteArray("apple\n"));
    }

    // The whole program on a full disk, quit by a signal: it says what it
    // could not save and ends with a failure status.
    void quitOnAFullDiskEndsWithFailure() {
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QByteArray words = wordsOfSize(5000);
        QVERIFY(TestUtil::writeBytes(disk.file("tumblewickdictionary.txt"), words));
        QVERIFY(TestUtil::writeBytes(disk.file("tumblewick.txt"), "True\n60\n"));
        QVERIFY(TestUtil::writeBytes(disk.file("tumblewickscores.txt"), QByteArray(10, '\n')));
        QVERIFY(disk.fill(0));

        QProcess copy;
        QVERIFY(startCopy(copy, disk.path(), {"--add", "zebra"}));
        QByteArray out;
        while (!out.contains("ready\n") && copy.waitForReadyRead(-1))
            out += copy.readAllStandardOutput();
        QVERIFY(out.contains("ready\n"));
        TestUtil::signalProcess(copy, SIGTERM);
        QVERIFY(copy.waitForFinished(-1));
        out += copy.readAllStandardOutput();
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 1);
        const QByteArray box = "box:" +
                               saveFailure(disk.file("tumblewickdictionary.txt"), noSpace, true)
                                   .replace(u'\n', u'|')
                                   .toUtf8() +
                               '\n';
        QCOMPARE(out, "ready\n" + box);
        QCOMPARE(TestUtil::readBytes(disk.file("tumblewickdictionary.txt")), words);
    }
};

int main(int argc, char **argv) {
    enterMountNamespace();
    QApplication app(argc, argv);
    TestFullDisk t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_full_disk.moc"
