// Play with the keyboard: where the focus is in each situation of a game,
// buttons that leave the focus in the field they act on, Tab through the
// lists, Escape on the small windows, and the Help window's first focus.
// Windows are shown and made active, so the focus checked is the one the
// keyboard would reach.
#include "testutil.h"

#include "app/App.h"
#include "common/widgets/fonts.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "help/AboutBox.h"
#include "help/HelpWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"

#include <QAbstractItemView>
#include <QApplication>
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

// Makes a window visible and active, as a click on it would.
static bool activate(QWidget *w) {
    SharedWindows::showWindow(w);
    return QTest::qWaitForWindowActive(w);
}

static QString nameOf(const QWidget *w) {
    return w ? w->objectName() : QStringLiteral("(none)");
}

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::SoundLog> m_sounds;
    std::unique_ptr<TestUtil::MessageBoxes> m_boxes;
    std::unique_ptr<App> m_app;

    // The main window over a one-word dictionary and a score table of ten
    // zeros (any positive total enters it), made active.
    GameWindow *openGame() {
        [&] { QVERIFY(TestUtil::seedOneWordGame(*m_config)); }();
        GameWindow *w = GameWindow::instance();
        w->game().setRandom(std::make_unique<Random>(20240611u));
        [&] { QVERIFY(activate(w)); }();
        return w;
    }

    // Ticks the countdown until the turn is over.
    static void runOutTurn(GameWindow *w) {
        for (int i = 0; i < 1000 && w->game().clock()->isRunning(); ++i)
            w->game().tick();
        QVERIFY(!w->game().clock()->isRunning());
    }

    static void drive(GameWindow *w, Drive to) {
        if (to == Drive::Launch)
            return;
        w->startGameButton->click();
        switch (to) {
        case Drive::Launch:
        case Drive::TurnRunning:
            break;
        case Drive::BetweenTurns:
            runOutTurn(w);
            break;
        case Drive::SecondTurn:
            runOutTurn(w);
            w->startTurnButton->click();
            break;
        case Drive::GameOver:
            for (int turn = 1; turn < 5; ++turn) {
                runOutTurn(w);
                w->startTurnButton->click();
            }
            runOutTurn(w);
            break;
        case Drive::EndGameMidTurn:
            w->game().tick();
            w->endGameButton->click();
            break;
        case Drive::EndGameBetweenTurns:
            runOutTurn(w);
            w->endGameButton->click();
            break;
        }
    }

