// The program starts, plays and quits whatever state its config folder is in,
// and tells the user once per file what it could not save.
#include "testutil.h"

#include "app/App.h"
#include "common/core/numbers.h"
#include "common/core/wordbound.h"
#include "dictionary/MaintenanceWindow.h"
#include "dictionary/WordList.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"
#include "game/Scrambler.h"
#include "scores/HighScoresWindow.h"
#include "scores/ScoreBoard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace {

// Plays one correct word, the whole countdown of a turn, and quits.
void playAndQuit(App &app) {
    GameWindow *w = app.gameWindow();
    TestUtil::controls(w).startGameButton->click();
    QVERIFY(!TestUtil::controls(w).letterPot->text().isEmpty());
    const QString word = w->game().word();
    TestUtil::controls(w).yourWord->setText(word);
    TestUtil::controls(w).enterButton->click();
    QCOMPARE(w->game().totalPoints(), 10 + Scrambler::length(word));
    QVERIFY(TestUtil::runOutTurn(w->game()));
    QVERIFY(TestUtil::controls(w).startTurnButton->isEnabled());
    w->close();
    QVERIFY(!app.maintenanceWindow());
}

QStringList filesNamed(const TestUtil::FakeDesktop &boxes) {
    QStringList out;
    for (const auto &b : boxes.seen)
        for (const char *name :
             {"tumblewick.txt", "tumblewickdictionary.txt", "tumblewickscores.txt"})
            if (b.text.contains(QLatin1String("/") + QLatin1String(name) + QLatin1String("\"")))
                out << QString::fromLatin1(name);
    out.sort();
    return out;
}

} // namespace

class TestRobustness : public QObject {
    Q_OBJECT
    TestUtil::SoundLog m_sounds;

private slots:
    void cleanup() { TestUtil::closeAllWindows(); }

    void configPathIsAFile() {
        QTemporaryDir tmp;
        const QString blocker = tmp.path() + "/config";
        QVERIFY(TestUtil::writeBytes(blocker, "a file where the folder should be"));
        TestUtil::ConfigAt config(blocker);
        TestUtil::Program program({nullptr, &m_sounds});
        TestUtil::FakeDesktop &boxes = program.boxes;
        GameWindow *w = program.start();
        // The default list and the default settings, in memory.
        QCOMPARE(program.app.maintenanceWindow()->words().count(), 29394);
        QVERIFY(w->preferences().soundOn());
        playAndQuit(program.app);
        // Each file that could not be written is named once, no more.
        QCOMPARE(filesNamed(boxes), (QStringList{"tumblewick.txt", "tumblewickdictionary.txt",
                                                 "tumblewickscores.txt"}));
        QCOMPARE(boxes.seen.size(), 3);
    }

    void missingFolderIsCreated() {
        QTemporaryDir tmp;
        const QString folder = tmp.path() + "/deep/config";
        TestUtil::ConfigAt config(folder);
        TestUtil::Program program({nullptr, &m_sounds});
        TestUtil::FakeDesktop &boxes = program.boxes;
        program.start();
        playAndQuit(program.app);
        QVERIFY(boxes.seen.isEmpty());
        for (const char *name :
             {"tumblewick.txt", "tumblewickdictionary.txt", "tumblewickscores.txt"})
            QVERIFY2(QFile::exists(folder + "/" + name), name);
    }

