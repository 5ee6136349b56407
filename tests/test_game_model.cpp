// The game on its own, with no window: a word list filled by the test, a
// clock that ticks when told and sounds that only write down that they
// played. Every turn, countdown and verdict is driven by hand.
#include "common/core/wordbound.h"
#include "dictionary/WordList.h"
#include "game/Game.h"
#include "game/Preferences.h"
#include "game/Scrambler.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Everything that happens, in order: the clock's starts and stops, the
// sounds, and the game's signals that tell a turn's story.
using Log = QStringList;

class FakeClock : public TurnClock {
    Q_OBJECT
public:
    explicit FakeClock(Log *log) : m_log(log) {}
    void start() override {
        m_log->append(QStringLiteral("clock start"));
        ++starts;
        m_running = true;
    }
    void stop() override {
        m_log->append(QStringLiteral("clock stop"));
        ++stops;
        m_running = false;
    }
    bool isRunning() const override { return m_running; }
    // One period of the clock.
    void beat() { emit ticked(); }

    int starts = 0;
    int stops = 0;

private:
    Log *m_log;
    bool m_running = false;
};

// Sounds that only write down that they played. A sound ends at once,
// unless the test holds it: then it plays until the test ends it.
class FakeSounds : public GameSounds {
    Q_OBJECT
public:
    explicit FakeSounds(Log *log) : m_log(log) {}
    void play(Kind kind) override {
        const QString name =
            kind == Kind::TimeUp ? QStringLiteral("timeUp") : QStringLiteral("newHighScore");
        played.append(name);
        m_log->append(QStringLiteral("sound ") + name);
        if (hold)
            playing = true;
        else
            emit finished();
    }
    // The held sound has played to its end.
    void end() {
        playing = false;
        emit finished();
    }

    QStringList played;
    bool hold = false;
    bool playing = false;

private:
    Log *m_log;
};

// A game with its preferences, words and tenth score, all in the test's hands.
struct Table {
    Log log;
    Preferences preferences;
    WordList words;
    bool haveWords = true; // false: the word source gives no list at all
    double tenth = 0;
    int tenthAsked = 0;
    FakeClock *clock = new FakeClock(&log); // owned by the game
    FakeSounds sounds{&log};
    QPointer<Game> game;

    explicit Table(const QStringList &list, bool soundOn = true, int seconds = 30) {
        for (const QString &w : list)
            words.append(w);
        preferences.setSoundOn(soundOn);
        preferences.setTurnSeconds(seconds);
        game = new Game(
            &preferences,
            [this]() -> const PackedLines * { return haveWords ? &words.packed() : nullptr; },
            [this] {
                ++tenthAsked;
                return tenth;
            },
            clock, &sounds);
        game->setRandom(std::make_unique<Random>(20240611u));
        QObject::connect(game, &Game::message, game,
                         [this](const QString &t) { log.append(QStringLiteral("message ") + t); });
        QObject::connect(game, &Game::timeUp, game,
                         [this](const QString &w) { log.append(QStringLiteral("timeUp ") + w); });
        QObject::connect(game, &Game::turnOver, game,
                         [this] { log.append(QStringLiteral("turnOver")); });
        QObject::connect(game, &Game::gameOver, game, [this](qint32 total, bool entered) {
            log.append(QStringLiteral("gameOver %1 %2").arg(total).arg(entered));
        });
    }
    ~Table() { delete game.data(); }

    // Beats the clock until the turn ends; returns the number of beats.
    int runOutTurn() {
        int beats = 0;
        while (game && clock->isRunning() && beats < 1000) {
            clock->beat();
            ++beats;
        }
        return beats;
    }

    // Starts a game, enters `correct` right words in turn 1, and plays on
    // until turn `turn` runs.
    void playToTurn(int turn, int correct) {
        QVERIFY(game->startGame());
        for (int i = 0; i < correct; ++i)
            QCOMPARE(game->enterWord(game->word()), Game::Verdict::Correct);
        for (int n = 1; n < turn; ++n) {
            runOutTurn();
            game->startTurn();
        }
    }

    // Plays the game to its end, entering `correct` right words in turn 1.
    void playWholeGame(int correct) {
        playToTurn(Game::TurnsPerGame, correct);
        runOutTurn();
    }
};

// The characters of a text, small letters, in sorted order: two pots hold
// the same letters when these agree.
QStringList letterSet(const QString &text) {
    QStringList chars = Scrambler::characters(text.toLower());
    std::sort(chars.begin(), chars.end());
    return chars;
}

} // namespace

Q_DECLARE_METATYPE(Game::Verdict)
Q_DECLARE_METATYPE(Game::Phase)

class TestGameModel : public QObject {
    Q_OBJECT

private slots:
    // --- entries and their verdicts -------------------------------------

