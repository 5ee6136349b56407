// Play with the keyboard: where the focus is in each situation of a game,
// buttons that leave the focus in the field they act on, Tab through the
// lists, Escape on the small windows, and the Help window's first focus.
// Windows are shown and made active, so the focus checked is the one the
// keyboard would reach.
#include "testutil.h"

#include "app/App.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/pendinginput.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "help/AboutBox.h"
#include "help/HelpWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

using TestUtil::writeBytes;

// How a game is driven up to the situation whose focus is checked.
enum class Drive {
    Launch,              // nothing yet
    TurnRunning,         // Start Game
    BetweenTurns,        // the first turn runs out
    SecondTurn,          // Start Turn after the first turn
    GameOver,            // five turns run out, nothing scored
    EndGameMidTurn,      // End Game while a turn runs
    EndGameBetweenTurns, // End Game after a turn ran out
};
Q_DECLARE_METATYPE(Drive)

// A key event with a time stamp, as the window system delivers it.
static void sendKey(QWidget *to, QEvent::Type type, int key, quint64 timestamp,
                    bool flaggedRepeat = false) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                         : key == Qt::Key_A   ? QStringLiteral("a")
                                              : QStringLiteral("\r");
    QKeyEvent event(type, key, Qt::NoModifier, text, flaggedRepeat);
    event.setTimestamp(timestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(to, &event);
}

// Counts the key presses that reach it.
class KeyCounter : public QWidget {
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++presses; }
};

// Makes a window visible and active, as a click on it would.
static bool activate(QWidget *w) {
    Placement::showWindow(w, nullptr);
    return QTest::qWaitForWindowActive(w);
}

static QString nameOf(const QWidget *w) {
    return w ? w->objectName() : QStringLiteral("(none)");
}

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::SoundLog> m_sounds;
    std::unique_ptr<TestUtil::FakeDesktop> m_boxes;
    std::unique_ptr<TestUtil::Program> m_program;

    // The main window over a one-word dictionary and a score table of ten
    // zeros (any positive total enters it), made active.
    GameWindow *openGame() {
        [&] { QVERIFY(TestUtil::seedOneWordGame(*m_config)); }();
        GameWindow *w = m_program->start();
        w->game().setRandom(std::make_unique<Random>(20240611u));
        [&] { QVERIFY(activate(w)); }();
        return w;
    }

    static void drive(GameWindow *w, Drive to) {
        if (to == Drive::Launch)
            return;
        TestUtil::controls(w).startGameButton->click();
        switch (to) {
        case Drive::Launch:
        case Drive::TurnRunning:
            break;
        case Drive::BetweenTurns:
            QVERIFY(TestUtil::runOutTurn(w->game()));
            break;
        case Drive::SecondTurn:
            QVERIFY(TestUtil::runOutTurn(w->game()));
            TestUtil::controls(w).startTurnButton->click();
            break;
        case Drive::GameOver:
            for (int turn = 1; turn < 5; ++turn) {
                QVERIFY(TestUtil::runOutTurn(w->game()));
                TestUtil::controls(w).startTurnButton->click();
            }
            QVERIFY(TestUtil::runOutTurn(w->game()));
            break;
        case Drive::EndGameMidTurn:
            w->game().tick();
            TestUtil::controls(w).endGameButton->click();
            break;
        case Drive::EndGameBetweenTurns:
            QVERIFY(TestUtil::runOutTurn(w->game()));
            TestUtil::controls(w).endGameButton->click();
            break;
        }
    }

