// The main window as a view of the game: the player's clicks reach the game,
// and what the game announces shows in the controls. The game's clock is
// driven by emitting its ticked() signal: no test waits for a real second.
#include "testutil.h"

#include "app/App.h"
#include "common/core/wordbound.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"
#include "scores/CongratulationsWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <optional>

static QString spelled(const QString &letters) {
    QStringList parts;
    for (QChar c : letters)
        parts.append(QString(c));
    return parts.join(QStringLiteral(", "));
}

// The first accessible object under `root` whose name, description or text
// holds `word`, as "role name: text"; empty when none does.
static QString exposing(QAccessibleInterface *root, const QString &word) {
    if (!root)
        return QString();
    QStringList texts{root->text(QAccessible::Name), root->text(QAccessible::Description),
                      root->text(QAccessible::Value)};
    if (QAccessibleTextInterface *t = root->textInterface())
        texts.append(t->text(0, t->characterCount()));
    for (const QString &text : texts)
        if (text.contains(word, Qt::CaseInsensitive))
            return QStringLiteral("%1 %2: %3")
                .arg(int(root->role()))
                .arg(root->object() ? root->object()->objectName() : QString(), text);
    for (int i = 0; i < root->childCount(); ++i) {
        const QString found = exposing(root->child(i), word);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

static const QString EmptyDictionaryMessage = QStringLiteral(
    "There are no words in your Dictionary.  I will open the Maintenance window for you and "
    "you can add some words or load a file.");

// What the window shows in each situation of a game.
struct Situation {
    const char *name;
    bool startGameDefault;
    bool startTurnEnabled;
    bool startTurnDefault;
    bool enterEnabled;
    bool enterDefault;
    bool yourWordEnabled;
    bool groupEnabled;
    bool timerRunning;
    bool secondsShown;
    bool turnShown;
    bool wordWasShown;
};

static const Situation IdleAtLaunch{
    "idle at launch", true, false, false, false, false, false, true, false, false, false, false};
static const Situation TurnRunning{"turn running", false, false, false, true, true,
                                   true,           false, true,  true,  true, false};
static const Situation BetweenTurns{"between turns", false, true,  true,  false, false,
                                    false,           false, false, false, true,  true};
static const Situation GameOver{"idle after game over",
                                true,
                                false,
                                false,
                                false,
                                false,
                                false,
                                true,
                                false,
                                false,
                                false,
                                true};

class TestGame : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::Program> m_program;
    std::unique_ptr<TestUtil::SoundLog> m_sounds;
    GameWindow *w = nullptr;
    // The main window's controls, found once it is open.
    std::optional<TestUtil::GameControls> ui;

    // Seeds the config folder and opens the main window on it.
    // Ten rows scoring 0 by default: any positive total enters the table.
    void open(const QByteArray &dictionary, const QByteArray &prefs = "True\n60\n",
              const QByteArray &scores = QByteArray("Nobody\t0\n").repeated(10)) {
        QVERIFY(TestUtil::writeBytes(m_config->file(Storage::DictionaryFile), dictionary));
        QVERIFY(TestUtil::writeBytes(m_config->file(Storage::PreferencesFile), prefs));
        QVERIFY(TestUtil::writeBytes(m_config->file(Storage::ScoresFile), scores));
        m_program = std::make_unique<TestUtil::Program>(TestUtil::Fakes{nullptr, m_sounds.get()});
        w = m_program->start();
        QVERIFY(w);
        ui.emplace(w);
        w->game().setRandom(std::make_unique<Random>(20240611u));
    }

    Game &game() { return m_program->app.game(); }

    // The game's real clock, the one the window made.
    QTimer *timer1() {
        auto *clock = qobject_cast<TimerClock *>(game().clock());
        return clock ? &clock->timer() : nullptr;
    }

    void checkSituation(const Situation &s) {
        const QByteArray where = QByteArray("in situation: ") + s.name;
        QVERIFY2(ui->startGameButton->isEnabled(), where);
        QVERIFY2(ui->startGameButton->isDefault() == s.startGameDefault, where);
        QVERIFY2(ui->startTurnButton->isEnabled() == s.startTurnEnabled, where);
        QVERIFY2(ui->startTurnButton->isDefault() == s.startTurnDefault, where);
        QVERIFY2(ui->enterButton->isEnabled() == s.enterEnabled, where);
        QVERIFY2(ui->enterButton->isDefault() == s.enterDefault, where);
        QVERIFY2(ui->yourWord->isEnabled() == s.yourWordEnabled, where);
        QVERIFY2(ui->turnLengthBox->isEnabled() == s.groupEnabled, where);
        QVERIFY2(timer1()->isActive() == s.timerRunning, where);
        QVERIFY2(game().clock()->isRunning() == s.timerRunning, where);
        QVERIFY2(ui->secondsLeft->isVisible() == s.secondsShown, where);
        QVERIFY2(ui->turnNumber->isVisible() == s.turnShown, where);
        QVERIFY2(ui->turnNumberCaption->isVisible() == s.turnShown, where);
        QVERIFY2(ui->wordWasCaption->isVisible() == s.wordWasShown, where);
        QVERIFY2(ui->answer->isVisible() == s.wordWasShown, where);
        if (s.enterEnabled)
            QVERIFY2(w->focusWidget() == ui->yourWord, where);
    }

    // One period of the game's clock.
    void tick() { emit game().clock()->ticked(); }

    // Ticks the countdown to its end; returns the number of ticks.
    int runOutTurn() {
        int ticks = 0;
        while (timer1()->isActive() && ticks < 1000) {
            tick();
            ++ticks;
        }
        return ticks;
    }

    // The end-of-turn sounds play to their end (a real sound takes its time).
    void waitForTheEndOfTheTurn() {
        QTRY_VERIFY_WITH_TIMEOUT(game().phase() != Game::Phase::TurnEnding, 20000);
    }

    void enter(const QString &text) {
        ui->yourWord->setText(text);
        ui->enterButton->click();
    }

    // The banner timer's period ends.
    void bannerTimeout() {
        QVERIFY(QMetaObject::invokeMethod(ui->bannerTimer, "timeout", Qt::DirectConnection));
    }

    bool bannerShows(const QString &text) const {
        return ui->banner->isVisible() && ui->banner->text() == text;
    }

private slots:
    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_sounds = std::make_unique<TestUtil::SoundLog>();
    }

    void cleanup() {
        ui.reset();
        m_program.reset();
        w = nullptr;
        m_sounds.reset();
        m_config.reset();
    }

    // Five turns with correct words, every situation of the table in turn.
    void wholeGame() {
        open("cat\n", "True\n30\n");
        checkSituation(IdleAtLaunch);
        QVERIFY(!ui->banner->isVisible());
        QCOMPARE(ui->letterPot->text(), QString());
        QCOMPARE(ui->yourWord->text(), QString());
        QCOMPARE(ui->wordsThisTurn->text(), QStringLiteral("0"));
        QCOMPARE(ui->pointsThisTurn->text(), QStringLiteral("0"));
        QCOMPARE(ui->totalPoints->text(), QStringLiteral("0"));
        QVERIFY(ui->seconds30->isChecked());

        ui->startGameButton->click();
        for (int turn = 1; turn <= 5; ++turn) {
            bannerTimeout(); // the last turn's banner has gone by now
            checkSituation(TurnRunning);
            QCOMPARE(game().turn(), turn);
            QCOMPARE(ui->turnNumber->text(), QString::number(turn));
            QCOMPARE(ui->secondsLeft->text(), QStringLiteral("30"));
            QVERIFY(ui->letterPot->text() != QStringLiteral("cat"));
            QCOMPARE(ui->letterPot->text(), game().scramble());
            // Two correct words this turn (the only word comes back each time).
            enter(QStringLiteral("cat"));
            enter(QStringLiteral("cat"));
            QCOMPARE(ui->wordsThisTurn->text(), QStringLiteral("2"));
            QCOMPARE(ui->pointsThisTurn->text(), QStringLiteral("26"));
            QCOMPARE(game().totalPoints(), 26 * turn);
            QCOMPARE(ui->totalPoints->text(), QString::number(26 * turn));
            QVERIFY(!ui->banner->isVisible()); // a correct word shows no banner

            QCOMPARE(runOutTurn(), 30);
            QCOMPARE(ui->answer->text(), QStringLiteral("cat"));
            if (turn < 5) {
                checkSituation(BetweenTurns);
                QVERIFY(bannerShows(QStringLiteral("Time's Up!")));
                ui->startTurnButton->click();
                QCOMPARE(ui->wordsThisTurn->text(), QStringLiteral("0"));
                QCOMPARE(ui->pointsThisTurn->text(), QStringLiteral("0"));
                QCOMPARE(game().wordsThisTurn(), 0);
                QCOMPARE(game().pointsThisTurn(), 0);
            }
        }
        checkSituation(GameOver);
        QVERIFY(bannerShows(QStringLiteral("Game Over!")));
        QCOMPARE(game().totalPoints(), 130);
        QVERIFY(game().enteredTopTen());
        QCOMPARE(m_sounds->played, QStringList({"Microwave", "Microwave", "Microwave", "Microwave",
                                                "Microwave", "OK3"}));
        QVERIFY(m_program->app.congratulationsWindow());
        QVERIFY(m_program->app.congratulationsWindow()->isVisible());

        // The banner hides itself one period later.
        QVERIFY(ui->bannerTimer->isActive());
        QVERIFY(ui->bannerTimer->isSingleShot());
        QCOMPARE(ui->bannerTimer->interval(), 1000);
        bannerTimeout();
        QVERIFY(!ui->banner->isVisible());

        // End Game from game over: the last word goes, the totals read 0.
        ui->endGameButton->click();
        QVERIFY(!ui->wordWasCaption->isVisible());
        QCOMPARE(ui->totalPoints->text(), QStringLiteral("0"));
    }

    // The top-ten test through the program's own wiring: a table of ten
    // different scores, and a game's total just above, at and below the
    // tenth. Only the tenth row decides.
    void topTenComparesWithTheTenthRow_data() {
        QTest::addColumn<int>("tenth");
        QTest::addColumn<bool>("enters");
        QTest::newRow("total one above the tenth") << 25 << true;
        QTest::newRow("total equal to the tenth") << 26 << false;
        QTest::newRow("total one below the tenth") << 27 << false;
    }
    void topTenComparesWithTheTenthRow() {
        QFETCH(int, tenth);
        QFETCH(bool, enters);
        QByteArray scores;
        for (int row = 0; row < 9; ++row)
            scores +=
                QByteArray(1, char('A' + row)) + '\t' + QByteArray::number(1000 - 100 * row) + '\n';
        scores += "J\t" + QByteArray::number(tenth) + '\n';
        open("cat\n", "False\n30\n", scores);
        ui->startGameButton->click();
        enter(QStringLiteral("cat"));
        enter(QStringLiteral("cat"));
        for (int turn = 1; turn < 5; ++turn) {
            runOutTurn();
            ui->startTurnButton->click();
        }
        runOutTurn();
        checkSituation(GameOver);
        QCOMPARE(game().totalPoints(), 26);
        QCOMPARE(game().enteredTopTen(), enters);
        QCOMPARE(bool(m_program->app.congratulationsWindow()), enters);
        if (!enters)
            return;
        TestUtil::controls(m_program->app.congratulationsWindow()).nameField->setText("NEW");
        TestUtil::controls(m_program->app.congratulationsWindow()).enterButton->click();
        QCOMPARE(TestUtil::readBytes(m_config->file(Storage::ScoresFile)),
                 scores.left(scores.lastIndexOf("J\t")) + "NEW\t26\n");
    }

    void gameOverWithNothingScored() {
        open("cat\n");
        ui->startGameButton->click();
        for (int turn = 1; turn < 5; ++turn) {
            runOutTurn();
            ui->startTurnButton->click();
        }
        runOutTurn();
        checkSituation(GameOver);
        QVERIFY(!game().enteredTopTen());
        QVERIFY(bannerShows(QStringLiteral("Game Over!")));
        QCOMPARE(m_sounds->played, QStringList(5, QStringLiteral("Microwave")));
        QVERIFY(!m_program->app.congratulationsWindow());
    }

    void soundOffPlaysNothingButCongratulates() {
        open("cat\n", "False\n30\n");
        ui->startGameButton->click();
        enter(QStringLiteral("cat"));
        for (int turn = 1; turn < 5; ++turn) {
            runOutTurn();
            ui->startTurnButton->click();
        }
        runOutTurn();
        QVERIFY(game().enteredTopTen());
        QVERIFY(m_sounds->played.isEmpty());
        QVERIFY(m_program->app.congratulationsWindow());
    }

    // With the real sounds and no audio device to play them, the end of a
    // turn still goes on to the next situation.
    // The sound plays on while the program goes on; keys pressed meanwhile
    // are dropped.
    void soundThatCannotPlayDoesNotStall() {
        m_sounds.reset();
        open("cat\n", "True\n30\n");
        ui->startGameButton->click();
        for (int turn = 1; turn < 5; ++turn) {
            runOutTurn();
            QCOMPARE(game().phase(), Game::Phase::TurnEnding);
            QTest::keyClick(w, Qt::Key_Return);
            waitForTheEndOfTheTurn();
            checkSituation(BetweenTurns);
            QCOMPARE(game().turn(), turn);
            ui->startTurnButton->click();
        }
        enter(QStringLiteral("cat"));
        runOutTurn();
        waitForTheEndOfTheTurn();
        checkSituation(GameOver);
        QVERIFY(m_program->app.congratulationsWindow());
    }

    // The verdicts themselves, on pots of any letters, are the game's and
    // are tested without a window; here each kind of entry goes from Your
    // Word to the game and its outcome to the counters and the banner.
    void entries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("banner"); // empty: the word scores
        QTest::addColumn<int>("points");

        QTest::newRow("cat") << "cat"
                             << "" << 13;
        QTest::newRow("act") << "act"
                             << "Not my word!" << 0;
        QTest::newRow("ca") << "ca"
                            << "Nope!" << 0;
        QTest::newRow("cab") << "cab"
                             << "Missing Letters!" << 0;
        QTest::newRow("empty") << ""
                               << "Nope!" << 0;
        QTest::newRow("trailing space") << "cat "
                                        << "Nope!" << 0;
        QTest::newRow("capitals") << "CAT"
                                  << "" << 13;
    }

    void entries() {
        QFETCH(QString, entry);
        QFETCH(QString, banner);
        QFETCH(int, points);

        open("cat\n");
        ui->startGameButton->click();
        const QString pot = ui->letterPot->text();
        QVERIFY(!pot.isEmpty());
        QCOMPARE(game().word(), QStringLiteral("cat"));
        enter(entry);

        QCOMPARE(ui->yourWord->text(), QString());
        QCOMPARE(game().totalPoints(), points);
        QCOMPARE(game().pointsThisTurn(), points);
        QCOMPARE(ui->totalPoints->text(), QString::number(points));
        QCOMPARE(ui->pointsThisTurn->text(), QString::number(points));
        if (banner.isEmpty()) {
            QVERIFY(!ui->banner->isVisible());
            QCOMPARE(game().wordsThisTurn(), 1);
            QCOMPARE(ui->wordsThisTurn->text(), QStringLiteral("1"));
            // The next word of the dictionary, scrambled.
            QCOMPARE(game().word(), QStringLiteral("cat"));
            QVERIFY(ui->letterPot->text() != QStringLiteral("cat"));
            QCOMPARE(ui->letterPot->text(), game().scramble());
        } else {
            QVERIFY(bannerShows(banner));
            QCOMPARE(ui->letterPot->text(), pot);
            QCOMPARE(game().word(), QStringLiteral("cat"));
            QCOMPARE(game().wordsThisTurn(), 0);
            QCOMPARE(ui->wordsThisTurn->text(), QStringLiteral("0"));
        }
        checkSituation(TurnRunning);
    }

    void countdownFromSixty() {
        open("cat\n", "False\n60\n");
        QCOMPARE(game().clock()->objectName(), QStringLiteral("Timer1"));
        ui->startGameButton->click();
        QCOMPARE(ui->secondsLeft->text(), QStringLiteral("60"));
        QCOMPARE(timer1()->interval(), 1000);
        QVERIFY(!timer1()->isSingleShot());
        for (int left = 59; left >= 1; --left) {
            tick();
            QCOMPARE(ui->secondsLeft->text(), QString::number(left));
            QVERIFY(timer1()->isActive());
            QVERIFY(ui->secondsLeft->isVisible());
        }
        // The real timer's period is a tick too: the sixtieth ends the turn.
        QVERIFY(QMetaObject::invokeMethod(timer1(), "timeout", Qt::DirectConnection));
        QCOMPARE(game().secondsLeft(), 0);
        QVERIFY(!timer1()->isActive());
        QVERIFY(!ui->secondsLeft->isVisible());
        QVERIFY(bannerShows(QStringLiteral("Time's Up!")));
        checkSituation(BetweenTurns);
    }

    void turnLengthWithoutStoredChoiceIsSixty() {
        open("cat\n", "True\n45\n");
        QVERIFY(!ui->turnLengths->checkedButton());
        ui->startGameButton->click();
        QCOMPARE(game().secondsLeft(), 60);
        QCOMPARE(ui->secondsLeft->text(), QStringLiteral("60"));
        QVERIFY(ui->seconds60->isChecked());
        QCOMPARE(w->preferences().turnSeconds(), 60);
        QCOMPARE(runOutTurn(), 60);
    }

    // The radio buttons are the preference: a click between games sets the
    // length of the next turns.
    void turnLengthChosenByRadioButton() {
        open("cat\n", "False\n60\n");
        QVERIFY(ui->seconds60->isChecked());
        ui->seconds90->click();
        QCOMPARE(w->preferences().turnSeconds(), 90);
        QVERIFY(!ui->seconds60->isChecked());
        ui->startGameButton->click();
        QCOMPARE(ui->secondsLeft->text(), QStringLiteral("90"));
        QCOMPARE(runOutTurn(), 90);
    }

    void startGameMidTurn() {
        open("cat\n", "False\n90\n");
        ui->startGameButton->click();
        runOutTurn();
        ui->startTurnButton->click();
        enter(QStringLiteral("cat"));
        for (int i = 0; i < 10; ++i)
            tick();
        QCOMPARE(game().totalPoints(), 13);
        QCOMPARE(game().turn(), 2);

        ui->startGameButton->click();
        checkSituation(TurnRunning);
        QCOMPARE(game().turn(), 1);
        QCOMPARE(ui->turnNumber->text(), QStringLiteral("1"));
        QCOMPARE(game().totalPoints(), 0);
        QCOMPARE(ui->totalPoints->text(), QStringLiteral("0"));
        QCOMPARE(ui->wordsThisTurn->text(), QStringLiteral("0"));
        QCOMPARE(game().secondsLeft(), 90);
        QCOMPARE(ui->secondsLeft->text(), QStringLiteral("90"));
        QVERIFY(!ui->letterPot->text().isEmpty());
    }

    // Start Game between turns starts turn 1 of a new game: Start Turn is
    // disabled in it (it would jump to turn 2 mid-turn), and Return presses
    // Enter, the default of the running turn.
    void startGameBetweenTurns() {
        open("cat\n", "False\n30\n");
        ui->startGameButton->click();
        runOutTurn();
        checkSituation(BetweenTurns);
        ui->startGameButton->click();
        checkSituation(TurnRunning);
        QVERIFY(!ui->startTurnButton->isEnabled());
        QVERIFY(!game().startTurn());
        QVERIFY(ui->enterButton->isDefault());
        QCOMPARE(game().turn(), 1);
        ui->yourWord->setText(QStringLiteral("cat"));
        QTest::keyClick(ui->yourWord, Qt::Key_Return);
        QCOMPARE(game().totalPoints(), 13);
        QCOMPARE(game().turn(), 1);
    }

    void endGameMidTurn() {
        open("cat\n", "True\n30\n");
        ui->startGameButton->click();
        enter(QStringLiteral("cat"));
        tick();
        ui->endGameButton->click();

        QCOMPARE(game().wordsThisTurn(), 0);
        QCOMPARE(game().pointsThisTurn(), 0);
        QCOMPARE(game().totalPoints(), 0);
        for (QLabel *counter : {ui->wordsThisTurn, ui->pointsThisTurn, ui->totalPoints})
            QCOMPARE(counter->text(), QStringLiteral("0"));
        QCOMPARE(ui->letterPot->text(), QString());
        QCOMPARE(ui->yourWord->text(), QString());
        QVERIFY(!timer1()->isActive());
        QVERIFY(!ui->secondsLeft->isVisible());
        QVERIFY(ui->startGameButton->isDefault());
        QVERIFY(!ui->enterButton->isEnabled());
        QVERIFY(!ui->enterButton->isDefault());
        QVERIFY(!ui->yourWord->isEnabled());
        QVERIFY(ui->turnLengthBox->isEnabled());
        QVERIFY(!ui->wordWasCaption->isVisible());
        QVERIFY(!ui->answer->isVisible());
        // Left as they were.
        QCOMPARE(game().turn(), 1);
        QCOMPARE(ui->turnNumber->text(), QString());
        QVERIFY(ui->turnNumber->isVisible());
        QVERIFY(ui->turnNumberCaption->isVisible());
        QVERIFY(!ui->startTurnButton->isEnabled());
        // Nothing filed, nothing played.
        QVERIFY(!game().enteredTopTen());
        QVERIFY(m_sounds->played.isEmpty());
        QVERIFY(!m_program->app.congratulationsWindow());
    }

    // End Game between turns abandons the game: Start Turn is disabled (it
    // would resume the abandoned game mid-way), and Return presses Start Game.
    void endGameBetweenTurns() {
        open("cat\n", "False\n30\n");
        ui->startGameButton->click();
        enter(QStringLiteral("cat"));
        runOutTurn();
        ui->endGameButton->click();
        QVERIFY(!ui->startTurnButton->isEnabled());
        QVERIFY(!ui->wordWasCaption->isVisible());
        QCOMPARE(ui->totalPoints->text(), QStringLiteral("0"));
        QVERIFY(ui->turnLengthBox->isEnabled());
        QCOMPARE(game().phase(), Game::Phase::Idle);
        QVERIFY(!game().startTurn());
        QCOMPARE(game().turn(), 1);

        QTest::keyClick(w, Qt::Key_Return);
        checkSituation(TurnRunning);
        QCOMPARE(game().turn(), 1);
        QCOMPARE(ui->turnNumber->text(), QStringLiteral("1"));
    }

    void emptyDictionary() {
        open("");
        QCOMPARE(m_program->maintenance()->words().count(), 0);
        ui->startGameButton->click();

        QCOMPARE(m_program->boxes.seen.size(), 1);
        QCOMPARE(m_program->boxes.seen[0].text, EmptyDictionaryMessage);
        QCOMPARE(m_program->boxes.seen[0].title, QString());
        QCOMPARE(m_program->boxes.seen[0].buttons, QStringList{QStringLiteral("OK")});
        MaintenanceWindow *m = m_program->app.maintenanceWindow();
        QVERIFY(m && m->isVisible());
        QCOMPARE(m->geometry().topLeft(), QPoint(699, 70));

        QVERIFY(!timer1()->isActive());
        QVERIFY(!ui->secondsLeft->isVisible());
        QCOMPARE(ui->turnNumber->text(), QStringLiteral("1"));
        QVERIFY(ui->enterButton->isEnabled());
        QVERIFY(!ui->turnLengthBox->isEnabled());
        QCOMPARE(ui->letterPot->text(), QString());

        // Nothing scores against the empty pot, not even an empty entry.
        enter(QString());
        QVERIFY(bannerShows(QStringLiteral("Nope!")));
        QCOMPARE(game().totalPoints(), 0);
        QCOMPARE(game().wordsThisTurn(), 0);

        // With a word added, Start Game starts properly.
        m->words().append(QStringLiteral("cat"));
        ui->startGameButton->click();
        QCOMPARE(m_program->boxes.seen.size(), 1);
        checkSituation(TurnRunning);
    }

    // Emptied during a turn: the countdown of the abandoned game stops too.
    void emptyDictionaryMidTurn() {
        open("cat\n");
        ui->startGameButton->click();
        tick();
        m_program->maintenance()->words().clear();
        ui->startGameButton->click();
        QCOMPARE(m_program->boxes.seen.size(), 1);
        QVERIFY(!timer1()->isActive());
        QVERIFY(!ui->secondsLeft->isVisible());
    }

    void dictionaryEmptiedDuringTurn() {
        open("cat\n", "False\n30\n");
        ui->startGameButton->click();
        m_program->maintenance()->words().clear();
        enter(QStringLiteral("cat"));
        QCOMPARE(game().totalPoints(), 13);
        QCOMPARE(ui->letterPot->text(), QString());
        enter(QString());
        QVERIFY(bannerShows(QStringLiteral("Nope!")));
        QCOMPARE(game().totalPoints(), 13);
        // The turn still ends, and the next turn starts without a word.
        runOutTurn();
        ui->startTurnButton->click();
        QCOMPARE(ui->letterPot->text(), QString());
        QCOMPARE(game().turn(), 2);
    }

    // Rows exist but none can be drawn (none can be scrambled, or each is
    // over the longest word played): Start Game says there are no words, as
    // for an empty dictionary, and no countdown runs.
    void noDrawableWord_data() {
        QTest::addColumn<QByteArray>("dictionary");
        QTest::newRow("no word scrambles") << QByteArray("aa\nb\n");
        QTest::newRow("wide letters over the bound")
            << QString(WordBound::MaxLength + 1, QChar(0xe9)).toUtf8() + '\n';
        QTest::newRow("both") << QByteArray("zz\n") + QByteArray(WordBound::MaxLength + 1, 'a') +
                                     "b\n";
    }
    void noDrawableWord() {
        QFETCH(QByteArray, dictionary);
        open(dictionary, "False\n30\n");
        ui->startGameButton->click();
        QCOMPARE(m_program->boxes.seen.size(), 1);
        QCOMPARE(m_program->boxes.seen[0].text, EmptyDictionaryMessage);
        QCOMPARE(ui->letterPot->text(), QString());
        QVERIFY(!timer1()->isActive());
        enter(QString());
        QVERIFY(bannerShows(QStringLiteral("Nope!")));
        QCOMPARE(game().totalPoints(), 0);
    }

    // Closing the main window while the end-of-turn sound plays: the window
    // goes at once, and the sound's end later finds nothing of it.
    void closedDuringEndOfTurnSound() {
        m_sounds.reset(); // the real sounds
        open("cat\n", "True\n30\n");
        QPointer<GameWindow> window = w;
        ui->startGameButton->click();
        runOutTurn();
        QCOMPARE(game().phase(), Game::Phase::TurnEnding);
        window->close();
        w = nullptr;
        QTRY_VERIFY(window.isNull());
        waitForTheEndOfTheTurn();
        QCOMPARE(game().phase(), Game::Phase::BetweenTurns);
    }

    void enterBeforeFirstGameDoesNothing() {
        open("cat\n");
        QVERIFY(!ui->enterButton->isEnabled());
        QVERIFY(!ui->yourWord->isEnabled());
        // Return presses Start Game, the default.
        QTest::keyClick(w, Qt::Key_Return);
        checkSituation(TurnRunning);
    }

    void potIsReadOnlyButCopyable() {
        open("cat\n");
        ui->startGameButton->click();
        const QString pot = ui->letterPot->text();
        QVERIFY(ui->letterPot->isReadOnly());
        QTest::keyClicks(ui->letterPot, QStringLiteral("xyz"));
        QCOMPARE(ui->letterPot->text(), pot);
        ui->letterPot->selectAll();
        QCOMPARE(ui->letterPot->selectedText(), pot);
        ui->letterPot->copy();
        QCOMPARE(QApplication::clipboard()->text(), pot);
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        const struct {
            const char *name;
            QRect rect;
        } controls[] = {
            {"LetterPot", {70, 136, 300, 32}},    {"StaticText1", {169, 108, 100, 20}},
            {"YourWord", {70, 206, 300, 30}},     {"StaticText2", {172, 179, 100, 20}},
            {"Enter", {180, 248, 80, 20}},        {"StaticText3", {215, 280, 125, 20}},
            {"NWords", {346, 280, 35, 20}},       {"StaticText5", {218, 314, 120, 20}},
            {"NPoints", {346, 314, 35, 20}},      {"StaticText", {217, 348, 120, 20}},
            {"TPoints", {346, 348, 35, 20}},      {"EndGame", {244, 383, 100, 20}},
            {"StartGame", {92, 22, 100, 20}},     {"StartTurn", {248, 22, 100, 20}},
            {"Banner", {132, 66, 180, 30}},       {"StaticText8", {118, 509, 152, 20}},
            {"Turn", {280, 509, 30, 20}},         {"GroupBox1", {51, 289, 144, 107}},
            {"RadioButton1", {58, 314, 100, 20}}, {"RadioButton2", {58, 337, 100, 20}},
            {"RadioButton3", {58, 360, 100, 20}}, {"SecondsLeft", {207, 22, 30, 20}},
            {"Banner2", {137, 425, 170, 27}},     {"Answer", {70, 463, 300, 32}},
        };
        for (const auto &c : controls)
            QTest::newRow(c.name) << QString::fromLatin1(c.name) << c.rect;
    }

    // Positions in the window's content area; every control has a name a
    // screen reader can say once a turn runs.
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        open("cat\n");
        QWidget *content = w->centralWidget();
        QCOMPARE(content->size(), QSize(440, 550));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w->windowTitle(), QStringLiteral("Tumblewick"));

        auto *control = w->findChild<QWidget *>(name);
        QVERIFY(control);
        const QRect inContent(control->mapTo(content, QPoint(0, 0)), control->size());
        QCOMPARE(inContent, rect);

        ui->startGameButton->click();
        enter(QStringLiteral("dog"));
        tick();
        if (control->isVisible()) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(name));
        }
    }

    // What a screen reader reads with Your Word: its name, and its
    // description.
    QString yourWordRead(QAccessible::Text what) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(ui->yourWord);
        return a ? a->text(what) : QString();
    }

    // A letter written with a combining accent is spelled out as one letter,
    // the way the pot shows it, never as a letter and a loose accent.
    void lettersAreSpelledWhole() {
        open("cafe\xcc\x81\n", "False\n30\n");
        ui->startGameButton->click();
        const QString letters = yourWordRead(QAccessible::Name).section(u'.', 0, 0);
        QCOMPARE(letters.split(QStringLiteral(", ")).size(), 4);
        QVERIFY(letters.split(QStringLiteral(", ")).contains(QStringLiteral("e\u0301")));
    }

    // A new turn's letters come with Your Word, where the focus goes: its
    // name starts with them, and its description holds the turn, the seconds
    // left and the total, kept current (a screen reader reads both when the
    // focus comes and when the player asks where they are). Only when the
    // focus is in Your Word already are the letters announced.
    void lettersComeWithYourWord() {
        open("zebra\n", "False\n30\n");
        TestUtil::ScreenReader reader;
        ui->startGameButton->click();
        QVERIFY(reader.spoken.isEmpty());
        const QString pot = ui->letterPot->text();
        QCOMPARE(yourWordRead(QAccessible::Name), spelled(pot) + QStringLiteral(". Your Word"));
        QCOMPARE(yourWordRead(QAccessible::Description),
                 QStringLiteral("Turn 1 of 5, 30 seconds left. Total 0 points."));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(ui->letterPot)->text(QAccessible::Description),
            spelled(pot));
        tick();
        enter(QStringLiteral("zebra"));
        QCOMPARE(yourWordRead(QAccessible::Name),
                 spelled(ui->letterPot->text()) + QStringLiteral(". Your Word"));
        QCOMPARE(yourWordRead(QAccessible::Description),
                 QStringLiteral("Turn 1 of 5, 29 seconds left. Total 15 points."));
        // Start Game with the focus in Your Word: no focus move reads the
        // letters, so they are announced.
        reader.spoken.clear();
        ui->yourWord->setFocus();
        m_program->app.game().startGame();
        QCOMPARE(reader.spoken, QStringList{spelled(ui->letterPot->text())});
        runOutTurn();
        QCOMPARE(yourWordRead(QAccessible::Name), QStringLiteral("Your Word"));
        QCOMPARE(yourWordRead(QAccessible::Description),
                 QStringLiteral("Turn 1 of 5. Total 0 points."));
    }

    // Every event of a turn is one short announcement that carries what the
    // player needs: each verdict (the same one twice in a row too), a right
    // word with its points, the total and the next letters, the last ten
    // seconds and the end of the turn with its word. The screen shows what
    // it always shows.
    void announcements_data() {
        QTest::addColumn<QString>("entry"); // "<pot>": the pot's own letters
        QTest::addColumn<QString>("banner");
        QTest::newRow("wrong length") << QStringLiteral("ze") << QStringLiteral("Nope!");
        QTest::newRow("missing letters")
            << QStringLiteral("zzzzz") << QStringLiteral("Missing Letters!");
        QTest::newRow("not my word") << QStringLiteral("<pot>") << QStringLiteral("Not my word!");
    }
    void announcements() {
        QFETCH(QString, entry);
        QFETCH(QString, banner);
        open("zebra\n", "False\n30\n");
        TestUtil::ScreenReader reader;
        ui->startGameButton->click();
        QVERIFY(reader.spoken.isEmpty());

        if (entry == QLatin1String("<pot>"))
            entry = ui->letterPot->text();
        enter(entry);
        enter(entry);
        QCOMPARE(reader.spoken, (QStringList{banner, banner}));
        QVERIFY(bannerShows(banner));
        enter(QStringLiteral("zebra"));
        QCOMPARE(reader.spoken.size(), 3);
        QCOMPARE(reader.spoken.last(), QStringLiteral("Right, 15 points, total 15. Next: ") +
                                           spelled(ui->letterPot->text()));
        QCOMPARE(w->focusWidget(), ui->yourWord);

        reader.spoken.clear();
        for (int i = 0; i < 19; ++i)
            tick();
        QCOMPARE(ui->secondsLeft->text(), QStringLiteral("11"));
        QVERIFY(reader.spoken.isEmpty());
        tick();
        QCOMPARE(reader.spoken, QStringList{QStringLiteral("10 seconds left.")});
        QCOMPARE(ui->secondsLeft->text(), QStringLiteral("10"));
        runOutTurn();
        QCOMPARE(reader.spoken, (QStringList{QStringLiteral("10 seconds left."),
                                             QStringLiteral("Time's up. The word was zebra.")}));
    }

    // A key pressed cuts a screen reader's speech short: while the player is
    // typing, the ten-second warning waits and comes with the word's verdict.
    void warningWaitsForTheVerdictWhileTyping() {
        open("zebra\n", "False\n30\n");
        TestUtil::ScreenReader reader;
        ui->startGameButton->click();
        for (int i = 0; i < 19; ++i)
            tick();
        QTest::keyClicks(ui->yourWord, QStringLiteral("zeb"));
        tick();
        QVERIFY(reader.spoken.isEmpty());
        QTest::keyClick(ui->yourWord, Qt::Key_Return);
        QCOMPARE(reader.spoken, QStringList{QStringLiteral("Nope! 10 seconds left.")});
    }

    // The end of the game: one announcement with the last word and the
    // total, on the main window; for a new high score, in the window that
    // asks for the name, once it has the focus, and the rank after filing.
    void endOfTheGame_data() {
        QTest::addColumn<bool>("highScore");
        QTest::newRow("no high score") << false;
        QTest::newRow("a new high score") << true;
    }
    void endOfTheGame() {
        QFETCH(bool, highScore);
        open("zebra\n", "False\n30\n",
             QByteArray("A\t100\nB\t50\n") + QByteArray("C\t0\n").repeated(8));
        TestUtil::ScreenReader reader;
        ui->startGameButton->click();
        if (highScore) {
            for (int i = 0; i < 4; ++i)
                enter(QStringLiteral("zebra"));
        }
        for (int turn = 1; turn < 5; ++turn) {
            runOutTurn();
            ui->startTurnButton->click();
        }
        reader.spoken.clear();
        runOutTurn();
        const QString warning = QStringLiteral("10 seconds left.");
        if (!highScore) {
            QCOMPARE(reader.spoken,
                     (QStringList{warning, QStringLiteral(
                                               "Game over. The word was zebra. Total 0 points.")}));
            return;
        }
        CongratulationsWindow *c = m_program->app.congratulationsWindow();
        QVERIFY(c);
        QTRY_VERIFY(c->isActiveWindow());
        QCOMPARE(reader.spoken,
                 (QStringList{warning, QStringLiteral("Game over. The word was zebra. Total 60 "
                                                      "points. A new high score!")}));
        reader.spoken.clear();
        TestUtil::controls(c).nameField->setText(QStringLiteral("ZED"));
        TestUtil::controls(c).enterButton->click();
        QTRY_COMPARE(reader.spoken,
                     QStringList{QStringLiteral("Your score is number 2 in the top ten.")});
    }

    // The hidden "The Word Was" label and everything else an assistive tool
    // can read hold the word only once its turn is over.
    void answerIsNotExposedDuringATurn() {
        open("zebra\n", "False\n30\n");
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
        const QString word = QStringLiteral("zebra");
        ui->startGameButton->click();
        QCOMPARE(exposing(window, word), QString());
        enter(word);
        QCOMPARE(exposing(window, word), QString());
        runOutTurn();
        QVERIFY(ui->answer->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(ui->answer)->text(QAccessible::Name), word);
        ui->startTurnButton->click();
        QCOMPARE(exposing(window, word), QString());
        runOutTurn();
        ui->endGameButton->click();
        QCOMPARE(exposing(window, word), QString());
    }

    // The Letter Pot reads as read-only only; Your Word as editable.
    void fieldStates() {
        open("zebra\n");
        ui->startGameButton->click();
        QAccessibleInterface *pot = QAccessible::queryAccessibleInterface(ui->letterPot);
        QVERIFY(pot->state().readOnly);
        QVERIFY(!pot->state().editable);
        QCOMPARE(pot->text(QAccessible::Name), QStringLiteral("Letter Pot"));
        QVERIFY(pot->textInterface());
        QCOMPARE(pot->textInterface()->text(0, 5), ui->letterPot->text());
        QAccessibleInterface *yours = QAccessible::queryAccessibleInterface(ui->yourWord);
        QVERIFY(yours->state().editable);
        QVERIFY(!yours->state().readOnly);
    }

    void coloursAndFonts() {
        open("cat\n");
        const QColor red(0xFF, 0x02, 0x14);
        for (QLabel *l : {ui->banner, ui->wordWasCaption, ui->answer})
            QCOMPARE(l->palette().color(QPalette::WindowText), red);
        QCOMPARE(ui->secondsLeft->palette().color(QPalette::WindowText), QColor(0x1A, 0x0A, 0xFF));
        QCOMPARE(ui->letterPot->font().family(), QStringLiteral("Helvetica Neue"));
        QCOMPARE(ui->letterPot->font().pixelSize(), 22);
        QCOMPARE(ui->turnNumberCaption->font().pixelSize(), 20);
        QVERIFY(ui->wordsCaption->font().bold());
        QVERIFY(ui->startGameButton->font().bold());
        QVERIFY(!ui->seconds90->font().bold());
        // Where the face is missing, a close one of the same kind is used.
        // (Qt may add the foundry: "Nimbus Sans [urw]".)
        const QString used =
            QFontInfo(ui->letterPot->font()).family().section(QStringLiteral(" ["), 0, 0);
        QVERIFY2(
            QStringList({"Helvetica Neue", "Nimbus Sans", "Liberation Sans", "Helvetica", "Arial"})
                .contains(used),
            qPrintable(used));
    }
};

QTEST_MAIN(TestGame)
#include "test_game.moc"
