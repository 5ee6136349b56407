// Play in a real X window under a window manager, with the mouse and the
// keyboard driven through the X server (xdotool), as a player would: the
// clicks and keys reach the program the way real ones do, with focus, window
// placement and the event queue in play. The game's clock is advanced by the
// test, so no test waits out a real turn.
// Run by ./test.sh under Xvfb with openbox (tests/run_with_wm.sh).
#include "testutil.h"

#include "app/App.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "help/AboutBox.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>

namespace {

// Runs xdotool and waits for it while this program goes on handling events.
bool xdotool(const QStringList &args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForStarted(5000))
        return false;
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000))
        return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString num(int n) {
    return QString::number(n);
}

void clickOn(QWidget *w) {
    const QPoint p = w->mapToGlobal(w->rect().center());
    QVERIFY(xdotool({"mousemove", "--sync", num(p.x()), num(p.y()), "click", "1"}));
    QTest::qWait(100);
}

void type(const QString &text) {
    QVERIFY(xdotool({"type", "--delay", "40", text}));
    QTest::qWait(100);
}

void key(const QString &name) {
    QVERIFY(xdotool({"key", name}));
    QTest::qWait(100);
}

// The position of a window's content area on the screen as the X server has
// it (xwininfo's absolute position; xdotool's adds the frame offset twice).
QPoint serverPosition(QWidget *w) {
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {"-id", QString::number(w->winId())});
    p.waitForFinished(5000);
    int x = -1, y = -1;
    for (QByteArray line : p.readAllStandardOutput().split('\n')) {
        line = line.trimmed();
        if (line.startsWith("Absolute upper-left X:"))
            x = line.mid(line.indexOf(':') + 1).trimmed().toInt();
        else if (line.startsWith("Absolute upper-left Y:"))
            y = line.mid(line.indexOf(':') + 1).trimmed().toInt();
    }
    return {x, y};
}

// A sound that plays for a second, as the real ones do where there is an
// audio device; the game holds the player's input back meanwhile.
struct HeldBackSound {
    explicit HeldBackSound(std::function<void()> whilePlaying = {}) {
        Sound::setPlayHook([whilePlaying](const QString &) {
            if (whilePlaying)
                whilePlaying();
            return 1000;
        });
    }
    ~HeldBackSound() { Sound::setPlayHook(nullptr); }
};