    void millionWordDictionary() {
        TestUtil::ConfigDir dir;
        QByteArray bytes;
        bytes.reserve(10'000'000);
        for (int i = 0; i < 1'000'000; ++i)
            bytes += "w" + QByteArray::number(i) + '\n';
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), bytes));
        TestUtil::Program program({nullptr, &m_sounds});
        TestUtil::FakeDesktop &boxes = program.boxes;
        GameWindow *w = program.start();
        QCOMPARE(program.app.maintenanceWindow()->words().count(), 1'000'000);
        QCOMPARE(TestUtil::controls(program.app.maintenanceWindow()).wordCount->text(),
                 QStringLiteral("1,000,000"));
        playAndQuit(program.app);
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")), bytes);
        QVERIFY(boxes.seen.isEmpty());
    }

    // A store file that is a pipe, an endless device, a folder or a file
    // larger than any list: the program starts without waiting on it or
    // reading it, names it with the reason, runs on defaults, and leaves it
    // exactly as it was at quit.
    void badStoreFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const char *const reasons[][2] = {
            {"pipe", "It is a pipe or a socket, not an ordinary file."},
            {"zero link", "It is a device or another special file, not an ordinary file."},
            {"folder", "It is a folder, not a file."},
            {"over 1 GB", "It is larger than 1 GB, the most this program reads."},
        };
        for (const char *name :
             {"tumblewickdictionary.txt", "tumblewick.txt", "tumblewickscores.txt"})
            for (const auto &r : reasons)
                QTest::addRow("%s, %s", name, r[0]) << name << r[0] << r[1];
    }
    void badStoreFile() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestUtil::ConfigDir dir;
        const QString path = dir.file(name);
        QVERIFY(TestUtil::makeBadFile(path, kind));
        const QString before = TestUtil::fileState(path);
        TestUtil::FakeDesktop boxes;
        {
            TestUtil::Program program({&boxes, &m_sounds});
            GameWindow *w = program.start();
            QCOMPARE(filesNamed(boxes), QStringList{name});
            QCOMPARE(boxes.seen.size(), 1);
            QVERIFY2(boxes.seen[0].text.contains(reason), qPrintable(boxes.seen[0].text));
            if (name == QLatin1String("tumblewickdictionary.txt")) {
                // No words: the game says so and the program goes on.
                QCOMPARE(program.app.maintenanceWindow()->words().count(), 0);
                TestUtil::controls(w).startGameButton->click();
                QVERIFY(TestUtil::controls(w).letterPot->text().isEmpty());
                w->close();
            } else {
                if (name == QLatin1String("tumblewick.txt"))
                    QCOMPARE(w->preferences().turnSeconds(), 60);
                else
                    QCOMPARE(program.app.highScoresWindow()->scoreAt(0), QString());
                playAndQuit(program.app);
            }
        }
        QCOMPARE(TestUtil::fileState(path), before);
    }

    // Rows far longer than any word stay in the dictionary, byte for byte,
    // but are never drawn: a game starts at once and plays the short word.
    void hugeWordIsKeptButNeverDrawn_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("drawn");
        const QByteArray huge(10 * 1024 * 1024, 'x');
        const QByteArray hugeMixed =
            QByteArray(5 * 1024 * 1024, 'a') + QByteArray(5 * 1024 * 1024, 'b');
        QTest::newRow("10 MB word alone") << huge + '\n' << QString();
        QTest::newRow("10 MB word and a short one") << hugeMixed + "\ncat\n"
                                                    << "cat";
        QTest::newRow("just over the bound") << QByteArray(WordBound::MaxLength, 'a') + "b\ndog\n"
                                             << "dog";
        const QByteArray longest = QByteArray(WordBound::MaxLength - 1, 'a') + 'b';
        QTest::newRow("at the bound") << longest + "\n" + QByteArray(10 * 1024 * 1024, 'z') + "y\n"
                                      << QString::fromLatin1(longest);
    }
    void hugeWordIsKeptButNeverDrawn() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, drawn);
        TestUtil::ConfigDir dir;
        const QString path = dir.file("tumblewickdictionary.txt");
        QVERIFY(TestUtil::writeBytes(path, bytes));
        TestUtil::FakeDesktop boxes;
        {
            TestUtil::Program program({&boxes, &m_sounds});
            GameWindow *w = program.start();
            for (int game = 0; game < 20; ++game) {
                TestUtil::controls(w).startGameButton->click();
                QCOMPARE(w->game().word(), drawn);
                QCOMPARE(TestUtil::controls(w).letterPot->text().isEmpty(), drawn.isEmpty());
            }
            // With no word that can be drawn, each Start Game says so.
            QCOMPARE(boxes.seen.size(), drawn.isEmpty() ? 20 : 0);
            boxes.seen.clear();
            // Any word that is drawn can be typed whole, and scores.
            if (!drawn.isEmpty()) {
                TestUtil::controls(w).yourWord->setText(drawn);
                QCOMPARE(TestUtil::controls(w).yourWord->text(), drawn);
                TestUtil::controls(w).enterButton->click();
                QCOMPARE(w->game().totalPoints(), 10 + Scrambler::length(drawn));
            }
            w->close();
        }
        QVERIFY(boxes.seen.isEmpty());
        QCOMPARE(TestUtil::readBytes(path), bytes);
    }

    // A store file that is a link leading nowhere (a loop, or a link to a
    // file that is gone) is no missing file: the program says it could not
    // read it, plays on with the defaults, and never replaces the link.
    void storeFileThatIsABrokenLink_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loop");
        for (const char *file :
             {"tumblewickdictionary.txt", "tumblewick.txt", "tumblewickscores.txt"}) {
            QTest::addRow("%s, loop", file) << QString::fromLatin1(file) << true;
            QTest::addRow("%s, dangling", file) << QString::fromLatin1(file) << false;
        }
    }
    void storeFileThatIsABrokenLink() {
        QFETCH(QString, file);
        QFETCH(bool, loop);
        TestUtil::ConfigDir dir;
        const QString path = dir.file(file);
        if (loop) {
            QVERIFY(QFile::link(dir.file("loopB"), path));
            QVERIFY(QFile::link(path, dir.file("loopB")));
        } else {
            QVERIFY(QFile::link(dir.file("gone.txt"), path));
        }
        const QString before = TestUtil::fileState(path);
        TestUtil::FakeDesktop boxes;
        {
            TestUtil::Program program({&boxes, &m_sounds});
            GameWindow *w = program.start();
            QCOMPARE(filesNamed(boxes), QStringList{file});
            QVERIFY(boxes.seen[0].text.startsWith(
                QStringLiteral("Tumblewick could not read the file \"%1\": ").arg(path)));
            if (file == QLatin1String("tumblewickdictionary.txt")) {
                // No words to play: an empty dictionary, not the default list
                // over the link.
                QCOMPARE(program.session.dictionary().words().count(), 0);
                w->close();
            } else {
                playAndQuit(program.app);
            }
        }
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(TestUtil::fileState(path), before);
        QVERIFY(!QFile::exists(dir.file("gone.txt")));
    }

    void scoreFileOfRandomBytes() {
        TestUtil::ConfigDir dir;
        QByteArray noise(4096, 0);
        QRandomGenerator gen(2026);
        for (char &c : noise)
            c = char(gen.bounded(256));
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickscores.txt"), noise));
        TestUtil::Program program({nullptr, &m_sounds});
        TestUtil::FakeDesktop &boxes = program.boxes;
        GameWindow *w = program.start();
        QCOMPARE(program.app.highScoresWindow()->rowCount(), 10);
        // A first qualifying total is filed, and the file becomes ten lines.
        QVERIFY(Val(program.app.highScoresWindow()->scoreAt(9)) < 1'000'000);
        ScoreBoard &board = program.session.scores();
        board.insert(QStringLiteral("NOISE"), 1'000'000);
        board.save();
        const QByteArray saved = TestUtil::readBytes(dir.file("tumblewickscores.txt"));
        QCOMPARE(saved.count('\n'), 10);
        QVERIFY(saved.startsWith("NOISE\t1000000\n"));
        playAndQuit(program.app);
        QVERIFY(boxes.seen.isEmpty());
    }
};

QTEST_MAIN(TestRobustness)
#include "test_robustness.moc"
