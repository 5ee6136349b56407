// How a real process of the program ends: quit by a signal it saves like
// Quit; a copy that changed nothing leaves what another copy saved; and at
// start it clears away what killed saves left behind.
#include "testutil.h"

#include <QProcess>
#include <csignal>
#include <sys/file.h>

namespace {

// A process of the program (or of the test copy of it) on a config folder,
// on the offscreen platform.
class Copy {
public:
    Copy(const QString &program, const QString &config, const QStringList &args = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        m_process.setProcessEnvironment(env);
        m_process.start(program, args);
    }
    ~Copy() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(-1);
        }
    }
    bool started() { return m_process.waitForStarted(-1); }
    bool running() const { return m_process.state() == QProcess::Running; }
    // Waits for a line on the copy's output.
    bool waitFor(const QByteArray &line) {
        while (!m_out.contains(line + '\n')) {
            if (!m_process.waitForReadyRead(-1))
                return false;
            m_out += m_process.readAllStandardOutput();
        }
        return true;
    }
    // Sends the signal and waits for the end; true when the copy exited by
    // itself with status 0.
    bool endBy(int sig) {
        signal(sig);
        return waitEnd();
    }
    void signal(int sig) { TestUtil::signalProcess(m_process, sig); }
    // Waits for the end; true when the copy exited by itself with status 0.
    bool waitEnd() {
        m_process.waitForFinished(-1);
        m_out += m_process.readAllStandardOutput();
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    QByteArray output() const { return m_out; }
    int exitCode() const { return m_process.exitCode(); }
    // Gives the copy a command on its standard input (see session_helper)
    // and waits until it is carried out.
    bool command(const QByteArray &line) {
        send(line);
        return waitFor("done");
    }
    // Gives the command without waiting: waitFor("done") then waits.
    void send(const QByteArray &line) {
        m_out.clear();
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(-1);
    }

private:
    QProcess m_process;
    QByteArray m_out;
};

const QString program = QStringLiteral(TW_PROGRAM);
constexpr int SimultaneousRounds = 20;
const QString helper = QStringLiteral(TW_SESSION_HELPER);