    void entries_data() {
        QTest::addColumn<QString>("pot");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("banner"); // empty: the word scores
        QTest::addColumn<int>("points");

        QTest::newRow("cat") << "tca"
                             << "cat"
                             << "cat"
                             << "" << 13;
        QTest::newRow("act") << "tca"
                             << "cat"
                             << "act"
                             << "Not my word!" << 0;
        QTest::newRow("ca") << "tca"
                            << "cat"
                            << "ca"
                            << "Nope!" << 0;
        QTest::newRow("cab") << "tca"
                             << "cat"
                             << "cab"
                             << "Missing Letters!" << 0;
        QTest::newRow("empty") << "tca"
                               << "cat"
                               << ""
                               << "Nope!" << 0;
        QTest::newRow("trailing space") << "tca"
                                        << "cat"
                                        << "cat "
                                        << "Nope!" << 0;
        QTest::newRow("capitals") << "tca"
                                  << "cat"
                                  << "CAT"
                                  << "" << 13;
        QTest::newRow("added") << "dedad"
                               << "added"
                               << "added"
                               << "" << 15;
        QTest::newRow("addeed") << "dedad"
                                << "added"
                                << "addeed"
                                << "Nope!" << 0;
        QTest::newRow("addde") << "dedad"
                               << "added"
                               << "addde"
                               << "Not my word!" << 0;
        QTest::newRow("aaded") << "dedad"
                               << "added"
                               << "aaded"
                               << "Missing Letters!" << 0;
        // é written as e plus a combining accent is one letter.
        QTest::newRow("combining accent")
            << QStringLiteral("e\u0301fac") << QStringLiteral("cafe\u0301")
            << QStringLiteral("cafe\u0301") << "" << 14;
        QTest::newRow("accent split off")
            << QStringLiteral("e\u0301fac") << QStringLiteral("cafe\u0301")
            << QStringLiteral("cafe") << "Missing Letters!" << 0;
        // The precomposed é is another letter than e plus the accent.
        QTest::newRow("precomposed accent")
            << QStringLiteral("e\u0301fac") << QStringLiteral("cafe\u0301")
            << QStringLiteral("caf\u00e9") << "Missing Letters!" << 0;
        // An emoji with a skin tone is one letter; the bare emoji is not it.
        QTest::newRow("emoji with tone")
            << QStringLiteral("b\U0001F44D\U0001F3FDa") << QStringLiteral("a\U0001F44D\U0001F3FDb")
            << QStringLiteral("a\U0001F44D\U0001F3FDb") << "" << 13;
        QTest::newRow("emoji without tone")
            << QStringLiteral("b\U0001F44D\U0001F3FDa") << QStringLiteral("a\U0001F44D\U0001F3FDb")
            << QStringLiteral("a\U0001F44Db") << "Missing Letters!" << 0;
        // A word stored with a capital is found whatever the case entered.
        QTest::newRow("stored capital") << "taC"
                                        << "Cat"
                                        << "cat"
                                        << "" << 13;
        QTest::newRow("capital in pot") << "TcA"
                                        << "cat"
                                        << "Cat"
                                        << "" << 13;
        // Letters all from the pot, but one of them twice and one never.
        QTest::newRow("letter used twice") << "tca"
                                           << "cat"
                                           << "cca"
                                           << "Missing Letters!" << 0;
        QTest::newRow("longer") << "tca"
                                << "cat"
                                << "cats"
                                << "Nope!" << 0;
        // No word could be drawn: nothing matches the empty pot.
        QTest::newRow("empty pot, empty entry") << ""
                                                << "aa"
                                                << ""
                                                << "Nope!" << 0;
        QTest::newRow("empty pot, its word") << ""
                                             << "aa"
                                             << "aa"
                                             << "Nope!" << 0;
    }

