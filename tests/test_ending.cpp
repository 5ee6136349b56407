// How the program ends when the player does not quit. A signal that comes
// while a message box waits for the user: the box is closed as Escape
// would, and the program quits as by Quit, saving first. The desktop
// session ending: the session manager's request saves as Quit saves, and
// the program runs on until it is told to quit.
#include "testutil.h"

#include "app/App.h"
#include "app/Ending.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>
#include <csignal>

namespace {

void addWord(MaintenanceWindow *m, const QString &word) {
    m->findChild<QLineEdit *>(QStringLiteral("NewWord"))->setText(word);
    m->findChild<QPushButton *>(QStringLiteral("AddWord"))->click();
}

} // namespace

class TestEnding : public QObject {
    Q_OBJECT
    TestUtil::SoundLog m_sounds;

private slots:
    void signalClosesAModalBoxAndSaves() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), "apple\n"));
        Ending::catchSignals();
        // Boxes wait for the user here, as they do in the program.
        Desktop desktop;
        TestUtil::Program program({&desktop, &m_sounds});
        Ending::watch(program.app);
        GameWindow *w = program.start();
        QVERIFY(w);
        addWord(program.maintenance(), QStringLiteral("zebra"));

        // The signal is raised from inside the box's own event loop.
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        MsgBox::show(desktop, QStringLiteral("A box nobody answers."));
        QTRY_VERIFY_WITH_TIMEOUT(!program.app.gameWindow(), 60000);
        QVERIFY(!program.app.maintenanceWindow());
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")),
                 QByteArray("apple\nzebra\n"));
        QVERIFY(QFile::exists(dir.file("tumblewick.txt")));
    }

    // The session manager asks the program to save before the session
    // ends: a word added in an open Maintenance window and a setting are
    // saved, as Quit would save them, and nothing closes.
    void sessionEndSavesAsQuitDoes() {
        TestUtil::ConfigDir dir;
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewickdictionary.txt"), "apple\n"));
        QVERIFY(TestUtil::writeBytes(dir.file("tumblewick.txt"), "True\n60\n"));
        TestUtil::Program program({nullptr, &m_sounds});
        GameWindow *w = program.start();
        // The platform's session manager, which asks as a desktop's would.
        auto *manager = qApp->findChild<QSessionManager *>();
        if (!manager)
            QSKIP("this Qt has no session manager");
        program.app.showMaintenance();
        addWord(program.app.maintenanceWindow(), QStringLiteral("zebra"));
        program.app.soundOff();
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")), QByteArray("apple\n"));
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewick.txt")), QByteArray("True\n60\n"));

        emit qApp->commitDataRequest(*manager);
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")),
                 QByteArray("apple\nzebra\n"));
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewick.txt")), QByteArray("False\n60\n"));
        QVERIFY(program.boxes.seen.isEmpty());
        QCOMPARE(program.app.gameWindow(), w);
        QVERIFY(w->isVisible());
        QVERIFY(program.app.maintenanceWindow() && program.app.maintenanceWindow()->isVisible());
        QVERIFY(!program.app.ending());

        // Later changes are saved by the next request, or at the end.
        addWord(program.app.maintenanceWindow(), QStringLiteral("yak"));
        emit qApp->commitDataRequest(*manager);
        QCOMPARE(TestUtil::readBytes(dir.file("tumblewickdictionary.txt")),
                 QByteArray("apple\nzebra\nyak\n"));
    }

    // What cannot be saved at the session's end is named in the box Quit
    // shows, when the session manager lets the program ask the user; when
    // it does not, nothing waits for an answer.
    void sessionEndTellsWhatCouldNotBeSaved_data() {
        QTest::addColumn<bool>("mayTell");
        QTest::newRow("the user may be asked") << true;
        QTest::newRow("no asking") << false;
    }
    void sessionEndTellsWhatCouldNotBeSaved() {
        QFETCH(bool, mayTell);
        TestUtil::ConfigDir dir;
        const QString config = dir.file(QStringLiteral("config"));
        QVERIFY(QDir().mkdir(config));
        TestUtil::ConfigAt at(config);
        QVERIFY(
            TestUtil::writeBytes(config + QStringLiteral("/tumblewickdictionary.txt"), "cat\n"));
        TestUtil::Program program({nullptr, &m_sounds});
        program.start();
        program.app.soundOff();
        // The config folder goes, and a file takes its place.
        QVERIFY(QDir().rename(config, config + QStringLiteral(".away")));
        QVERIFY(TestUtil::writeBytes(config, "not a folder"));

        int asked = 0;
        program.app.saveForSessionEnd([&] {
            ++asked;
            return mayTell;
        });
        QCOMPARE(asked, 1);
        QCOMPARE(program.boxes.seen.size(), mayTell ? 1 : 0);
        if (mayTell) {
            const QString text = program.boxes.seen[0].text;
            QVERIFY2(text.startsWith(QStringLiteral("Tumblewick could not save the file \"") +
                                     config + QStringLiteral("/tumblewick.txt\"")),
                     qPrintable(text));
            QVERIFY(text.endsWith(QStringLiteral("Your changes could not be saved.")));
        }
        QVERIFY(program.app.gameWindow());
        QVERIFY(!program.app.ending());
    }
};

QTEST_MAIN(TestEnding)
#include "test_ending.moc"