// The program has loaded the dictionary and the preferences once the score
// file, missing before, exists: it is created at the last step of start-up.
bool waitForStartUp(const TestUtil::ConfigDir &dir, Copy &copy) {
    if (!copy.started())
        return false;
    while (!QFile::exists(dir.file("tumblewickscores.txt")))
        if (!copy.running())
            return false;
        else
            QTest::qWait(20);
    return true;
}

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void signalSavesTheEdits_data() {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalSavesTheEdits() {
        QFETCH(int, sig);
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), "apple\nbanana\n"));
        Copy copy(helper, dir.path(), {"--add", "zebra", "--sound-off"});
        QVERIFY(copy.started());
        QVERIFY(copy.waitFor("ready"));
        QVERIFY2(copy.endBy(sig), copy.output().constData());
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")),
                 QByteArray("apple\nbanana\nzebra\n"));
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewick.txt")), QByteArray("False\n60\n"));
        QCOMPARE(copy.output(), QByteArray("ready\n"));
    }

    // Two copies on one config folder: the first adds a word, turns sound off
    // and quits; the second, untouched, quits after it and keeps both.
    void untouchedCopyLeavesTheOthersSave() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), "apple\nbanana\n"));
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewick.txt"), "True\n90\n"));
        Copy second(program, dir.path());
        QVERIFY(waitForStartUp(dir, second));
        {
            Copy first(helper, dir.path(), {"--add", "zebra", "--sound-off"});
            QVERIFY(first.started());
            QVERIFY(first.waitFor("ready"));
            QVERIFY(first.endBy(SIGTERM));
        }
        const QByteArray dictionary("apple\nbanana\nzebra\n");
        const QByteArray preferences("False\n90\n");
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")), dictionary);
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewick.txt")), preferences);
        QVERIFY(second.endBy(SIGTERM));
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")), dictionary);
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewick.txt")), preferences);
    }

    // A copy that changed nothing never writes a file, whatever form the
    // file is in: another copy's save survives it.
    void untouchedCopyLeavesAnyFormAlone_data() {
        QTest::addColumn<QByteArray>("dictionary");
        QTest::addColumn<QByteArray>("preferences");
        QTest::newRow("no final line end") << QByteArray("apple\nbanana") << QByteArray("True\n90");
        QTest::newRow("CRLF") << QByteArray("apple\r\nbanana\r\n") << QByteArray("True\r\n90\r\n");
        QTest::newRow("lone CRs") << QByteArray("apple\rbanana\r") << QByteArray("True\r90\r");
    }
    void untouchedCopyLeavesAnyFormAlone() {
        QFETCH(QByteArray, dictionary);
        QFETCH(QByteArray, preferences);
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), dictionary));
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewick.txt"), preferences));
        Copy untouched(program, dir.path());
        QVERIFY(waitForStartUp(dir, untouched));
        {
            Copy first(helper, dir.path(), {"--add", "zebra", "--sound-off"});
            QVERIFY(first.started());
            QVERIFY(first.waitFor("ready"));
            QVERIFY(first.endBy(SIGTERM));
        }
        QVERIFY(untouched.endBy(SIGTERM));
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")),
                 QByteArray("apple\nbanana\nzebra\n"));
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewick.txt")), QByteArray("False\n90\n"));
    }

    // Two copies that both change a store, one after the other, each
    // without seeing the other's change: both changes survive.
    void bothCopiesKeepTheirChanges_data() {
        QTest::addColumn<QByteArrayList>("first");
        QTest::addColumn<QByteArrayList>("second");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("expected");
        const QString dictionary = QStringLiteral("tumblewickdictionary.txt");
        QTest::newRow("words added by each")
            << QByteArrayList{"add alphaA", "close-maintenance"}
            << QByteArrayList{"add betaB", "close-maintenance"} << dictionary
            << QByteArray("apple\nbanana\nalphaA\nbetaB\n");
        QTest::newRow("a word deleted, a word added")
            << QByteArrayList{"delete apple", "close-maintenance"}
            << QByteArrayList{"add betaB", "close-maintenance"} << dictionary
            << QByteArray("banana\nbetaB\n");
        QTest::newRow("the same word deleted by both")
            << QByteArrayList{"delete apple", "close-maintenance"}
            << QByteArrayList{"delete apple", "close-maintenance"} << dictionary
            << QByteArray("banana\n");
        // Clear Table deletes the words this copy had, not those the other
        // copy added meanwhile.
        QTest::newRow("a clear after the other's word")
            << QByteArrayList{"add alphaA", "close-maintenance"}
            << QByteArrayList{"clear", "close-maintenance"} << dictionary << QByteArray("alphaA\n");
        QTest::newRow("scores filed by each")
            << QByteArrayList{"file ANN 50"} << QByteArrayList{"file BOB 60"}
            << QStringLiteral("tumblewickscores.txt")
            << QByteArray("BOB\t60\nANN\t50\nA\t40\nB\t30\nC\t20\nD\t10\n \t0\n \t0\n \t0\n \t0\n");
        QTest::newRow("a setting changed by each")
            << QByteArrayList{"sound-off", "quit"} << QByteArrayList{"turn 30", "quit"}
            << QStringLiteral("tumblewick.txt") << QByteArray("False\n30\n");
    }
    void bothCopiesKeepTheirChanges() {
        QFETCH(QByteArrayList, first);
        QFETCH(QByteArrayList, second);
        QFETCH(QString, file);
        QFETCH(QByteArray, expected);
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), "apple\nbanana\n"));
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewick.txt"), "True\n60\n"));
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickscores.txt"),
                                     "A\t40\nB\t30\nC\t20\nD\t10\n" +
                                         QByteArray(" \t0\n").repeated(6)));
        Copy a(helper, dir.path());
        Copy b(helper, dir.path());
        QVERIFY(a.started() && b.started());
        QVERIFY(a.waitFor("ready") && b.waitFor("ready"));
        for (const QByteArray &command : first)
            QVERIFY2(a.command(command), command.constData());
        for (const QByteArray &command : second)
            QVERIFY2(b.command(command), command.constData());
        QCOMPARE(TestUtil::readBytes(dir.file(file)), expected);
        // Nothing was told, and ending changes nothing more.
        QVERIFY(!a.output().contains("box:") && !b.output().contains("box:"));
        a.endBy(SIGTERM);
        b.endBy(SIGTERM);
        QCOMPARE(TestUtil::readBytes(dir.file(file)), expected);
    }

    // A store file deleted while the program runs is written again at quit,
    // though nothing in it changed.
    void deletedFileIsWrittenAgain() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), "apple\nbanana\n"));
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewick.txt"), "False\n30\n"));
        Copy copy(program, dir.path());
        QVERIFY(waitForStartUp(dir, copy));
        QVERIFY(QFile::remove(dir.file("tumblewickdictionary.txt")));
        QVERIFY(QFile::remove(dir.file("tumblewick.txt")));
        QVERIFY(copy.endBy(SIGTERM));
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")),
                 QByteArray("apple\nbanana\n"));
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewick.txt")), QByteArray("False\n30\n"));
    }

    // Temporary files of interrupted saves go at the next start; nothing
    // else does, and neither does one that a running save still holds.
    void leftoversGoAtStart() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), "apple\n"));
        const QStringList litter{"tumblewickdictionary.txt.tumblewick-save-AbCdEf",
                                 "tumblewick.txt.tumblewick-save-x1Y2z3",
                                 "tumblewickscores.txt.tumblewick-save-QWERTY"};
        // The user's own files, however much they look like a save's.
        const QStringList kept{"tumblewickdictionary.txt.tumblewick-save-AbCdE",   // five
                               "tumblewickdictionary.txt.tumblewick-save-AbCdEfG", // seven
                               "tumblewickdictionary.txt.tumblewick-save-Ab-dEf",
                               "tumblewickdictionary.txtXtumblewick-save-AbCdEf",
                               "tumblewickdictionary.txt.backup",
                               "tumblewick.txt.old123",
                               "tumblewickscores.txt.2024ab",
                               "tumblewickdictionary.txt.AbCdEf",
                               "notes.txt.tumblewick-save-AbCdEf",
                               "tumblewickdictionary.txt"};
        for (const QString &name : litter + kept.mid(0, kept.size() - 1))
            QVERIFY(TestUtil::writeBytes(dir.file(name), "half a save"));
        // A folder and a link of that form, and a save in progress (its file
        // locked).
        QVERIFY(QDir(dir.path()).mkdir("tumblewickscores.txt.tumblewick-save-FoLdEr"));
        QVERIFY(QFile::link(dir.file("notes.txt.tumblewick-save-AbCdEf"),
                            dir.file("tumblewick.txt.tumblewick-save-LiNkEd")));
        const QString busy = dir.file("tumblewickdictionary.txt.tumblewick-save-BuSyNo");
        QVERIFY(TestUtil::writeBytes(busy, "being written"));
        QFile held(busy);
        QVERIFY(held.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

        Copy copy(program, dir.path());
        QVERIFY(waitForStartUp(dir, copy));
        QVERIFY(copy.endBy(SIGTERM));
        QStringList expected =
            kept + QStringList{"tumblewick.lock",
                               "tumblewick.txt",
                               "tumblewickscores.txt",
                               "tumblewickscores.txt.tumblewick-save-FoLdEr",
                               "tumblewick.txt.tumblewick-save-LiNkEd",
                               "tumblewickdictionary.txt.tumblewick-save-BuSyNo"};
        expected.sort();
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 expected);
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")), QByteArray("apple\n"));
    }

    // A dictionary too large to read is told at start, with what that
    // means; a word added is never saved over it: the end says so, and the
    // program ends with a failure.
    void unreadableDictionaryIsNeverReplaced() {
        TestUtil::ConfigDir dir;
        const QString path = dir.file("tumblewickdictionary.txt");
        QVERIFY(TestUtil::makeBadFile(path, "over 1 GB"));
        const QString before = TestUtil::fileState(path);
        Copy copy(helper, dir.path(), {"--add", "newword"});
        QVERIFY(copy.started());
        QVERIFY(copy.waitFor("ready"));
        QVERIFY(!copy.endBy(SIGTERM));
        QCOMPARE(copy.exitCode(), 1);
        QCOMPARE(TestUtil::fileState(path), before);
        const QByteArray file = path.toUtf8();
        QCOMPARE(copy.output(),
                 "box:Tumblewick could not read the file \"" + file +
                     "\": It is larger than 1 GB, the most this program reads.||The dictionary "
                     "starts empty. The file is not replaced while it cannot be read.\n"
                     "ready\n"
                     "box:Tumblewick could not save the file \"" +
                     file +
                     "\": It could not be read, so it is not replaced.||Your changes could not be "
                     "saved.\n");
    }

    // Two copies that save the same store at the same moment each merge
    // with what the other saved, in turn: neither change is lost. The
    // dictionary is large, so that a save takes long enough for the two to
    // meet; the copies stay up, and close Maintenance together each round.
    void simultaneousClosesKeepBothWords() {
        TestUtil::ConfigDir dir;
        const QString dictionary = dir.file("tumblewickdictionary.txt");
        QByteArray words;
        for (int i = 0; i < 300000; ++i)
            words += "word" + QByteArray::number(i) + '\n';
        QVERIFY(TestUtil::writeBytes(dictionary, words));
        Copy a(helper, dir.path());
        Copy b(helper, dir.path());
        QVERIFY(a.started() && b.started());
        QVERIFY(a.waitFor("ready") && b.waitFor("ready"));
        QByteArrayList lost;
        for (int round = 0; round < SimultaneousRounds; ++round) {
            const QByteArray wordA = "alpha" + QByteArray::number(round);
            const QByteArray wordB = "beta" + QByteArray::number(round);
            QVERIFY(a.command("add " + wordA));
            QVERIFY(b.command("add " + wordB));
            a.send("close-maintenance");
            b.send("close-maintenance");
            QVERIFY(a.waitFor("done") && b.waitFor("done"));
            const QByteArray now = TestUtil::readBytes(dictionary);
            for (const QByteArray &word : {wordA, wordB})
                if (now.count("\n" + word + '\n') != 1)
                    lost << word;
        }
        QVERIFY2(lost.isEmpty(), lost.join(' ').constData());
        QVERIFY(!a.output().contains("box:") && !b.output().contains("box:"));
        QVERIFY(a.endBy(SIGTERM) && b.endBy(SIGTERM));
    }

    // Two copies quit by signals sent at the same moment, each with a change
    // of its own: both changes are in the file, and both end with status 0.
    void simultaneousSignalsKeepBothChanges_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArrayList>("expected"); // each once in the file
        QTest::newRow("a word each")
            << QStringList{"--add", "alphaA"} << QStringList{"--add", "betaB"}
            << "tumblewickdictionary.txt" << QByteArrayList{"\nalphaA\n", "\nbetaB\n"};
        QTest::newRow("a setting each") << QStringList{"--sound-off"} << QStringList{"--turn", "30"}
                                        << "tumblewick.txt" << QByteArrayList{"False\n30\n"};
    }
    void simultaneousSignalsKeepBothChanges() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, file);
        QFETCH(QByteArrayList, expected);
        TestUtil::ConfigDir dir;
        QByteArray words;
        for (int i = 0; i < 200000; ++i)
            words += "word" + QByteArray::number(i) + '\n';
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), words));
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewick.txt"), "True\n60\n"));
        QByteArrayList faults;
        for (int round = 0; round < SimultaneousRounds / 2; ++round) {
            Copy a(helper, dir.path(), first);
            Copy b(helper, dir.path(), second);
            QVERIFY(a.started() && b.started());
            QVERIFY(a.waitFor("ready") && b.waitFor("ready"));
            a.signal(SIGTERM);
            b.signal(SIGTERM);
            if (!a.waitEnd() || !b.waitEnd())
                faults << "round " + QByteArray::number(round) + ": a copy failed";
            const QByteArray now = TestUtil::readBytes(dir.file(file));
            for (const QByteArray &part : expected)
                if (now.count(part) != 1)
                    faults << "round " + QByteArray::number(round) + ": " + part.trimmed();
            // The next round starts from the file as it was.
            QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), words));
            QVERIFY(TestUtil::writeBytes(dir.file("tumblewick.txt"), "True\n60\n"));
        }
        QVERIFY2(faults.isEmpty(), faults.join(", ").constData());
    }
};

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "test_session_end.moc"
