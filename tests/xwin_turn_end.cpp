// The end of a turn in a real X window under a window manager, with the
// keys and clicks sent through the X server (xdotool), at each sound
// setting: off; on, with a sound that plays for a second as where an audio
// device plays it; and on with the real sounds and no audio device (on a
// machine with one, they play). Return, Enter and Space meant for the last
// word never start the next turn: they act again once the answer has shown
// for a moment, and a key held across the end once it has been let go.
// Clicks are never dropped: they act at once, or once the end has played
// out.
// Run by ./test.sh under Xvfb with openbox (tests/run_with_wm.sh).
#include "xwin_util.h"

#include "game/GameWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <optional>

using namespace XWin;

namespace {

enum class SoundSetting {
    Off,
    Plays,    // a sound that plays for a second
    NoDevice, // the real sounds, with no audio device to play them
};

const char *nameOf(SoundSetting sound) {
    switch (sound) {
    case SoundSetting::Off:
        return "sound off";
    case SoundSetting::Plays:
        return "sound on";
    case SoundSetting::NoDevice:
        return "sound on, no device";
    }
    return "";
}

const SoundSetting AllSettings[] = {SoundSetting::Off, SoundSetting::Plays, SoundSetting::NoDevice};

} // namespace

Q_DECLARE_METATYPE(SoundSetting)

class TestTurnEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::FakeDesktop> m_boxes;
    std::unique_ptr<TestUtil::SoundLog> m_quiet;
    std::unique_ptr<HeldBackSound> m_sound;
    std::unique_ptr<TestUtil::Program> m_program;
    GameWindow *w = nullptr;
    std::optional<TestUtil::GameControls> ui;
    QElapsedTimer m_sinceTheEnd;

    // Opens the program on a dictionary of one word ("cat"), 30 seconds a
    // turn, with the sound as the test's row says.
    void open() {
        QFETCH(SoundSetting, sound);
        if (sound == SoundSetting::Off)
            m_quiet = std::make_unique<TestUtil::SoundLog>();
        else if (sound == SoundSetting::Plays)
            m_sound = std::make_unique<HeldBackSound>();
        QVERIFY(TestUtil::seedOneWordGame(*m_config, sound == SoundSetting::Off ? "False\n30\n"
                                                                                : "True\n30\n"));
        GameSounds *sounds = m_quiet ? static_cast<GameSounds *>(m_quiet.get()) : m_sound.get();
        m_program = std::make_unique<TestUtil::Program>(TestUtil::Fakes{m_boxes.get(), sounds});
        w = m_program->start();
        ui.emplace(w);
        w->game().setRandom(std::make_unique<Random>(20240611u));
        bringToFront(w);
    }

    // Starts a game and scores "cat" in its first turn.
    void startGameAndScore() {
        clickOn(ui->startGameButton);
        QTRY_COMPARE(w->game().phase(), Game::Phase::TurnRunning);
        QCOMPARE(QApplication::focusWidget(), ui->yourWord);
        type(QStringLiteral("cat"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(ui->wordsThisTurn->text(), QStringLiteral("1"));
    }

    // The countdown runs out now: "Time's Up!" and the answer show.
    void endTurn() {
        while (w->game().phase() == Game::Phase::TurnRunning)
            w->game().tick();
        m_sinceTheEnd.start();
        QVERIFY(ui->answer->isVisible());
    }

    void waitUntilAfterTheEnd(int ms) {
        QTest::qWait(int(qMax<qint64>(0, ms - m_sinceTheEnd.elapsed())));
    }

    // The game waits between turns with the answer showing, the focus on
    // Start Turn, and the keys acting again.
    void verifyWaitingWithTheAnswer(int turn) {
        QCOMPARE(w->game().turn(), turn);
        QCOMPARE(w->game().phase(), Game::Phase::BetweenTurns);
        QVERIFY(ui->wordWasCaption->isVisible());
        QVERIFY(ui->answer->isVisible());
        QCOMPARE(ui->answer->text(), QStringLiteral("cat"));
        QVERIFY(ui->startTurnButton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), ui->startTurnButton);
    }

    void waitForTheKeys() {
        QTRY_VERIFY_WITH_TIMEOUT(
            !ui->answerTimer->isActive() && w->game().phase() != Game::Phase::TurnEnding, 5000);
        // Its time is not cut short by the test.
        QVERIFY(m_sinceTheEnd.elapsed() >= 1400);
    }

    static void addSoundRows() {
        QTest::addColumn<SoundSetting>("sound");
        for (SoundSetting sound : AllSettings)
            QTest::newRow(nameOf(sound)) << sound;
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X display (run by ./test.sh under Xvfb with openbox)");
    }

    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_boxes = std::make_unique<TestUtil::FakeDesktop>();
    }

    void cleanup() {
        ui.reset();
        m_program.reset();
        w = nullptr;
        m_sound.reset();
        m_quiet.reset();
        m_boxes.reset();
        m_config.reset();
    }

    // Return held down from two seconds before the end of a turn for five
    // seconds (the X server repeats it), in three turns: each time the game
    // waits between turns with "The Word Was:" showing, also once the
    // answer has shown long enough while the key is still down; once the
    // key is let go, a fresh Return starts the next turn.
    void heldReturnAcrossTheEnd_data() { addSoundRows(); }
    void heldReturnAcrossTheEnd() {
        open();
        startGameAndScore();
        for (int turn = 1; turn <= 3; ++turn) {
            if (turn > 1) {
                key(QStringLiteral("Return"));
                QTRY_COMPARE(w->game().turn(), turn);
                QTRY_COMPARE(QApplication::focusWidget(), ui->yourWord);
            }
            // The real clock ends the turn two seconds after the key goes down.
            while (w->game().secondsLeft() > 2)
                w->game().tick();
            QVERIFY(xdotool({"keydown", "Return"}));
            QElapsedTimer held;
            held.start();
            QTRY_VERIFY_WITH_TIMEOUT(w->game().phase() != Game::Phase::TurnRunning, 4000);
            m_sinceTheEnd.start();
            QTest::qWait(int(qMax<qint64>(0, 5000 - held.elapsed())));
            QVERIFY(!ui->answerTimer->isActive()); // the answer has shown long enough
            QVERIFY(xdotool({"keyup", "Return"}));
            QTest::qWait(300);
            verifyWaitingWithTheAnswer(turn);
            if (turn == 1)
                screenshot(w, QStringLiteral("turn_end_held_return"));
        }
    }

    // A key pressed shortly after "Time's Up!" (a player finishing the last
    // word late) is dropped, not kept for later: the answer shows, and the
    // game still waits once the keys act again; the next Return starts the
    // next turn.
    void lateKeysAfterTheEnd_data() {
        QTest::addColumn<SoundSetting>("sound");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<int>("afterMs");
        for (SoundSetting sound : AllSettings) {
            QTest::addRow("Return 0.5 s late, %s", nameOf(sound))
                << sound << QString() << QStringLiteral("Return") << 500;
            QTest::addRow("a word and Return 1 s late, %s", nameOf(sound))
                << sound << QStringLiteral("cat") << QStringLiteral("Return") << 1000;
        }
        QTest::newRow("Space 0.5 s late")
            << SoundSetting::Off << QString() << QStringLiteral("space") << 500;
        QTest::newRow("keypad Enter 0.5 s late")
            << SoundSetting::Off << QString() << QStringLiteral("KP_Enter") << 500;
    }
    void lateKeysAfterTheEnd() {
        QFETCH(QString, typed);
        QFETCH(QString, keyName);
        QFETCH(int, afterMs);
        open();
        startGameAndScore();
        endTurn();
        if (!typed.isEmpty()) {
            waitUntilAfterTheEnd(afterMs - 300);
            type(typed);
        }
        waitUntilAfterTheEnd(afterMs);
        key(keyName);
        QTest::qWait(200);
        QCOMPARE(w->game().turn(), 1);
        QVERIFY(ui->answer->isVisible());
        if (QTest::currentDataTag() == QByteArrayLiteral("Return 0.5 s late, sound off"))
            screenshot(w, QStringLiteral("turn_end_late_return"));
        waitForTheKeys();
        QTest::qWait(300);
        verifyWaitingWithTheAnswer(1);
        QCOMPARE(ui->wordsThisTurn->text(), QStringLiteral("1"));
        QCOMPARE(ui->totalPoints->text(), QStringLiteral("13"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(w->game().turn(), 2);
    }

    // Clicks while "Time's Up!" shows: End Game ends the game (once the end
    // has played out), a menu of the bar opens, and the window's close box
    // closes the window, which ends the program.
    void clicksDuringTheEnd_data() { addSoundRows(); }
    void clicksDuringTheEnd() {
        open();
        startGameAndScore();
        endTurn();
        waitUntilAfterTheEnd(300);
        clickOn(ui->endGameButton);
        QTRY_COMPARE_WITH_TIMEOUT(w->game().phase(), Game::Phase::Idle, 3000);
        QVERIFY(!ui->answer->isVisible());
        QCOMPARE(ui->totalPoints->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), ui->startGameButton);

        startGameAndScore();
        endTurn();
        waitUntilAfterTheEnd(300);
        QMenuBar *bar = w->menuBar();
        QAction *first = bar->actions().first();
        clickAt(bar, bar->actionGeometry(first).center());
        QTRY_VERIFY(first->menu()->isVisible());
        screenshot(w, QStringLiteral("turn_end_menu"));
        key(QStringLiteral("Escape"));
        QTRY_VERIFY(!first->menu()->isVisible());
        key(QStringLiteral("Escape")); // the bar lets go of the keyboard

        waitForTheKeys();
        clickOn(ui->startTurnButton);
        QTRY_COMPARE(w->game().turn(), 2);
        endTurn();
        waitUntilAfterTheEnd(300);
        // The close box, at the right of the title bar the window manager
        // draws (as high as the frame's top).
        const QRect frame = serverFrame(w);
        const int title = serverPosition(w).y() - frame.top();
        const QPoint closeBox(frame.right() - title / 2, frame.top() + title / 2);
        QVERIFY(xdotool({"mousemove", "--sync", num(closeBox.x()), num(closeBox.y())}));
        QVERIFY(xdotool({"click", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_program->app.gameWindow(), 3000);
    }
};

QTEST_MAIN(TestTurnEnd)
#include "xwin_turn_end.moc"