    // The verdict itself, then the same entry in a running turn whose only
    // word is the row's: the pot then holds the row's letters, in some order.
    void entries() {
        QFETCH(QString, pot);
        QFETCH(QString, word);
        QFETCH(QString, entry);
        QFETCH(QString, banner);
        QFETCH(int, points);

        const Game::Verdict verdict = Game::checkEntry(entry, pot, word);
        QCOMPARE(verdict == Game::Verdict::Correct, banner.isEmpty());
        QCOMPARE(Game::bannerText(verdict), banner);

        Table t({word});
        // A word that cannot be scrambled cannot start a game either.
        QCOMPARE(t.game->startGame(), !pot.isEmpty());
        QCOMPARE(letterSet(t.game->scramble()), letterSet(pot));
        // A word that cannot be scrambled is not drawn at all.
        QCOMPARE(t.game->word(), pot.isEmpty() ? QString() : word);
        QCOMPARE(Game::checkEntry(entry, t.game->scramble(), t.game->word()), verdict);
        const QString scrambleBefore = t.game->scramble();
        QSignalSpy messages(t.game, &Game::message);
        QSignalSpy counters(t.game, &Game::countersChanged);
        QSignalSpy scrambles(t.game, &Game::scrambleChanged);

        QCOMPARE(t.game->enterWord(entry), verdict);

        QCOMPARE(t.game->totalPoints(), points);
        QCOMPARE(t.game->pointsThisTurn(), points);
        // A game with no word to draw waits for words.
        QCOMPARE(t.game->phase(), pot.isEmpty() ? Game::Phase::NoWords : Game::Phase::TurnRunning);
        if (banner.isEmpty()) {
            QCOMPARE(messages.count(), 0);
            QCOMPARE(t.game->wordsThisTurn(), 1);
            QCOMPARE(counters.count(), 1);
            QCOMPARE(counters.at(0), QVariantList({1, points, points}));
            // The next word of the dictionary, scrambled.
            QCOMPARE(scrambles.count(), 1);
            QCOMPARE(t.game->word(), word);
            QVERIFY(t.game->scramble() != word);
            QCOMPARE(scrambles.at(0).at(0).toString(), t.game->scramble());
        } else {
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.at(0).at(0).toString(), banner);
            QCOMPARE(t.game->wordsThisTurn(), 0);
            QCOMPARE(counters.count(), 0);
            QCOMPARE(scrambles.count(), 0);
            QCOMPARE(t.game->scramble(), scrambleBefore);
            QCOMPARE(t.game->word(), pot.isEmpty() ? QString() : word);
        }
    }

    void pointsFor_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("points");
        QTest::newRow("cat") << "cat" << 13;
        QTest::newRow("capitals") << "CAT" << 13;
        QTest::newRow("added") << "added" << 15;
        QTest::newRow("one letter") << "a" << 11;
        QTest::newRow("combining accent") << QStringLiteral("cafe\u0301") << 14;
        QTest::newRow("emoji with tone") << QStringLiteral("a\U0001F44D\U0001F3FDb") << 13;
        QTest::newRow("flag") << QStringLiteral("\U0001F1EB\U0001F1F7x") << 12;
    }

    // 10 points for the word and one for each letter the player sees.
    void pointsFor() {
        QFETCH(QString, word);
        QFETCH(int, points);
        QCOMPARE(Game::pointsFor(word), points);
    }

    // Entries outside a running turn are ignored: no verdict, no banner.
    void entryOutsideTurnIgnored() {
        Table t({QStringLiteral("cat")});
        QSignalSpy messages(t.game, &Game::message);
        QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::NoTurn);
        QCOMPARE(Game::bannerText(Game::Verdict::NoTurn), QString());

        t.game->startGame();
        t.runOutTurn();
        messages.clear();
        QCOMPARE(t.game->phase(), Game::Phase::BetweenTurns);
        QCOMPARE(t.game->enterWord(t.game->word()), Game::Verdict::NoTurn);
        QCOMPARE(t.game->enterWord(QString()), Game::Verdict::NoTurn);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(t.game->totalPoints(), 0);

        t.game->endGame();
        QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::NoTurn);
        QCOMPARE(messages.count(), 0);
    }

    // --- phases ------------------------------------------------------------

    // Five turns with two correct words each, then Game Over.
    void wholeGame() {
        Table t({QStringLiteral("cat")}, true, 30);
        QCOMPARE(t.game->phase(), Game::Phase::Idle);
        QCOMPARE(t.game->turn(), 0);
        QVERIFY(!t.clock->isRunning());
        QSignalSpy started(t.game, &Game::gameStarted);
        QSignalSpy turns(t.game, &Game::turnStarted);
        QSignalSpy turnNumbers(t.game, &Game::turnChanged);
        QSignalSpy overs(t.game, &Game::gameOver);

        QVERIFY(t.game->startGame());
        QCOMPARE(started.count(), 1);
        QCOMPARE(turns.count(), 0); // the first turn comes with the game
        for (int turn = 1; turn <= Game::TurnsPerGame; ++turn) {
            QCOMPARE(t.game->phase(), Game::Phase::TurnRunning);
            QCOMPARE(t.game->turn(), turn);
            QCOMPARE(turnNumbers.last().at(0).toInt(), turn);
            QCOMPARE(t.game->secondsLeft(), 30);
            QVERIFY(t.clock->isRunning());
            QCOMPARE(t.game->word(), QStringLiteral("cat"));
            QVERIFY(t.game->scramble() != QStringLiteral("cat"));
            QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::Correct);
            QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::Correct);
            QCOMPARE(t.game->wordsThisTurn(), 2);
            QCOMPARE(t.game->pointsThisTurn(), 26);
            QCOMPARE(t.game->totalPoints(), 26 * turn);

            t.log.clear();
            QCOMPARE(t.runOutTurn(), 30);
            QVERIFY(!t.clock->isRunning());
            QCOMPARE(t.game->secondsLeft(), 0);
            if (turn < Game::TurnsPerGame) {
                QCOMPARE(t.game->phase(), Game::Phase::BetweenTurns);
                QCOMPARE(t.log, Log({"clock stop", "message Time's Up!", "timeUp cat",
                                     "sound timeUp", "turnOver"}));
                QCOMPARE(overs.count(), 0);
                t.game->startTurn();
                QCOMPARE(turns.count(), turn);
                QCOMPARE(t.game->wordsThisTurn(), 0);
                QCOMPARE(t.game->pointsThisTurn(), 0);
                QCOMPARE(t.game->totalPoints(), 26 * turn);
            }
        }
        QCOMPARE(t.game->phase(), Game::Phase::GameOver);
        QCOMPARE(t.log,
                 Log({"clock stop", "message Time's Up!", "timeUp cat", "sound timeUp", "turnOver",
                      "sound newHighScore", "gameOver 130 1", "message Game Over!"}));
        QCOMPARE(t.game->totalPoints(), 130);
        QVERIFY(t.game->enteredTopTen());
        QCOMPARE(overs.count(), 1);
        QCOMPARE(t.sounds.played,
                 QStringList({"timeUp", "timeUp", "timeUp", "timeUp", "timeUp", "newHighScore"}));
        QCOMPARE(t.clock->starts, 5);

        // After the game, the clock's beats and entries change nothing.
        t.clock->beat();
        t.game->tick();
        QCOMPARE(t.game->phase(), Game::Phase::GameOver);
        QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::NoTurn);
        QCOMPARE(overs.count(), 1);

        // A new game starts from nothing.
        QVERIFY(t.game->startGame());
        QCOMPARE(t.game->turn(), 1);
        QCOMPARE(t.game->totalPoints(), 0);
        QVERIFY(!t.game->enteredTopTen());
        QCOMPARE(t.game->phase(), Game::Phase::TurnRunning);
    }

    void endGame_data() {
        QTest::addColumn<bool>("midTurn");
        QTest::newRow("mid-turn") << true;
        QTest::newRow("between turns") << false;
    }

    // End Game clears the counters, the pot and the word and stops the
    // clock; the turn number stays, and nothing is filed or played.
    void endGame() {
        QFETCH(bool, midTurn);
        Table t({QStringLiteral("cat")}, true, 30);
        t.game->startGame();
        QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::Correct);
        t.clock->beat();
        if (!midTurn)
            t.runOutTurn();
        t.sounds.played.clear();
        const int stopsBefore = t.clock->stops;
        QSignalSpy counters(t.game, &Game::countersChanged);
        QSignalSpy scrambles(t.game, &Game::scrambleChanged);
        QSignalSpy ended(t.game, &Game::gameEnded);

        t.game->endGame();

        QCOMPARE(t.game->phase(), Game::Phase::Idle);
        QCOMPARE(t.game->wordsThisTurn(), 0);
        QCOMPARE(t.game->pointsThisTurn(), 0);
        QCOMPARE(t.game->totalPoints(), 0);
        QCOMPARE(t.game->scramble(), QString());
        QCOMPARE(t.game->word(), QString());
        QCOMPARE(counters.count(), 1);
        QCOMPARE(counters.at(0), QVariantList({0, 0, 0}));
        QCOMPARE(scrambles.count(), 1);
        QCOMPARE(scrambles.at(0).at(0).toString(), QString());
        QCOMPARE(ended.count(), 1);
        QVERIFY(!t.clock->isRunning());
        QCOMPARE(t.clock->stops, stopsBefore + 1);
        QCOMPARE(t.game->turn(), 1);
        QVERIFY(!t.game->enteredTopTen());
        QVERIFY(t.sounds.played.isEmpty());

        // A stray beat after End Game does not end a turn.
        const int left = t.game->secondsLeft();
        t.game->tick();
        QCOMPARE(t.game->secondsLeft(), left);
        QVERIFY(t.sounds.played.isEmpty());

        // The game is over: Start Turn does not resume it.
        QVERIFY(!t.game->startTurn());
        QCOMPARE(t.game->phase(), Game::Phase::Idle);
        QCOMPARE(t.game->turn(), 1);
        QVERIFY(!t.clock->isRunning());
    }

    // Start Game in a running turn abandons it: turn 1, total 0, and the
    // countdown starts over from the full length.
    void startGameMidTurn() {
        Table t({QStringLiteral("cat")}, false, 90);
        t.game->startGame();
        t.runOutTurn();
        t.game->startTurn();
        QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::Correct);
        for (int i = 0; i < 10; ++i)
            t.clock->beat();
        QCOMPARE(t.game->totalPoints(), 13);
        QCOMPARE(t.game->turn(), 2);
        QCOMPARE(t.game->secondsLeft(), 80);
        const int startsBefore = t.clock->starts;
        QSignalSpy countdowns(t.game, &Game::countdownStarted);

        QVERIFY(t.game->startGame());

        QCOMPARE(t.game->phase(), Game::Phase::TurnRunning);
        QCOMPARE(t.game->turn(), 1);
        QCOMPARE(t.game->totalPoints(), 0);
        QCOMPARE(t.game->wordsThisTurn(), 0);
        QCOMPARE(t.game->secondsLeft(), 90);
        QCOMPARE(countdowns.count(), 1);
        QCOMPARE(countdowns.at(0).at(0).toInt(), 90);
        // The running clock is started again, which restarts its period.
        QCOMPARE(t.clock->starts, startsBefore + 1);
        QVERIFY(t.clock->isRunning());
        QVERIFY(!t.game->scramble().isEmpty());
        QCOMPARE(t.runOutTurn(), 90);
        QCOMPARE(t.game->phase(), Game::Phase::BetweenTurns);
    }

    // Start Game between turns starts a new game at turn 1.
    void startGameBetweenTurns() {
        Table t({QStringLiteral("cat")}, false, 30);
        t.game->startGame();
        QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::Correct);
        t.runOutTurn();
        QVERIFY(t.game->startGame());
        QCOMPARE(t.game->phase(), Game::Phase::TurnRunning);
        QCOMPARE(t.game->turn(), 1);
        QCOMPARE(t.game->totalPoints(), 0);
        QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::Correct);
        QCOMPARE(t.game->totalPoints(), 13);
        QCOMPARE(t.game->turn(), 1);
    }

    void emptyDictionary_data() {
        QTest::addColumn<bool>("noList");
        QTest::addColumn<bool>("midTurn");
        QTest::newRow("empty list") << false << false;
        QTest::newRow("no list") << true << false;
        QTest::newRow("emptied mid-turn") << false << true;
    }

    // No word to draw: dictionaryEmpty, no countdown; the game waits in
    // NoWords, turn 1 with an empty pot, against which nothing scores.
    void emptyDictionary() {
        QFETCH(bool, noList);
        QFETCH(bool, midTurn);
        Table t(midTurn ? QStringList{QStringLiteral("cat")} : QStringList(), true, 30);
        if (midTurn) {
            QVERIFY(t.game->startGame());
            t.clock->beat();
            t.words.clear();
        }
        t.haveWords = !noList;
        QSignalSpy empty(t.game, &Game::dictionaryEmpty);
        QSignalSpy countdowns(t.game, &Game::countdownStarted);
        QSignalSpy started(t.game, &Game::gameStarted);
        const int startsBefore = t.clock->starts;

        QVERIFY(!t.game->startGame());

        QCOMPARE(empty.count(), 1);
        QCOMPARE(started.count(), 1);
        QCOMPARE(countdowns.count(), 0);
        QCOMPARE(t.clock->starts, startsBefore);
        QVERIFY(!t.clock->isRunning());
        QCOMPARE(t.game->turn(), 1);
        QCOMPARE(t.game->totalPoints(), 0);
        QCOMPARE(t.game->scramble(), QString());
        QCOMPARE(t.game->phase(), Game::Phase::NoWords);
        QCOMPARE(t.game->enterWord(QString()), Game::Verdict::WrongLength);
        QCOMPARE(t.game->totalPoints(), 0);
        QCOMPARE(t.game->wordsThisTurn(), 0);

        // With a word added, Start Game starts properly.
        t.haveWords = true;
        t.words.append(QStringLiteral("cat"));
        QVERIFY(t.game->startGame());
        QCOMPARE(empty.count(), 1);
        QVERIFY(t.clock->isRunning());
        QCOMPARE(t.game->secondsLeft(), 30);
    }

    // The list emptied during a turn: the right word still scores, then the
    // pot stays empty; the turn still ends and the next starts without a word.
    void dictionaryEmptiedDuringTurn() {
        Table t({QStringLiteral("cat")}, false, 30);
        t.game->startGame();
        t.words.clear();
        QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::Correct);
        QCOMPARE(t.game->totalPoints(), 13);
        QCOMPARE(t.game->scramble(), QString());
        QCOMPARE(t.game->word(), QString());
        QCOMPARE(t.game->enterWord(QString()), Game::Verdict::WrongLength);
        QCOMPARE(t.game->totalPoints(), 13);
        QCOMPARE(t.runOutTurn(), 30);
        t.game->startTurn();
        QCOMPARE(t.game->scramble(), QString());
        QCOMPARE(t.game->turn(), 2);
        QVERIFY(t.clock->isRunning());
    }

    // Rows exist but none can be drawn (none scrambles, or every one is
    // longer than the longest word played): as for an empty dictionary.
    void noDrawableWord_data() {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("none scrambles") << QStringList{QStringLiteral("aa"), QStringLiteral("b")};
        QTest::newRow("wide letters over the bound")
            << QStringList{QString(WordBound::MaxLength + 1, QChar(0xe9))};
    }
    void noDrawableWord() {
        QFETCH(QStringList, words);
        Table t(words, false, 30);
        QSignalSpy empty(t.game, &Game::dictionaryEmpty);
        QVERIFY(!t.game->startGame());
        QCOMPARE(empty.count(), 1);
        QCOMPARE(t.game->scramble(), QString());
        QVERIFY(!t.clock->isRunning());
        QCOMPARE(t.game->enterWord(QString()), Game::Verdict::WrongLength);
        QCOMPARE(t.game->enterWord(QStringLiteral("aa")), Game::Verdict::WrongLength);
        QCOMPARE(t.game->totalPoints(), 0);
    }

    // --- the countdown -------------------------------------------------------

    void countdown_data() {
        QTest::addColumn<int>("chosen"); // 0: no length chosen
        QTest::addColumn<int>("seconds");
        QTest::newRow("90") << 90 << 90;
        QTest::newRow("60") << 60 << 60;
        QTest::newRow("30") << 30 << 30;
        QTest::newRow("none chosen") << 0 << 60;
    }

    // One second per beat, from the chosen length down to 0; the last beat
    // stops the clock and ends the turn. With no length chosen a turn lasts
    // 60 seconds and 60 becomes the choice.
    void countdown() {
        QFETCH(int, chosen);
        QFETCH(int, seconds);
        Table t({QStringLiteral("cat")}, false, chosen);
        QCOMPARE(t.preferences.turnSeconds(), chosen);
        QSignalSpy lengths(&t.preferences, &Preferences::turnSecondsChanged);
        QSignalSpy countdowns(t.game, &Game::countdownStarted);
        QSignalSpy left(t.game, &Game::secondsLeftChanged);
        QSignalSpy timeUps(t.game, &Game::timeUp);

        t.game->startGame();
        QCOMPARE(t.preferences.turnSeconds(), seconds);
        QCOMPARE(lengths.count(), chosen ? 0 : 1);
        if (!chosen)
            QCOMPARE(lengths.at(0).at(0).toInt(), 60);
        QCOMPARE(countdowns.count(), 1);
        QCOMPARE(countdowns.at(0).at(0).toInt(), seconds);
        QCOMPARE(t.game->secondsLeft(), seconds);
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.at(0).at(0).toInt(), seconds);
        QCOMPARE(t.clock->starts, 1);

        for (int remaining = seconds - 1; remaining >= 1; --remaining) {
            t.clock->beat();
            QCOMPARE(t.game->secondsLeft(), remaining);
            QCOMPARE(left.last().at(0).toInt(), remaining);
            QVERIFY(t.clock->isRunning());
            QCOMPARE(t.game->phase(), Game::Phase::TurnRunning);
        }
        QCOMPARE(timeUps.count(), 0);
        t.clock->beat(); // the last beat ends the turn
        QCOMPARE(t.game->secondsLeft(), 0);
        QCOMPARE(left.last().at(0).toInt(), 0);
        QCOMPARE(left.count(), seconds + 1);
        QVERIFY(!t.clock->isRunning());
        QCOMPARE(t.clock->stops, 1);
        QCOMPARE(timeUps.count(), 1);
        QCOMPARE(timeUps.at(0).at(0).toString(), QStringLiteral("cat"));
        QCOMPARE(t.game->phase(), Game::Phase::BetweenTurns);

        // No further beat goes below 0.
        t.game->tick();
        QCOMPARE(t.game->secondsLeft(), 0);
        QCOMPARE(timeUps.count(), 1);

        // The next turn counts from the same length.
        t.game->startTurn();
        QCOMPARE(t.game->secondsLeft(), seconds);
        QCOMPARE(t.runOutTurn(), seconds);
    }

    // A length chosen between turns applies from the next turn.
    void lengthChangedBetweenTurns() {
        Table t({QStringLiteral("cat")}, false, 30);
        t.game->startGame();
        QCOMPARE(t.runOutTurn(), 30);
        t.preferences.setTurnSeconds(90);
        t.game->startTurn();
        QCOMPARE(t.game->secondsLeft(), 90);
        QCOMPARE(t.runOutTurn(), 90);
    }

    // --- the top ten and the sounds -----------------------------------------

    void topTen_data() {
        QTest::addColumn<int>("correctWords"); // "cat", 13 points each
        QTest::addColumn<double>("tenth");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("entered");

        QTest::newRow("nothing scored, tenth 0") << 0 << 0.0 << true << false;
        QTest::newRow("nothing scored, tenth below 0") << 0 << -5.0 << true << false;
        QTest::newRow("equal to the tenth") << 1 << 13.0 << true << false;
        QTest::newRow("one more than the tenth") << 1 << 12.0 << true << true;
        QTest::newRow("half a point more") << 1 << 12.5 << true << true;
        QTest::newRow("below the tenth") << 2 << 100.0 << true << false;
        QTest::newRow("sound off, entered") << 1 << 12.0 << false << true;
        QTest::newRow("sound off, not entered") << 1 << 13.0 << false << false;
    }

    // At the end of the fifth turn the total enters the top ten when it is
    // above 0 and above the tenth score. The end-of-turn sound plays after
    // every turn, the high-score sound only for a game that entered; none
    // plays with the sound off.
    void topTen() {
        QFETCH(int, correctWords);
        QFETCH(double, tenth);
        QFETCH(bool, soundOn);
        QFETCH(bool, entered);
        Table t({QStringLiteral("cat")}, soundOn, 30);
        t.tenth = tenth;
        QSignalSpy overs(t.game, &Game::gameOver);

        t.playWholeGame(correctWords);

        QCOMPARE(t.game->phase(), Game::Phase::GameOver);
        QCOMPARE(t.game->totalPoints(), 13 * correctWords);
        QCOMPARE(t.game->enteredTopTen(), entered);
        QCOMPARE(overs.count(), 1);
        QCOMPARE(overs.at(0), QVariantList({13 * correctWords, entered}));
        QStringList expected;
        if (soundOn) {
            expected = QStringList(Game::TurnsPerGame, QStringLiteral("timeUp"));
            if (entered)
                expected << QStringLiteral("newHighScore");
        }
        QCOMPARE(t.sounds.played, expected);
    }

    // The tenth score is read when the game ends, not when it starts.
    void tenthScoreReadAtGameEnd() {
        Table t({QStringLiteral("cat")}, true, 30);
        t.tenth = 0;
        t.playToTurn(Game::TurnsPerGame, 1);
        t.tenth = 50;
        t.runOutTurn();
        QVERIFY(t.tenthAsked > 0);
        QVERIFY(!t.game->enteredTopTen());
        QCOMPARE(t.sounds.played, QStringList(Game::TurnsPerGame, QStringLiteral("timeUp")));
    }

    // Sound switched on or off during a game counts from the next sound.
    void soundFollowsThePreference() {
        Table t({QStringLiteral("cat")}, false, 30);
        t.game->startGame();
        t.runOutTurn();
        QVERIFY(t.sounds.played.isEmpty());
        t.preferences.setSoundOn(true);
        t.game->startTurn();
        t.runOutTurn();
        QCOMPARE(t.sounds.played, QStringList{QStringLiteral("timeUp")});
    }

    void deletedDuringSound_data() {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("turn");
        QTest::newRow("end of turn 1") << "timeUp" << 1;
        QTest::newRow("end of the last turn") << "timeUp" << 5;
        QTest::newRow("new high score") << "newHighScore" << 5;
    }

    // The program may close while a sound plays: the game goes at once, and
    // the end of the sound finds nothing of it.
    void deletedDuringSound() {
        QFETCH(QString, sound);
        QFETCH(int, turn);
        Table t({QStringLiteral("cat")}, true, 30);
        t.playToTurn(turn, 1);
        t.sounds.hold = true;
        t.log.clear();
        t.runOutTurn();
        if (sound == QLatin1String("newHighScore"))
            t.sounds.end();
        QVERIFY(t.sounds.playing);
        QCOMPARE(t.log.last(), QStringLiteral("sound ") + sound);

        delete t.game.data();
        t.log.clear();
        t.sounds.end();
        QVERIFY(t.game.isNull());
        QVERIFY(t.log.isEmpty());
    }

    // The end of a turn is a sequence driven by the sounds' ends: while a
    // sound plays the turn is ending, and the game refuses every command but
    // Start Game and End Game, which wait (deferredStartOrEndGame).
    void endOfTurnWaitsForItsSounds_data() {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<int>("turn");
        QTest::newRow("turn 1, sound on") << true << 1;
        QTest::newRow("turn 5, sound on") << true << 5;
        QTest::newRow("turn 1, sound off") << false << 1;
        QTest::newRow("turn 5, sound off") << false << 5;
    }
    void endOfTurnWaitsForItsSounds() {
        QFETCH(bool, soundOn);
        QFETCH(int, turn);
        Table t({QStringLiteral("cat")}, soundOn, 30);
        t.tenth = 5;
        t.playToTurn(turn, 1);
        t.sounds.hold = true;
        t.log.clear();
        t.runOutTurn();
        const bool last = turn == Game::TurnsPerGame;
        if (!soundOn) {
            // Without sound the steps follow one another at once.
            QCOMPARE(t.game->phase(), last ? Game::Phase::GameOver : Game::Phase::BetweenTurns);
            return;
        }
        QCOMPARE(t.game->phase(), Game::Phase::TurnEnding);
        QCOMPARE(t.log,
                 (QStringList{"clock stop", "message Time's Up!", "timeUp cat", "sound timeUp"}));
        QVERIFY(!t.game->startTurn());
        QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::NoTurn);
        QCOMPARE(t.game->phase(), Game::Phase::TurnEnding);

        t.sounds.end();
        if (!last) {
            QCOMPARE(t.game->phase(), Game::Phase::BetweenTurns);
            QCOMPARE(t.log.last(), QStringLiteral("turnOver"));
            return;
        }
        // The last turn: the top-ten test, then the new-high-score sound.
        QCOMPARE(t.log.last(), QStringLiteral("sound newHighScore"));
        QCOMPARE(t.game->phase(), Game::Phase::TurnEnding);
        t.sounds.end();
        QCOMPARE(t.game->phase(), Game::Phase::GameOver);
        QCOMPARE(t.log.mid(t.log.size() - 2), (QStringList{"gameOver 13 1", "message Game Over!"}));
    }

    // Start Game and End Game while the end of a turn plays out: nothing
    // changes until the end has played out (after the new-high-score sound
    // of the last turn, so the total is told first); then the last of them
    // acts, once.
    void deferredStartOrEndGame_data() {
        QTest::addColumn<int>("turn");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<Game::Phase>("phaseAfter");
        const QStringList start{QStringLiteral("startGame")};
        const QStringList end{QStringLiteral("endGame")};
        const QStringList endThenStart{QStringLiteral("endGame"), QStringLiteral("startGame")};
        const QStringList startThenEnd{QStringLiteral("startGame"), QStringLiteral("endGame")};
        for (int turn : {1, Game::TurnsPerGame}) {
            QTest::addRow("turn %d, Start Game", turn) << turn << start << Game::Phase::TurnRunning;
            QTest::addRow("turn %d, End Game", turn) << turn << end << Game::Phase::Idle;
            QTest::addRow("turn %d, End Game then Start Game", turn)
                << turn << endThenStart << Game::Phase::TurnRunning;
            QTest::addRow("turn %d, Start Game then End Game", turn)
                << turn << startThenEnd << Game::Phase::Idle;
        }
    }
    void deferredStartOrEndGame() {
        QFETCH(int, turn);
        QFETCH(QStringList, commands);
        QFETCH(Game::Phase, phaseAfter);
        Table t({QStringLiteral("cat")}, true, 30);
        t.tenth = 5;
        t.playToTurn(turn, 1);
        QObject::connect(t.game, &Game::gameStarted, t.game,
                         [&t] { t.log.append(QStringLiteral("gameStarted")); });
        QObject::connect(t.game, &Game::gameEnded, t.game,
                         [&t] { t.log.append(QStringLiteral("gameEnded")); });
        t.sounds.hold = true;
        t.runOutTurn();
        t.log.clear();
        for (const QString &command : commands) {
            QVERIFY(command == QLatin1String("startGame") ? t.game->startGame()
                                                          : t.game->endGame());
        }
        QCOMPARE(t.game->phase(), Game::Phase::TurnEnding);
        QCOMPARE(t.game->turn(), turn);
        QVERIFY(t.log.isEmpty());

        t.sounds.end();
        const bool last = turn == Game::TurnsPerGame;
        if (last) {
            QCOMPARE(t.game->phase(), Game::Phase::TurnEnding); // the new high score plays
            t.sounds.end();
        }
        const QString acted = commands.last() == QLatin1String("startGame")
                                  ? QStringLiteral("gameStarted")
                                  : QStringLiteral("gameEnded");
        const QStringList expected = last
                                         ? QStringList{"turnOver", "sound newHighScore",
                                                       "gameOver 13 1", "message Game Over!", acted}
                                         : QStringList{"turnOver", acted};
        QStringList story = t.log;
        story.removeIf([](const QString &e) { return e.startsWith(QLatin1String("clock ")); });
        QCOMPARE(story.mid(0, expected.size()), expected);
        QCOMPARE(story.count(acted), 1);
        QCOMPARE(t.game->phase(), phaseAfter);
        QCOMPARE(t.game->turn(), phaseAfter == Game::Phase::TurnRunning ? 1 : turn);
        // Nothing is left to act later.
        t.sounds.hold = false;
        t.log.clear();
        if (phaseAfter == Game::Phase::TurnRunning) {
            t.runOutTurn();
            QCOMPARE(t.game->phase(), Game::Phase::BetweenTurns);
            QCOMPARE(t.log.count(QStringLiteral("gameStarted")), 0);
        }
    }

    // What each phase allows: every command in every phase, allowed or
    // refused, and a refused command changes nothing (Start Game and End
    // Game while a turn ends are taken, to act later: deferredStartOrEndGame).
    void commandTable_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("allowed");
        using P = Game::Phase;
        using C = Game::Command;
        const struct {
            P phase;
            const char *name;
            bool startGame, startTurn, enterWord, endGame, tick;
        } table[] = {
            {P::Idle, "idle", true, false, false, true, false},
            {P::TurnRunning, "turn running", true, false, true, true, true},
            {P::NoWords, "no words", true, false, true, true, false},
            {P::TurnEnding, "turn ending", false, false, false, false, false},
            {P::BetweenTurns, "between turns", true, true, false, true, false},
            {P::GameOver, "game over", true, false, false, true, false},
        };
        for (const auto &row : table) {
            const std::pair<C, bool> cells[] = {{C::StartGame, row.startGame},
                                                {C::StartTurn, row.startTurn},
                                                {C::EnterWord, row.enterWord},
                                                {C::EndGame, row.endGame},
                                                {C::Tick, row.tick}};
            const char *names[] = {"startGame", "startTurn", "enterWord", "endGame", "tick"};
            for (int i = 0; i < 5; ++i)
                QTest::addRow("%s, %s", row.name, names[i])
                    << int(row.phase) << int(cells[i].first) << cells[i].second;
        }
    }
    void commandTable() {
        QFETCH(int, phase);
        QFETCH(int, command);
        QFETCH(bool, allowed);
        QCOMPARE(Game::commandAllowed(Game::Command(command), Game::Phase(phase)), allowed);

        // The game itself in that phase: a refused command leaves it as it was.
        Table t({QStringLiteral("cat")}, true, 30);
        t.sounds.hold = true;
        switch (Game::Phase(phase)) {
        case Game::Phase::Idle:
            break;
        case Game::Phase::TurnRunning:
            t.game->startGame();
            break;
        case Game::Phase::NoWords:
            t.words.clear();
            t.game->startGame();
            break;
        case Game::Phase::TurnEnding:
            t.game->startGame();
            t.runOutTurn();
            break;
        case Game::Phase::BetweenTurns:
            t.game->startGame();
            t.runOutTurn();
            t.sounds.end();
            break;
        case Game::Phase::GameOver:
            t.sounds.hold = false;
            t.playWholeGame(0);
            break;
        }
        QCOMPARE(int(t.game->phase()), phase);
        if (allowed)
            return;
        const int turn = t.game->turn();
        const int seconds = t.game->secondsLeft();
        const QString pot = t.game->scramble();
        t.log.clear();
        switch (Game::Command(command)) {
        case Game::Command::StartGame:
            QCOMPARE(t.game->startGame(), Game::Phase(phase) == Game::Phase::TurnEnding);
            break;
        case Game::Command::StartTurn:
            QVERIFY(!t.game->startTurn());
            break;
        case Game::Command::EnterWord:
            QCOMPARE(t.game->enterWord(QStringLiteral("cat")), Game::Verdict::NoTurn);
            break;
        case Game::Command::EndGame:
            QCOMPARE(t.game->endGame(), Game::Phase(phase) == Game::Phase::TurnEnding);
            break;
        case Game::Command::Tick:
            t.game->tick();
            break;
        }
        QCOMPARE(int(t.game->phase()), phase);
        QCOMPARE(t.game->turn(), turn);
        QCOMPARE(t.game->secondsLeft(), seconds);
        QCOMPARE(t.game->scramble(), pot);
        QVERIFY2(t.log.isEmpty(), qPrintable(t.log.join(u',')));
    }

    // After Game Over, Start Turn is refused: it used to start a sixth turn
    // that never ended the game.
    void noSixthTurn() {
        Table t({QStringLiteral("cat")}, false, 30);
        t.playWholeGame(1);
        QCOMPARE(t.game->phase(), Game::Phase::GameOver);
        QVERIFY(!t.game->startTurn());
        QCOMPARE(t.game->turn(), Game::TurnsPerGame);
        QVERIFY(!t.clock->isRunning());
    }
};

QTEST_GUILESS_MAIN(TestGameModel)
#include "test_game_model.moc"