private slots:
    void initTestCase() {
        Fonts::installSubstitutions();
        m_app = std::make_unique<App>();
    }

    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_sounds = std::make_unique<TestUtil::SoundLog>();
        m_boxes = std::make_unique<TestUtil::MessageBoxes>();
    }

    void cleanup() {
        TestUtil::closeAllWindows();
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
    // between turns starts the next turn instead of ending the game.
    void focusStaysInYourWordAndSpaceStartsTheTurn() {
        GameWindow *w = openGame();
        drive(w, Drive::TurnRunning);
        QTest::keyClicks(w->yourWord, QStringLiteral("tac"));
        QTest::mouseClick(w->enterButton, Qt::LeftButton);
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("YourWord"));
        QCOMPARE(w->yourWord->text(), QString());
        runOutTurn(w);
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
        w->startGameButton->click();
        for (int turn = 1; turn <= 5; ++turn) {
            w->yourWord->setText(QStringLiteral("cat"));
            w->enterButton->click();
            runOutTurn(w);
            if (turn < 5)
                w->startTurnButton->click();
        }
        CongratulationsWindow *c = CongratulationsWindow::existing();
        QVERIFY(c);
        // Active itself, not only through the main window it belongs to.
        QTRY_COMPARE(QApplication::activeWindow(), c);
        QCOMPARE(QApplication::focusWidget(), c->nameField);
        QCOMPARE(w->focusWidget(), w->startGameButton);
    }

    // A click on Add Word keeps the focus in New Word, so words can be typed
    // one after the other; Tab still reaches the button.
    void addWordKeepsTheFocusInNewWord() {
        MaintenanceWindow *m = MaintenanceWindow::instance();
        QVERIFY(activate(m));
        m->words().replaceAll(std::vector<std::string>{});
        m->newWord->setFocus();
        for (const char *word : {"alpha", "beta"}) {
            QTest::keyClicks(m->newWord, QString::fromLatin1(word));
            QTest::mouseClick(m->addWordButton, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), m->newWord);
            QCOMPARE(m->newWord->text(), QString());
        }
        QCOMPARE(m->words().count(), 2);
        QCOMPARE(m->words().wordAt(1), QStringLiteral("beta"));
        QVERIFY(m->addWordButton->focusPolicy() & Qt::TabFocus);
        m->addWordButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), m->addWordButton);
    }

    // Tab leaves the word list and goes round every control that takes the
    // keyboard; the arrows still move between the words.
    void tabLeavesTheWordList() {
        MaintenanceWindow *m = MaintenanceWindow::instance();
        QVERIFY(activate(m));
        m->words().replaceAll(std::vector<std::string>{"one", "two", "three"});
        m->wordList->setFocus();
        m->wordList->setCurrentIndex(m->words().index(0, 0));
        QTest::keyClick(m->wordList, Qt::Key_Down);
        QCOMPARE(m->wordList->currentIndex().row(), 1);

        QTest::keyClick(m->wordList, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != m->wordList);
        QCOMPARE(QApplication::focusWidget(), m->deleteWordButton);

        QList<QWidget *> reached;
        for (int i = 0; i < 20 && QApplication::focusWidget() != m->wordList; ++i) {
            reached.append(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), m->wordList);
        const QList<QWidget *> expected{
            m->deleteWordButton, m->addWordButton,    m->newWord,         m->loadFileButton,
            m->saveFileButton,   m->clearTableButton, m->sortTableButton, m->useDefaultListButton};
        QCOMPARE(reached, expected);

        // Shift+Tab from the list goes back to the last button.
        QTest::keyClick(m->wordList, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m->useDefaultListButton);
    }

    // The same in High Scores: Tab leaves the table for Clear Scores.
    void tabLeavesTheScoreTable() {
        HighScoresWindow *g = HighScoresWindow::instance();
        QVERIFY(activate(g));
        g->scoreTable->setFocus();
        QTest::keyClick(g->scoreTable, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g->clearScoresButton);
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
        const auto open = [&window]() -> QWidget * {
            if (window == QStringLiteral("GameScores"))
                return HighScoresWindow::instance();
            if (window == QStringLiteral("Help"))
                return HelpWindow::instance();
            if (window == QStringLiteral("AboutBox"))
                return AboutBox::instance();
            return SelfTestWindow::instance();
        };
        const auto exists = [&window] {
            if (window == QStringLiteral("GameScores"))
                return HighScoresWindow::existing() != nullptr;
            if (window == QStringLiteral("Help"))
                return HelpWindow::existing() != nullptr;
            if (window == QStringLiteral("AboutBox"))
                return AboutBox::existing() != nullptr;
            return SelfTestWindow::existing() != nullptr;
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
        HighScoresWindow *g = HighScoresWindow::instance();
        QVERIFY(activate(g));
        const QString before = g->nameAt(0);
        g->scoreTable->setCurrentIndex(g->scoreTable->model()->index(0, 0));
        g->scoreTable->edit(g->scoreTable->currentIndex());
        auto *editor = g->scoreTable->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClicks(editor, QStringLiteral("Zed"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(HighScoresWindow::existing() == g);
        QCOMPARE(g->nameAt(0), before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!HighScoresWindow::existing());
    }

    // Escape in the Maintenance and main windows closes nothing: the one
    // would save the dictionary, the other end the program.
    void escapeLeavesTheOtherWindowsOpen() {
        GameWindow *w = openGame();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(GameWindow::existing() == w);
        MaintenanceWindow *m = MaintenanceWindow::instance();
        QVERIFY(activate(m));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(MaintenanceWindow::existing() == m);
        QVERIFY(m->isVisible());
    }

    // The Help window opens with the focus in its text, from the menu
    // command as well as on its own, so the arrows scroll it at once.
    void helpOpensWithTheFocusInItsText() {
        m_app->showHelp();
        HelpWindow *help = HelpWindow::existing();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), help->helpText);
        QCOMPARE(help->helpText->textCursor().position(), 0);
        QTest::keyClick(help->helpText, Qt::Key_Escape);
        QVERIFY(!HelpWindow::existing());

        // Again over an open main window that had the focus.
        GameWindow *w = openGame();
        QCOMPARE(QApplication::activeWindow(), w);
        m_app->showHelp();
        help = HelpWindow::existing();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), help->helpText);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