void bringToFront(QWidget *w) {
    QVERIFY(QTest::qWaitForWindowExposed(w));
    xdotool({"windowactivate", "--sync", QString::number(w->winId())});
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void screenshot(QWidget *w, const QString &name) {
    const QString folder = qEnvironmentVariable("TW_ARTIFACTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w->screen()->grabWindow(0).save(folder + QStringLiteral("/xwin_") + name + ".png");
}

} // namespace

class TestWindowPlay : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::MessageBoxes> m_boxes;
    std::unique_ptr<TestUtil::Program> m_program;
    GameWindow *w = nullptr;

    // Opens the program on a dictionary of one word, as main() does.
    void open(const QByteArray &prefs) {
        QVERIFY(TestUtil::seedOneWordGame(*m_config, prefs));
        m_program = std::make_unique<TestUtil::Program>();
        w = m_program->start();
        w->game().setRandom(std::make_unique<Random>(20240611u));
        bringToFront(w);
    }

    // Advances the clock to the end of the running turn.
    void runOutTurn() {
        for (int i = 0; i < 100 && w->game().clock()->isRunning(); ++i)
            w->game().tick();
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X display (run by ./test.sh under Xvfb with openbox)");
    }

    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_boxes = std::make_unique<TestUtil::MessageBoxes>();
    }

    void cleanup() {
        m_program.reset();
        w = nullptr;
        m_boxes.reset();
        m_config.reset();
    }

    // A mouse player: Start Game and Enter clicked, and the second word typed
    // straight away, with no click back into Your Word.
    void clickOnEnterThenTypeOn() {
        TestUtil::SoundLog quiet;
        open("False\n30\n");
        clickOn(TestUtil::controls(w).startGameButton);
        QTRY_VERIFY(!TestUtil::controls(w).letterPot->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), TestUtil::controls(w).yourWord);

        type(QStringLiteral("cat"));
        clickOn(TestUtil::controls(w).enterButton);
        QTRY_COMPARE(TestUtil::controls(w).wordsThisTurn->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), TestUtil::controls(w).yourWord);

        type(QStringLiteral("cat"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(TestUtil::controls(w).wordsThisTurn->text(), QStringLiteral("2"));
        QCOMPARE(TestUtil::controls(w).totalPoints->text(), QStringLiteral("26"));
        screenshot(w, QStringLiteral("two_words"));
    }

    // All seven titles lie inside the bar with the real fonts; the bar's
    // extension button stays hidden.
    void menuTitlesInView() {
        open("False\n30\n");
        QMenuBar *bar = w->menuBar();
        QCOMPARE(bar->width(), w->width());
        QCOMPARE(w->centralWidget()->width(), 440);
        const QList<QAction *> titles = bar->actions();
        QCOMPARE(titles.size(), 7);
        const QStringList faults = TestUtil::menuTitleFaults(bar);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The last title opens its menu where it is drawn.
        QAction *help = titles.last();
        const QPoint p = bar->mapToGlobal(bar->actionGeometry(help).center());
        QVERIFY(xdotool({"mousemove", "--sync", num(p.x()), num(p.y()), "click", "1"}));
        QTRY_VERIFY(help->menu()->isVisible());
        screenshot(w, QStringLiteral("help_menu"));
        key(QStringLiteral("Escape"));
        QTRY_VERIFY(!help->menu()->isVisible());
    }

    // After a name is entered, High Scores comes up with its content at
    // 475, 70, game after game: whether it was open, closed or hidden.
    void highScoresAfterNameEntryAtHome() {
        TestUtil::SoundLog quiet;
        open("False\n30\n");
        for (int game = 0; game < 3; ++game) {
            bringToFront(w);
            clickOn(TestUtil::controls(w).startGameButton);
            QTRY_VERIFY(!TestUtil::controls(w).letterPot->text().isEmpty());
            type(QStringLiteral("cat"));
            key(QStringLiteral("Return"));
            QTRY_COMPARE(TestUtil::controls(w).wordsThisTurn->text(), QStringLiteral("1"));
            for (int turn = 1; turn <= 5; ++turn) {
                if (turn > 1) {
                    key(QStringLiteral("Return")); // Start Turn has the focus
                    QTRY_COMPARE(w->game().turn(), turn);
                }
                runOutTurn();
            }
            CongratulationsWindow *c = CongratulationsWindow::existing();
            QVERIFY(c);
            QTRY_VERIFY(c->isActiveWindow());
            type(QStringLiteral("Al%1").arg(game));
            key(QStringLiteral("Return"));
            HighScoresWindow *g = HighScoresWindow::existing();
            QVERIFY(g);
            QTRY_VERIFY(g->isVisible());
            QTest::qWait(300); // the window manager maps and may move it
            QCOMPARE(g->geometry().topLeft(), HighScoresWindow::HomePosition);
            QTRY_COMPARE(serverPosition(g), HighScoresWindow::HomePosition);
            if (game == 0) {
                screenshot(w, QStringLiteral("high_scores"));
                g->close(); // the next one is made anew
            } else {
                g->hide();
            }
        }
    }

    // Return held down as the time runs out (with the end-of-turn sound
    // holding input back): the game waits between turns with "The Word Was:"
    // showing, instead of the held key pressing Start Turn.
    void returnHeldAcrossTheEndOfATurn() {
        // While the sound plays, one more press on top of the held key: it
        // waits in the queue.
        HeldBackSound sound([] {
            QProcess::execute(QStringLiteral("xdotool"), {"key", "Return"});
        });
        open("True\n30\n");
        clickOn(TestUtil::controls(w).startGameButton);
        QTRY_VERIFY(!TestUtil::controls(w).letterPot->text().isEmpty());
        for (int i = 0; i < 29; ++i)
            w->game().tick();
        QVERIFY(xdotool({"keydown", "Return"}));
        QTest::qWait(800); // the key repeats
        w->game().tick();  // time is up: the sound plays with input held back
        QTest::qWait(800);
        QVERIFY(xdotool({"keyup", "Return"}));
        QTest::qWait(300);
        QCOMPARE(w->game().phase(), Game::Phase::BetweenTurns);
        QCOMPARE(w->game().turn(), 1);
        QVERIFY(TestUtil::controls(w).wordWasCaption->isVisible());
        QVERIFY(TestUtil::controls(w).answer->isVisible());
        QVERIFY(TestUtil::controls(w).startTurnButton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), TestUtil::controls(w).startTurnButton);
        screenshot(w, QStringLiteral("between_turns"));
        // A key pressed now acts as usual.
        key(QStringLiteral("Return"));
        QTRY_COMPARE(w->game().turn(), 2);
    }

    // Maintenance by mouse and keyboard: a word added with a click on Add
    // Word, the next one typed straight on; Tab leaves the word list; and
    // Escape closes the About box like its close box.
    void maintenanceAndAboutByHand() {
        open("False\n30\n");
        App::instance()->showMaintenance();
        MaintenanceWindow *m = MaintenanceWindow::existing();
        bringToFront(m);
        clickOn(TestUtil::controls(m).newWord);
        type(QStringLiteral("zebra"));
        clickOn(TestUtil::controls(m).addWordButton);
        QTRY_COMPARE(m->words().count(), 2);
        QCOMPARE(QApplication::focusWidget(), TestUtil::controls(m).newWord);
        type(QStringLiteral("yak"));
        key(QStringLiteral("Return")); // Add Word is the default now
        QTRY_COMPARE(m->words().count(), 3);
        QCOMPARE(m->words().wordAt(2), QStringLiteral("yak"));

        clickOn(TestUtil::controls(m).wordList->viewport());
        QTRY_COMPARE(QApplication::focusWidget(), TestUtil::controls(m).wordList);
        key(QStringLiteral("Tab"));
        QTRY_VERIFY(QApplication::focusWidget() != TestUtil::controls(m).wordList);
        QCOMPARE(QApplication::focusWidget()->window(), m);
        screenshot(m, QStringLiteral("maintenance"));

        App::instance()->showAbout();
        AboutBox *about = AboutBox::existing();
        QVERIFY(about);
        bringToFront(about);
        key(QStringLiteral("Escape"));
        QTRY_VERIFY(!AboutBox::existing());
    }
};

QTEST_MAIN(TestWindowPlay)
#include "xwin_play.moc"
