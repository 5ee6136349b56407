// Play in a real X window under a window manager, with the mouse and the
// keyboard driven through the X server (xdotool), as a player would: the
// clicks and keys reach the program the way real ones do, with focus, window
// placement and the event queue in play. The game's clock is advanced by the
// test, so no test waits out a real turn.
// Run by ./test.sh under Xvfb with openbox (tests/run_with_wm.sh).
#include "xwin_util.h"

#include "app/App.h"
#include "common/core/version.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"
#include "help/AboutBox.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTimer>
#include <optional>

using namespace XWin;

using TestUtil::CongratulationsControls;
using TestUtil::GameControls;

class TestWindowPlay : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::FakeDesktop> m_boxes;
    std::unique_ptr<TestUtil::Program> m_program;
    GameWindow *w = nullptr;
    // The main window's controls, found once it is open.
    std::optional<GameControls> ui;

    // Opens the program on a dictionary of one word, as main() does.
    void open(const QByteArray &prefs, GameSounds *sounds = nullptr) {
        QVERIFY(TestUtil::seedOneWordGame(*m_config, prefs));
        m_program = std::make_unique<TestUtil::Program>(TestUtil::Fakes{m_boxes.get(), sounds});
        w = m_program->start();
        ui.emplace(w);
        w->game().setRandom(std::make_unique<Random>(20240611u));
        bringToFront(w);
    }

    // A click on a radio button's round mark, which a click must hit.
    static void clickOnRadio(QRadioButton *r) {
        QStyleOptionButton option;
        option.initFrom(r);
        clickAt(r,
                r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, r).center());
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
        m_boxes.reset();
        m_config.reset();
    }

    // A mouse player: Start Game and Enter clicked, and the second word typed
    // straight away, with no click back into Your Word.
    void clickOnEnterThenTypeOn() {
        TestUtil::SoundLog quiet;
        open("False\n30\n", &quiet);
        clickOn(ui->startGameButton);
        QTRY_VERIFY(!ui->letterPot->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui->yourWord);

        type(QStringLiteral("cat"));
        clickOn(ui->enterButton);
        QTRY_COMPARE(ui->wordsThisTurn->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), ui->yourWord);

        type(QStringLiteral("cat"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(ui->wordsThisTurn->text(), QStringLiteral("2"));
        QCOMPARE(ui->totalPoints->text(), QStringLiteral("26"));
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
        open("False\n30\n", &quiet);
        for (int game = 0; game < 3; ++game) {
            bringToFront(w);
            clickOn(ui->startGameButton);
            QTRY_VERIFY(!ui->letterPot->text().isEmpty());
            type(QStringLiteral("cat"));
            key(QStringLiteral("Return"));
            QTRY_COMPARE(ui->wordsThisTurn->text(), QStringLiteral("1"));
            for (int turn = 1; turn <= 5; ++turn) {
                if (turn > 1) {
                    QVERIFY(TestUtil::answerShown(w));
                    key(QStringLiteral("Return")); // Start Turn has the focus
                    QTRY_COMPARE(w->game().turn(), turn);
                }
                QVERIFY(TestUtil::runOutTurn(w->game()));
            }
            CongratulationsWindow *c = m_program->app.congratulationsWindow();
            QVERIFY(c);
            QTRY_VERIFY(c->isActiveWindow());
            type(QStringLiteral("Al%1").arg(game));
            key(QStringLiteral("Return"));
            HighScoresWindow *g = m_program->app.highScoresWindow();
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
        open("True\n30\n", &sound);
        clickOn(ui->startGameButton);
        QTRY_VERIFY(!ui->letterPot->text().isEmpty());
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
        QVERIFY(ui->wordWasCaption->isVisible());
        QVERIFY(ui->answer->isVisible());
        QVERIFY(ui->startTurnButton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), ui->startTurnButton);
        screenshot(w, QStringLiteral("between_turns"));
        // A key pressed once the answer has shown for a moment acts as usual.
        QTRY_VERIFY(!ui->answerTimer->isActive());
        key(QStringLiteral("Return"));
        QTRY_COMPARE(w->game().turn(), 2);
    }

    // Return held down from two seconds before the end of a turn for five
    // seconds, across a real end of the turn with its one-second sound, at
    // every turn and at the end of the game. The key repeats, and on this
    // X server about one repetition in three reaches the program as a plain
    // release and press. The game waits between turns with "The Word Was:"
    // showing, and at the end with the name prompt, filing nothing; once the
    // key is let go, a fresh Return acts.
    void returnHeldAcrossTheEndOfEveryTurn() {
        HeldBackSound sound;
        open("True\n30\n", &sound);
        clickOn(ui->startGameButton);
        QTRY_VERIFY(!ui->letterPot->text().isEmpty());
        for (int turn = 1; turn <= Game::TurnsPerGame; ++turn) {
            if (turn > 1) {
                key(QStringLiteral("Return")); // a fresh press on Start Turn
                QTRY_COMPARE(w->game().turn(), turn);
                QTRY_COMPARE(QApplication::focusWidget(), ui->yourWord);
            }
            type(QStringLiteral("cat"));
            key(QStringLiteral("Return"));
            QTRY_COMPARE(ui->wordsThisTurn->text(), QStringLiteral("1"));
            // The real clock ends the turn two seconds after the key goes down.
            while (w->game().secondsLeft() > 2)
                w->game().tick();
            QVERIFY(xdotool({"keydown", "Return"}));
            QElapsedTimer held;
            held.start();
            QTRY_VERIFY_WITH_TIMEOUT(w->game().phase() != Game::Phase::TurnRunning, 4000);
            QTest::qWait(int(qMax<qint64>(0, 5000 - held.elapsed())));
            QVERIFY(xdotool({"keyup", "Return"}));
            QTest::qWait(300);

            QCOMPARE(w->game().turn(), turn);
            QVERIFY(ui->wordWasCaption->isVisible());
            QVERIFY(ui->answer->isVisible());
            if (turn < Game::TurnsPerGame) {
                QCOMPARE(w->game().phase(), Game::Phase::BetweenTurns);
                QVERIFY(ui->startTurnButton->isEnabled());
                QCOMPARE(QApplication::focusWidget(), ui->startTurnButton);
                if (turn == 1)
                    screenshot(w, QStringLiteral("held_return_between_turns"));
            }
        }
        QCOMPARE(w->game().phase(), Game::Phase::GameOver);
        QCOMPARE(ui->totalPoints->text(), QStringLiteral("65"));
        CongratulationsWindow *prompt = m_program->app.congratulationsWindow();
        QVERIFY(prompt && prompt->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), prompt);
        QCOMPARE(m_program->session.scores().lastFiledName(), QString());
        QCOMPARE(m_program->app.highScoresWindow()->nameAt(0), QStringLiteral("Nobody"));
        screenshot(w, QStringLiteral("held_return_game_over"));
        type(QStringLiteral("Al"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(m_program->session.scores().lastFiledName(), QStringLiteral("Al"));
        QCOMPARE(m_program->app.highScoresWindow()->nameAt(0), QStringLiteral("Al"));
    }

    // Return held down while the game window is minimised, and let go while
    // no window of the program has the keyboard: the program never sees the
    // release. The turn ends meanwhile; back in the window, the next Return
    // starts the next turn all the same.
    void returnLetGoWhileTheProgramHadNoKeyboard() {
        TestUtil::SoundLog quiet;
        open("False\n30\n", &quiet);
        clickOn(ui->startGameButton);
        QTRY_VERIFY(!ui->letterPot->text().isEmpty());
        QVERIFY(xdotool({"keydown", "Return"}));
        QTest::qWait(800); // the key repeats
        QVERIFY(xdotool({"windowminimize", "--sync", num(w->winId())}));
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::focusWindow(), 3000);
        QVERIFY(xdotool({"keyup", "Return"}));
        QTest::qWait(300);
        QVERIFY(TestUtil::runOutTurn(w->game()));
        QCOMPARE(w->game().phase(), Game::Phase::BetweenTurns);
        QVERIFY(TestUtil::answerShown(w));
        QVERIFY(xdotool({"windowactivate", "--sync", num(w->winId())}));
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_COMPARE(QApplication::focusWidget(), ui->startTurnButton);
        key(QStringLiteral("Return"));
        QTRY_COMPARE(w->game().turn(), 2);
    }

    // Start Turn acts only between two turns of a game: after Start Game or
    // End Game between turns it is disabled, and a click on it does
    // nothing; the turn lengths cannot be changed while a turn runs.
    void startTurnOnlyBetweenTurns() {
        TestUtil::SoundLog quiet;
        open("False\n30\n", &quiet);
        clickOn(ui->startGameButton);
        QTRY_VERIFY(!ui->letterPot->text().isEmpty());
        QVERIFY(!ui->turnLengthBox->isEnabled());
        clickOnRadio(ui->seconds60);
        QVERIFY(ui->seconds30->isChecked());
        QCOMPARE(w->preferences().turnSeconds(), 30);

        QVERIFY(TestUtil::runOutTurn(w->game()));
        QCOMPARE(w->game().phase(), Game::Phase::BetweenTurns);
        QVERIFY(ui->startTurnButton->isEnabled());
        clickOn(ui->startGameButton); // a new game from between the turns
        QTRY_COMPARE(w->game().phase(), Game::Phase::TurnRunning);
        QCOMPARE(w->game().turn(), 1);
        QVERIFY(!ui->startTurnButton->isEnabled());
        w->game().tick();
        const int seconds = w->game().secondsLeft();
        clickOn(ui->startTurnButton);
        QCOMPARE(w->game().turn(), 1);
        QCOMPARE(w->game().secondsLeft(), seconds);
        QCOMPARE(ui->turnNumber->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), ui->yourWord);
        screenshot(w, QStringLiteral("start_turn_after_start_game"));

        QVERIFY(TestUtil::runOutTurn(w->game()));
        QVERIFY(ui->startTurnButton->isEnabled());
        clickOn(ui->endGameButton); // the game abandoned between the turns
        QTRY_COMPARE(w->game().phase(), Game::Phase::Idle);
        QVERIFY(!ui->startTurnButton->isEnabled());
        clickOn(ui->startTurnButton);
        QCOMPARE(w->game().phase(), Game::Phase::Idle);
        QCOMPARE(ui->turnNumber->text(), QString());
        QVERIFY(!w->game().clock()->isRunning());
        // Between games the lengths can be chosen again.
        QVERIFY(ui->turnLengthBox->isEnabled());
        clickOnRadio(ui->seconds60);
        QTRY_VERIFY(ui->seconds60->isChecked());
        QCOMPARE(w->preferences().turnSeconds(), 60);
    }

    // The name prompt opens over the game, as a window that belongs to the
    // main window (WM_TRANSIENT_FOR at the X server), with the focus in the
    // name and the name filed last selected: a second player typing "Zoë"
    // is filed as "Zoë" (a letter with its accent is a letter), also after
    // the first filed the name with a click on Enter.
    void namePromptOverTheGameForEachPlayer() {
        TestUtil::SoundLog quiet;
        open("False\n30\n", &quiet);
        for (const QString &player : {QStringLiteral("Alice"), QStringLiteral("Zoë")}) {
            bringToFront(w);
            clickOn(ui->startGameButton);
            QTRY_VERIFY(!ui->letterPot->text().isEmpty());
            for (int turn = 1; turn <= Game::TurnsPerGame; ++turn) {
                if (turn > 1) {
                    QVERIFY(TestUtil::answerShown(w));
                    key(QStringLiteral("Return"));
                    QTRY_COMPARE(w->game().turn(), turn);
                }
                if (turn == 1) {
                    type(QStringLiteral("cat"));
                    key(QStringLiteral("Return"));
                    QTRY_COMPARE(ui->wordsThisTurn->text(), QStringLiteral("1"));
                }
                QVERIFY(TestUtil::runOutTurn(w->game()));
            }
            CongratulationsWindow *prompt = m_program->app.congratulationsWindow();
            QVERIFY(prompt);
            QTRY_COMPARE(QApplication::activeWindow(), prompt);
            QTest::qWait(300); // the window manager places it

            const QString owner = xprop(prompt, QStringLiteral("WM_TRANSIENT_FOR"));
            QVERIFY2(owner.endsWith(QStringLiteral("0x") + QString::number(w->winId(), 16)),
                     qPrintable(owner));
            const QRect game = serverFrame(w);
            const QRect frame = serverFrame(prompt);
            QVERIFY2(game.contains(frame.center()),
                     qPrintable(QStringLiteral("prompt at %1,%2, game at %3,%4 %5x%6")
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(game.x())
                                    .arg(game.y())
                                    .arg(game.width())
                                    .arg(game.height())));

            CongratulationsControls p = TestUtil::controls(prompt);
            QCOMPARE(QApplication::focusWidget(), p.nameField);
            QCOMPARE(p.nameField->selectedText(), p.nameField->text());
            QCOMPARE(prompt->accessibleDescription(),
                     QStringLiteral("Your score of 13 is in the top ten."));
            if (player == QStringLiteral("Zoë"))
                screenshot(w, QStringLiteral("name_prompt_second_player"));
            QVERIFY(typeInto(p.nameField, player));
            clickOn(p.enterButton);
            QTRY_COMPARE(m_program->session.scores().lastFiledName(), player);
        }
        HighScoresWindow *g = m_program->app.highScoresWindow();
        QCOMPARE(g->nameAt(0), QStringLiteral("Alice"));
        QCOMPARE(g->nameAt(1), QStringLiteral("Zoë"));
    }

    // Maintenance by mouse and keyboard: a word added with a click on Add
    // Word, the next one typed straight on; Delete and Backspace delete the
    // word clicked; Tab leaves the word list; and Escape closes the About
    // box like its close box.
    void maintenanceAndAboutByHand() {
        open("False\n30\n");
        m_program->app.showMaintenance();
        MaintenanceWindow *m = m_program->app.maintenanceWindow();
        const TestUtil::MaintenanceControls mc = TestUtil::controls(m);
        bringToFront(m);
        clickOn(mc.newWord);
        type(QStringLiteral("zebra"));
        clickOn(mc.addWordButton);
        QTRY_COMPARE(m->words().count(), 2);
        QCOMPARE(QApplication::focusWidget(), mc.newWord);
        type(QStringLiteral("yak"));
        key(QStringLiteral("Return")); // Add Word is the default now
        QTRY_COMPARE(m->words().count(), 3);
        QCOMPARE(m->words().wordAt(2), QStringLiteral("yak"));

        // A word clicked in the list goes with Delete, another with
        // Backspace.
        for (const QString &deleteKey : {QStringLiteral("Delete"), QStringLiteral("BackSpace")}) {
            const int count = m->words().count();
            clickAt(mc.wordList->viewport(),
                    mc.wordList->visualRect(m->words().index(1, 0)).center());
            QTRY_COMPARE(QApplication::focusWidget(), mc.wordList);
            key(deleteKey);
            QTRY_COMPARE(m->words().count(), count - 1);
        }
        QCOMPARE(m->words().wordAt(0), QStringLiteral("cat"));
        QCOMPARE(mc.wordCount->text(), QStringLiteral("1"));

        clickOn(mc.wordList->viewport());
        QTRY_COMPARE(QApplication::focusWidget(), mc.wordList);
        key(QStringLiteral("Tab"));
        QTRY_VERIFY(QApplication::focusWidget() != mc.wordList);
        QCOMPARE(QApplication::focusWidget()->window(), m);
        screenshot(m, QStringLiteral("maintenance"));

        m_program->app.showAbout();
        AboutBox *about = m_program->app.aboutBox();
        QVERIFY(about);
        bringToFront(about);
        key(QStringLiteral("Escape"));
        QTRY_VERIFY(!m_program->app.aboutBox());
    }

    // With no mail program or web browser, Email Author and Visit Web Site
    // each show a box over the About box that names the address; dragged
    // over with the mouse, its text is copied with Ctrl+C; after OK the
    // About box has the keyboard again.
    void aboutAddressesWithoutBrowser() {
        open("False\n30\n");
        m_boxes->real = true; // the boxes show as they are
        m_program->app.showAbout();
        AboutBox *about = m_program->app.aboutBox();
        QVERIFY(about);
        bringToFront(about);
        const TestUtil::AboutControls ac = TestUtil::controls(about);
        TestUtil::NoBrowser none({"xdotool", "xprop", "xwininfo"});
        const QString mail = QStringLiteral(TW_AUTHOR_MAIL).remove(QStringLiteral("mailto:"));
        for (const auto &[button, address] :
             {std::pair(ac.emailButton, mail), std::pair(ac.webSiteButton, QString(TW_SITE_URL))}) {
            QString copied;
            BoxAnswer box;
            box.whileShown = [&](QMessageBox *shown) {
                // The mouse drags over the text; Ctrl+C copies it.
                auto *label = shown->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                QVERIFY(label);
                const QRect text = label->contentsRect();
                const QPoint from = toServer(label, label->mapToGlobal(text.topLeft()));
                const QPoint to = toServer(label, label->mapToGlobal(text.bottomRight()));
                QVERIFY(
                    xdotool({"mousemove", "--sync", num(from.x()), num(from.y()), "mousedown", "1",
                             "mousemove", "--sync", num(to.x()), num(to.y()), "mouseup", "1"}));
                QTest::qWait(100);
                key(QStringLiteral("ctrl+c"));
                copied = QApplication::clipboard()->text();
                if (address == mail)
                    screenshot(about, QStringLiteral("about_no_mail_program"));
            };
            clickOn(button);
            QVERIFY(box.answered());
            QVERIFY2(box.text.endsWith(QStringLiteral("\n\n") + address), qPrintable(box.text));
            QVERIFY2(box.belongsTo(about->winId()), qPrintable(box.owner));
            QVERIFY2(copied.contains(address), qPrintable(copied));
            QVERIFY(box.closedByReturn);
            QTRY_COMPARE(QApplication::activeWindow(), about);
        }
        // Nothing left on the clipboard for a clipboard manager at the end.
        QApplication::clipboard()->clear();
    }
};

QTEST_MAIN(TestWindowPlay)
#include "xwin_play.moc"