private slots:
    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_sounds = std::make_unique<TestUtil::SoundLog>();
        m_boxes = std::make_unique<TestUtil::FakeDesktop>();
        m_program =
            std::make_unique<TestUtil::Program>(TestUtil::Fakes{m_boxes.get(), m_sounds.get()});
    }

    void cleanup() {
        m_program.reset();
        m_boxes.reset();
        m_sounds.reset();
        m_config.reset();
    }

    void focusInEachSituation_data() {
        QTest::addColumn<Drive>("to");
        QTest::addColumn<QString>("focus");
        // Between turns and after a game, the focus waits on the button that
        // Return presses; never on End Game, where a Space would end a game.
        QTest::newRow("idle at launch") << Drive::Launch << QStringLiteral("StartGame");
        QTest::newRow("turn running") << Drive::TurnRunning << QStringLiteral("YourWord");
        QTest::newRow("between turns") << Drive::BetweenTurns << QStringLiteral("StartTurn");
        QTest::newRow("next turn running") << Drive::SecondTurn << QStringLiteral("YourWord");
        QTest::newRow("game over") << Drive::GameOver << QStringLiteral("StartGame");
        QTest::newRow("End Game mid-turn") << Drive::EndGameMidTurn << QStringLiteral("StartGame");
        QTest::newRow("End Game between turns")
            << Drive::EndGameBetweenTurns << QStringLiteral("StartGame");
    }

    void focusInEachSituation() {
        QFETCH(Drive, to);
        QFETCH(QString, focus);
        GameWindow *w = openGame();
        drive(w, to);
        QVERIFY(QApplication::activeWindow() == w);
        QCOMPARE(nameOf(QApplication::focusWidget()), focus);
        QVERIFY(QApplication::focusWidget()->isEnabled());
        // What the keyboard reaches is what the checks above name: Return
        // presses the button that has the focus, or Enter from Your Word.
        if (focus != QStringLiteral("YourWord"))
            QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget())->isDefault());
    }

    // Typing goes on in Your Word after a click on Enter, and a Space typed
    // between turns starts the next turn instead of ending the game, once
    // the answer has shown: a Space, Return or Enter right after the end
    // was meant for the last word and is dropped.
    void focusStaysInYourWordAndSpaceStartsTheTurn() {
        GameWindow *w = openGame();
        drive(w, Drive::TurnRunning);
        QTest::keyClicks(TestUtil::controls(w).yourWord, QStringLiteral("tac"));
        QTest::mouseClick(TestUtil::controls(w).enterButton, Qt::LeftButton);
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("YourWord"));
        QCOMPARE(TestUtil::controls(w).yourWord->text(), QString());
        QVERIFY(TestUtil::runOutTurn(w->game()));
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("StartTurn"));
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(w->game().turn(), 1);
        QVERIFY(TestUtil::answerShown(w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w->game().turn(), 2);
        QVERIFY(w->game().clock()->isRunning());
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("YourWord"));
    }

    // A game over that enters the top ten: the name is typed at once in the
    // Congratulations window, and the main window keeps its focus on Start
    // Game for when the player comes back.
    void gameOverInTopTenFocusesTheName() {
        GameWindow *w = openGame();
        const TestUtil::GameControls ui = TestUtil::controls(w);
        ui.startGameButton->click();
        for (int turn = 1; turn <= 5; ++turn) {
            ui.yourWord->setText(QStringLiteral("cat"));
            ui.enterButton->click();
            QVERIFY(TestUtil::runOutTurn(w->game()));
            if (turn < 5)
                ui.startTurnButton->click();
        }
        CongratulationsWindow *c = m_program->app.congratulationsWindow();
        QVERIFY(c);
        // Active itself, not only through the main window it belongs to.
        QTRY_COMPARE(QApplication::activeWindow(), c);
        QCOMPARE(QApplication::focusWidget(), TestUtil::controls(c).nameField);
        QCOMPARE(w->focusWidget(), ui.startGameButton);
    }

    // A click on Add Word keeps the focus in New Word, so words can be typed
    // one after the other; Tab still reaches the button.
    void addWordKeepsTheFocusInNewWord() {
        MaintenanceWindow *m = m_program->maintenance();
        const TestUtil::MaintenanceControls ui = TestUtil::controls(m);
        QVERIFY(activate(m));
        m->words().replaceAll(std::vector<std::string>{});
        ui.newWord->setFocus();
        for (const char *word : {"alpha", "beta"}) {
            QTest::keyClicks(ui.newWord, QString::fromLatin1(word));
            QTest::mouseClick(ui.addWordButton, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), ui.newWord);
            QCOMPARE(ui.newWord->text(), QString());
        }
        QCOMPARE(m->words().count(), 2);
        QCOMPARE(m->words().wordAt(1), QStringLiteral("beta"));
        QVERIFY(ui.addWordButton->focusPolicy() & Qt::TabFocus);
        ui.addWordButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), ui.addWordButton);
    }

    // Tab leaves the word list and goes round every control that takes the
    // keyboard; the arrows still move between the words.
    void tabLeavesTheWordList() {
        MaintenanceWindow *m = m_program->maintenance();
        const TestUtil::MaintenanceControls ui = TestUtil::controls(m);
        QVERIFY(activate(m));
        m->words().replaceAll(std::vector<std::string>{"one", "two", "three"});
        ui.wordList->setFocus();
        ui.wordList->setCurrentIndex(m->words().index(0, 0));
        QTest::keyClick(ui.wordList, Qt::Key_Down);
        QCOMPARE(ui.wordList->currentIndex().row(), 1);

        QTest::keyClick(ui.wordList, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != ui.wordList);
        QCOMPARE(QApplication::focusWidget(), ui.deleteWordButton);

        QList<QWidget *> reached;
        for (int i = 0; i < 20 && QApplication::focusWidget() != ui.wordList; ++i) {
            reached.append(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), ui.wordList);
        const QList<QWidget *> expected{
            ui.deleteWordButton, ui.addWordButton,    ui.newWord,         ui.loadFileButton,
            ui.saveFileButton,   ui.clearTableButton, ui.sortTableButton, ui.useDefaultListButton};
        QCOMPARE(reached, expected);

        // Shift+Tab from the list goes back to the last button.
        QTest::keyClick(ui.wordList, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), ui.useDefaultListButton);
    }

    // The same in High Scores: Tab leaves the table for Clear Scores.
    void tabLeavesTheScoreTable() {
        HighScoresWindow *g = m_program->highScores();
        QVERIFY(activate(g));
        TestUtil::controls(g).scoreTable->setFocus();
        QTest::keyClick(TestUtil::controls(g).scoreTable, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), TestUtil::controls(g).clearScoresButton);
    }

    void escapeClosesTheWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("High Scores") << QStringLiteral("GameScores");
        QTest::newRow("Help") << QStringLiteral("Help");
        QTest::newRow("About") << QStringLiteral("AboutBox");
        QTest::newRow("Self Test") << QStringLiteral("selfTest");
    }

    // Escape closes each of these windows like its close box, from whatever
    // control has the focus.
    void escapeClosesTheWindow() {
        QFETCH(QString, window);
        App &app = m_program->app;
        const auto open = [this, &app, &window]() -> QWidget * {
            if (window == QStringLiteral("GameScores"))
                return m_program->highScores();
            if (window == QStringLiteral("Help")) {
                app.showHelp();
                return app.helpWindow();
            }
            if (window == QStringLiteral("AboutBox")) {
                app.showAbout();
                return app.aboutBox();
            }
            app.checkForUpdate();
            return app.selfTestWindow();
        };
        const auto exists = [&app, &window] {
            if (window == QStringLiteral("GameScores"))
                return app.highScoresWindow() != nullptr;
            if (window == QStringLiteral("Help"))
                return app.helpWindow() != nullptr;
            if (window == QStringLiteral("AboutBox"))
                return app.aboutBox() != nullptr;
            return app.selfTestWindow() != nullptr;
        };

        QPointer<QWidget> w = open();
        QCOMPARE(w->objectName(), window);
        QVERIFY(activate(w));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == w);
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!exists());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());

        // The next use makes it anew, and Escape closes that one too, also
        // with the focus on the window's last control.
        w = open();
        QVERIFY(activate(w));
        QList<QWidget *> controls;
        for (QWidget *child : w->findChildren<QWidget *>())
            if (child->focusPolicy() & Qt::TabFocus && child->isVisible())
                controls.append(child);
        QVERIFY(!controls.isEmpty());
        controls.last()->setFocus();
        QTest::keyClick(controls.last(), Qt::Key_Escape);
        QVERIFY(!exists());
    }

    // Escape while a name is edited in place cancels the edit and leaves
    // High Scores open; the next Escape closes it.
    void escapeInAnEditedNameCancelsTheEdit() {
        HighScoresWindow *g = m_program->highScores();
        QVERIFY(activate(g));
        const QString before = g->nameAt(0);
        TestUtil::controls(g).scoreTable->setCurrentIndex(
            TestUtil::controls(g).scoreTable->model()->index(0, 0));
        TestUtil::controls(g).scoreTable->edit(TestUtil::controls(g).scoreTable->currentIndex());
        auto *editor = TestUtil::controls(g).scoreTable->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClicks(editor, QStringLiteral("Zed"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(m_program->app.highScoresWindow() == g);
        QCOMPARE(g->nameAt(0), before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_program->app.highScoresWindow());
    }

    // Escape in the main window closes nothing (closing it ends the
    // program); in Maintenance it closes the window like its close box,
    // which saves the dictionary.
    void escapeClosesMaintenanceNotTheMainWindow() {
        GameWindow *w = openGame();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(m_program->app.gameWindow() == w);
        MaintenanceWindow *m = m_program->maintenance();
        QVERIFY(activate(m));
        m->words().append(std::string("dog"));
        TestUtil::controls(m).newWord->setFocus();
        QTest::keyClick(TestUtil::controls(m).newWord, Qt::Key_Escape);
        QVERIFY(!m_program->app.maintenanceWindow());
        QCOMPARE(TestUtil::readBytes(m_config->file(QStringLiteral("tumblewickdictionary.txt"))),
                 QByteArray("cat\ndog\n"));
        QVERIFY(m_program->app.gameWindow() == w);
    }

    // Tab enters the turn-length choice on the checked length, whichever it
    // is, and Shift+Tab too; the arrows choose another, and Tab then leaves
    // the choice from there.
    void tabLandsOnTheCheckedTurnLength_data() {
        QTest::addColumn<QByteArray>("prefs");
        QTest::addColumn<QString>("landsOn");
        QTest::newRow("90") << QByteArray("False\n90\n") << QStringLiteral("RadioButton1");
        QTest::newRow("60") << QByteArray("False\n60\n") << QStringLiteral("RadioButton2");
        QTest::newRow("30") << QByteArray("False\n30\n") << QStringLiteral("RadioButton3");
        QTest::newRow("none chosen") << QByteArray("False\n45\n") << QStringLiteral("RadioButton1");
    }
    void tabLandsOnTheCheckedTurnLength() {
        QFETCH(QByteArray, prefs);
        QFETCH(QString, landsOn);
        QVERIFY(writeBytes(m_config->file(QStringLiteral("tumblewick.txt")), prefs));
        GameWindow *w = m_program->start();
        QVERIFY(activate(w));
        // At launch Start Turn is disabled: Tab goes from Start Game into
        // the choice.
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("StartGame"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(nameOf(QApplication::focusWidget()), landsOn);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!QApplication::focusWidget()->inherits("QRadioButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nameOf(QApplication::focusWidget()), landsOn);

        // Up from wherever it landed (Down from the first) chooses another
        // length, and Tab comes back to that one. (With none chosen the
        // arrows move between the lengths without choosing one.)
        if (!TestUtil::controls(w).turnLengths->checkedButton())
            return;
        const bool first = landsOn == QStringLiteral("RadioButton1");
        QTest::keyClick(QApplication::focusWidget(), first ? Qt::Key_Down : Qt::Key_Up);
        const QString chosen = nameOf(QApplication::focusWidget());
        QVERIFY(chosen != landsOn);
        QVERIFY(TestUtil::controls(w).turnLengths->checkedButton() == QApplication::focusWidget());
        TestUtil::controls(w).startGameButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(nameOf(QApplication::focusWidget()), chosen);
    }

    // Return held down as a turn ends reaches the program as presses that
    // repeat, some of them looking like fresh presses (a plain release and a
    // press with the same time stamp, as X11 sends them when Qt misses the
    // pair). None of them starts the next turn; a press after a release
    // does.
    void returnHeldAcrossTheEndOfATurnStartsNothing() {
        GameWindow *w = openGame();
        drive(w, Drive::TurnRunning);
        QWidget *yourWord = TestUtil::controls(w).yourWord;
        sendKey(yourWord, QEvent::KeyRelease, Qt::Key_Return, 1); // up, as far as known
        sendKey(yourWord, QEvent::KeyPress, Qt::Key_Return, 1000);
        QVERIFY(TestUtil::runOutTurn(w->game()));
        QVERIFY(TestUtil::answerShown(w));
        QCOMPARE(w->game().phase(), Game::Phase::BetweenTurns);
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("StartTurn"));
        for (quint64 t = 1500; t < 3000; t += 40) {
            sendKey(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Return, t);
            sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Return, t);
        }
        QCOMPARE(w->game().turn(), 1);
        QCOMPARE(w->game().phase(), Game::Phase::BetweenTurns);
        sendKey(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Return, 3100);
        QCOMPARE(w->game().turn(), 1);
        sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Return, 3400);
        QCOMPARE(w->game().turn(), 2);
    }

    // How a key held back by the end of a turn comes back. Each event is
    // "P" (press) or "R" (release), "r" marking one Qt flags as a repetition,
    // and its time stamp; the count is that of the presses after the hold
    // that reach the window.
    void heldKeyActsOnlyAfterItsRelease_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("pressesThrough");
        const int ret = Qt::Key_Return;
        QTest::newRow("repetitions flagged by Qt, then released")
            << ret << "P1000"
            << "Rr1500 Pr1500 Rr1540 Pr1540 R2000 P2300" << 1;
        QTest::newRow("repetitions as plain pairs, then released")
            << ret << "P1000"
            << "R1500 P1500 R1540 P1540 R2000 P2300 R2400 P2500" << 2;
        QTest::newRow("a pair's press still to come at the hold")
            << ret << "P1000 R1500"
            << "P1500 R1540 P1540 R2000 P2300" << 1;
        QTest::newRow("a pair a millisecond apart") << ret << "P1000"
                                                    << "R1500 P1501 R1540 P1542 R2000 P2300" << 1;
        QTest::newRow("released before the hold") << ret << "P1000 R1100"
                                                  << "P2300" << 1;
        QTest::newRow("a new press Qt marks as a repetition") << ret << "P1000 R1100"
                                                              << "Pr2300 R2400 Pr2500" << 2;
        QTest::newRow("its release unseen, then a new press") << ret << "P1000"
                                                              << "P2300 R2400 P2500" << 2;
        QTest::newRow("up at the hold") << ret << ""
                                        << "P2300 R2400 P2500" << 2;
        QTest::newRow("no time stamps (not paired)") << ret << "P0 R0"
                                                     << "P0 R0 P0" << 2;
        QTest::newRow("Space held") << int(Qt::Key_Space) << "P1000"
                                    << "R1500 P1500 R1540 P1540 R2000 P2300" << 1;
        QTest::newRow("Enter held") << int(Qt::Key_Enter) << "P1000"
                                    << "Pr1500 R2000 P2300" << 1;
        QTest::newRow("another key is never held") << int(Qt::Key_A) << "P1000"
                                                   << "R1500 P1500 R1540 P1540" << 2;
    }
    void heldKeyActsOnlyAfterItsRelease() {
        QFETCH(int, key);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, pressesThrough);
        KeyCounter target;
        QVERIFY(activate(&target));
        sendKey(&target, QEvent::KeyRelease, key, 1); // up, as far as known
        const auto send = [&](const QString &events) {
            for (const QString &e : events.split(u' ', Qt::SkipEmptyParts)) {
                const bool flagged = e.at(1) == u'r';
                sendKey(&target, e.at(0) == u'P' ? QEvent::KeyPress : QEvent::KeyRelease, key,
                        e.mid(flagged ? 2 : 1).toULongLong(), flagged);
            }
        };
        send(before);
        { InputBlock endOfTurn(&target); }
        target.presses = 0;
        send(after);
        QCOMPARE(target.presses, pressesThrough);
        QVERIFY(!HeldKeys::isHeldBack(key));
    }

    // While a block lives, Return, Enter and Space do nothing in its
    // window, pressed and released there; other keys, and the other
    // windows, go on. Once it ends, a key that was up acts at once.
    void blockDropsTheButtonKeysOfItsWindowOnly() {
        KeyCounter blocked;
        KeyCounter other;
        blocked.setGeometry(0, 0, 50, 50);
        other.setGeometry(100, 0, 50, 50);
        QVERIFY(activate(&other));
        QVERIFY(activate(&blocked));
        const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A};
        quint64 t = 1000;
        const auto tap = [&t](QWidget *to, int key) {
            sendKey(to, QEvent::KeyPress, key, t += 100);
            sendKey(to, QEvent::KeyRelease, key, t += 100);
        };
        {
            InputBlock endOfTurn(&blocked);
            for (int key : keys) {
                tap(&blocked, key);
                tap(&other, key);
            }
            QCOMPARE(blocked.presses, 1); // A
            QCOMPARE(other.presses, 4);
        }
        for (int key : keys)
            tap(&blocked, key);
        QCOMPARE(blocked.presses, 5);
    }

    // Outside the end of a turn, a held Return presses one default button
    // only: its repetitions do not press the button that becomes the
    // default next, even those that look like fresh presses.
    void heldReturnPressesOneDefaultButton() {
        QWidget window;
        // Return typed in a field goes on to the window, past the field.
        auto *field = new QLineEdit(&window);
        auto *first = new QPushButton(QStringLiteral("first"), &window);
        auto *second = new QPushButton(QStringLiteral("second"), &window);
        first->setGeometry(0, 30, 80, 20);
        second->setGeometry(0, 60, 80, 20);
        first->setDefault(true);
        int secondPressed = 0;
        connect(first, &QPushButton::clicked, second, [&] {
            first->setDefault(false);
            second->setDefault(true);
        });
        connect(second, &QPushButton::clicked, second, [&] { ++secondPressed; });
        DefaultButtonFilter::install(&window);
        QVERIFY(activate(&window));
        field->setFocus();
        sendKey(field, QEvent::KeyRelease, Qt::Key_Return, 1); // up, as far as known
        sendKey(field, QEvent::KeyPress, Qt::Key_Return, 5000);
        QVERIFY(second->isDefault());
        for (quint64 t = 5500; t < 6000; t += 40) {
            sendKey(field, QEvent::KeyRelease, Qt::Key_Return, t);
            sendKey(field, QEvent::KeyPress, Qt::Key_Return, t);
        }
        QCOMPARE(secondPressed, 0);
        sendKey(field, QEvent::KeyRelease, Qt::Key_Return, 6100);
        sendKey(field, QEvent::KeyPress, Qt::Key_Return, 6300);
        QCOMPARE(secondPressed, 1);
    }

    // The Help window opens with the focus in its text, from the menu
    // command as well as on its own, so the arrows scroll it at once.
    void helpOpensWithTheFocusInItsText() {
        m_program->app.showHelp();
        HelpWindow *help = m_program->app.helpWindow();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), TestUtil::controls(help).helpText);
        QCOMPARE(TestUtil::controls(help).helpText->textCursor().position(), 0);
        QTest::keyClick(TestUtil::controls(help).helpText, Qt::Key_Escape);
        QVERIFY(!m_program->app.helpWindow());

        // Again over an open main window that had the focus.
        GameWindow *w = openGame();
        QCOMPARE(QApplication::activeWindow(), w);
        m_program->app.showHelp();
        help = m_program->app.helpWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), TestUtil::controls(help).helpText);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
