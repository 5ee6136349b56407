// A save killed at any moment leaves either the old file or the new one,
// whole. The first test runs itself as a writer process that saves a large
// dictionary over and over, alternating two contents, and kills it at
// random moments. The second kills the program's own saves (closing
// Maintenance, quitting) and checks that the next start leaves no litter.
#include "common/core/textfile.h"
#include "testutil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

std::vector<std::string> version(char c) {
    // About 4 MB, so a save takes long enough to be interrupted inside.
    std::vector<std::string> rows(400000, std::string(9, c));
    rows.front() = std::string("first-") + c;
    rows.back() = std::string("last-") + c;
    return rows;
}

QByteArray bytesOf(const std::vector<std::string> &rows) {
    QByteArray b;
    for (const auto &r : rows)
        b += QByteArray::fromStdString(r) + '\n';
    return b;
}

int runWriter(const QString &path) {
    const auto a = version('a');
    const auto b = version('b');
    for (unsigned i = 0;; ++i) {
        if (!TextFile::writeLines(path, i % 2 ? b : a))
            return 1;
    }
}

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Temporary files of the program's saves in `folder`.
QStringList leftovers(const QString &folder) {
    static const QRegularExpression form(
        QStringLiteral("\\A(tumblewick|tumblewickdictionary|tumblewickscores)\\.txt"
                       "\\.tumblewick-save-[A-Za-z0-9]{6}\\z"));
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(form);
}

// The test copy of the program on a config folder, offscreen.
void startCopy(QProcess &copy, const QString &config, const QStringList &args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    copy.setProcessEnvironment(env);
    copy.start(QStringLiteral(TW_SESSION_HELPER), args);
}

constexpr int Cycles = 3;

// What the dictionary may hold after a run of the copy that started from
// `start` and was stopped anywhere: each of its saves appends one word.
QList<QByteArray> dictionaryStates(const QByteArray &start) {
    QList<QByteArray> states{start};
    QByteArray now = start;
    for (int i = 0; i < Cycles; ++i)
        states << (now += "cycle" + QByteArray::number(i) + '\n');
    states << (now += "final\n");
    return states;
}

} // namespace

class TestAtomicSave : public QObject {
    Q_OBJECT
private slots:
    void killedSaveLeavesAWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.path() + "/tumblewickdictionary.txt";
        const QByteArray a = bytesOf(version('a'));
        const QByteArray b = bytesOf(version('b'));
        QVERIFY(TextFile::writeLines(path, version('a')));

        int sawA = 0, sawB = 0;
        for (int round = 0; round < 40; ++round) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(), {"--writer", path});
            QVERIFY(writer.waitForStarted());
            QTest::qWait(int(QRandomGenerator::global()->bounded(5, 120)));
            TestUtil::signalProcess(writer, SIGKILL);
            QVERIFY(writer.waitForFinished());

            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray now = f.readAll();
            QVERIFY2(now == a || now == b,
                     qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
            (now == a ? sawA : sawB)++;
        }
        qInfo("old/new contents seen after a kill: %d / %d", sawA, sawB);
    }

    void killedProgramLeavesWholeFiles() {
        QTemporaryDir dir;
        const QString dictionary = dir.path() + "/tumblewickdictionary.txt";
        const QString preferences = dir.path() + "/tumblewick.txt";
        QVERIFY(TextFile::writeLines(dictionary, version('a')));

        // One run to its end shows how long a run takes; the kills fall
        // anywhere inside that span.
        QElapsedTimer clock;
        clock.start();
        {
            QProcess copy;
            startCopy(copy, dir.path(), {"--cycles", QString::number(Cycles)});
            QVERIFY(copy.waitForFinished(-1));
            QCOMPARE(copy.exitCode(), 0);
        }
        const int span = int(clock.elapsed()) + 1;
        QCOMPARE(readAll(dictionary), dictionaryStates(bytesOf(version('a'))).last());

        int inSave = 0, elsewhere = 0, finished = 0, littered = 0;
        for (int round = 0; round < 200 && inSave < 15; ++round) {
            const QByteArray before = readAll(dictionary);
            QProcess copy;
            startCopy(copy, dir.path(), {"--cycles", QString::number(Cycles)});
            QVERIFY(copy.waitForStarted(-1));
            QTest::qWait(int(QRandomGenerator::global()->bounded(span)));
            TestUtil::signalProcess(copy, SIGKILL);
            // The copy may have ended before the kill came.
            copy.waitForFinished(-1);
            QCOMPARE(copy.state(), QProcess::NotRunning);
            const QList<QByteArray> marks = copy.readAllStandardOutput().split('\n');
            const int begin = int(marks.lastIndexOf("begin")), end = int(marks.lastIndexOf("end"));
            if (copy.exitStatus() == QProcess::NormalExit)
                ++finished;
            else if (begin > end)
                ++inSave;
            else
                ++elsewhere;

            const QByteArray now = readAll(dictionary);
            QVERIFY2(dictionaryStates(before).contains(now),
                     qPrintable(
                         QString("round %1: a dictionary of %2 bytes").arg(round).arg(now.size())));
            const QByteArray settings = readAll(preferences);
            QVERIFY2(settings == "True\n60\n" || settings == "False\n60\n", settings.constData());
            if (!leftovers(dir.path()).isEmpty())
                ++littered;
        }
        qInfo("kills inside a save / elsewhere / runs that ended first / kills that left a "
              "temporary file: %d / %d / %d / %d",
              inSave, elsewhere, finished, littered);
        QVERIFY2(inSave > 0, "no kill landed inside a save");

        // The next start clears what the kills left.
        QProcess copy;
        startCopy(copy, dir.path(), {});
        QVERIFY(copy.waitForStarted(-1));
        QByteArray out;
        while (!out.contains("ready\n") && copy.waitForReadyRead(-1))
            out += copy.readAllStandardOutput();
        QCOMPARE(leftovers(dir.path()), QStringList());
        TestUtil::signalProcess(copy, SIGTERM);
        QVERIFY(copy.waitForFinished(-1));
        QCOMPARE(copy.exitCode(), 0);
    }
};

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestAtomicSave t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_atomic_save.moc"
