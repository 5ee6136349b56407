#pragma once
#include "common/core/letterfolding.h"
#include "game/Random.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class Preferences;
class PackedLines;

// The one-second beat of a running turn. The game starts and stops it; each
// period it emits ticked(). Tests drive a game with a clock of their own
// that ticks when told, so no test waits for a real second.
class TurnClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starting a running clock restarts its period: the first tick always
    // comes a full second after the start.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

signals:
    void ticked();
};

// The real clock: a repeating QTimer of one second.
class TimerClock : public TurnClock {
    Q_OBJECT
public:
    explicit TimerClock(QObject *parent = nullptr);
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isRunning() const override { return m_timer.isActive(); }
    QTimer &timer() { return m_timer; }

private:
    QTimer m_timer;
};

// The two sounds of a game. Playing never blocks: play() starts a sound and
// finished() follows once it has played (before play() returns, for a sound
// that cannot play).
class GameSounds : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        TimeUp,       // the end of a turn
        NewHighScore, // a game that entered the top ten
    };
    using QObject::QObject;
    virtual void play(Kind kind) = 0;

signals:
    void finished();
};

// The built-in sounds, played through common/widgets/sound.
class BuiltInSounds : public GameSounds {
    Q_OBJECT
public:
    explicit BuiltInSounds(QObject *parent = nullptr);
    ~BuiltInSounds() override;
    void play(Kind kind) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// One game of five timed turns: the current word and its scramble, the
// counters, the turn and its countdown, and the verdict on each entry. It
// owns no widget; a view calls its operations and follows its signals.
//
// Each operation is allowed in some phases only (commandAllowed()); in the
// others it is refused and changes nothing, except that Start Game and End
// Game, which are never disabled, wait while the end of a turn plays out
// ("later"): the last of them asked for then acts once the turn is over, or
// the game is (so a total that entered the top ten is still told first).
//
//                 Idle  TurnRunning  NoWords  TurnEnding  BetweenTurns  GameOver
//   startGame      yes      yes        yes      later         yes         yes
//   startTurn       -        -          -         -           yes          -
//   enterWord       -       yes        yes        -            -           -
//   endGame        yes      yes        yes      later         yes         yes
//   tick            -       yes         -         -            -           -
//
// NoWords is where Start Game leaves a game when the dictionary has no word
// to draw: turn 1 with an empty pot (every entry is "Nope!") and no
// countdown, until Start Game is pressed again once there are words.
//
// The end of a turn is a sequence, never a wait: the countdown reaches 0
// ("Time's Up!" and the word shown), the end-of-turn sound plays while the
// phase is TurnEnding, and when it has finished the turn is over; after the
// fifth turn the top-ten test follows, the new-high-score sound when the
// total entered the table, and then the game is over. With the sound off,
// the steps follow one another at once.
class Game : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Idle,         // before the first game, or after End Game
        TurnRunning,  // words can be entered
        NoWords,      // Start Game found no word to draw: no countdown runs
        TurnEnding,   // the countdown has run out; the end-of-turn sounds play
        BetweenTurns, // a turn has ended and the next is waiting
        GameOver,     // the fifth turn has ended
    };

    enum class Command { StartGame, StartTurn, EnterWord, EndGame, Tick };
    static bool commandAllowed(Command command, Phase phase);

    enum class Verdict {
        Correct,
        WrongLength,    // "Nope!"
        MissingLetters, // "Missing Letters!"
        NotMyWord,      // "Not my word!"
        NoTurn,         // no turn is running: the entry is refused
    };

    static constexpr int TurnsPerGame = 5;

    // The checks on an entry, in order: the number of letters, each letter
    // taken from the pot (capitals match small letters, each pot letter
    // serves once), then the word itself, compared without regard to case.
    // An empty pot matches nothing, not even an empty entry. The entry, the
    // pot and the word are judged folded: with German folding "strasse"
    // is the word "straße" (a pot with ß holds ss).
    static Verdict checkEntry(const QString &entry, const QString &pot, const QString &word,
                              const LetterFolding &folding = LetterFolding());
    // The banner a verdict shows; empty for Correct and NoTurn.
    static QString bannerText(Verdict verdict);
    // Whether a game's total enters the top ten: it must be above 0 and beat
    // the tenth score (which is only looked at for such a total).
    static bool entersTopTen(qint32 total, const std::function<double()> &tenthScore);
    // A correct word scores 10 points plus one per letter of the word as
    // drawn ("straße" typed "strasse" scores 16).
    static qint32 pointsFor(const QString &word);

    // The letters a player may type otherwise in the language played
    // (LetterFolding::forLanguage); none unless set.
    void setLetterFolding(LetterFolding folding) { m_folding = std::move(folding); }

    // Where the words come from: the dictionary's rows as they are now, or
    // nullptr when there are none.
    using WordSource = std::function<const PackedLines *()>;
    // The tenth score of the High Scores table, as a number.
    using TenthScore = std::function<double()>;

    // The game owns neither the preferences nor the sounds given to it; it
    // takes ownership of the clock. Without sounds it plays built-in ones of
    // its own.
    Game(Preferences *preferences, WordSource words, TenthScore tenthScore,
         TurnClock *clock = nullptr, GameSounds *sounds = nullptr, QObject *parent = nullptr);
    ~Game() override;

    // Tests seed the generator to know the words drawn.
    void setRandom(std::unique_ptr<Random> random);
    TurnClock *clock() const { return m_clock; }

    Phase phase() const { return m_phase; }
    bool allows(Command command) const { return commandAllowed(command, m_phase); }
    const QString &word() const { return m_word; }         // as stored in its row
    const QString &scramble() const { return m_scramble; } // the Letter Pot
    qint32 wordsThisTurn() const { return m_wordsThisTurn; }
    qint32 pointsThisTurn() const { return m_pointsThisTurn; }
    qint32 totalPoints() const { return m_totalPoints; }
    int turn() const { return m_turn; } // 1 to 5; 0 before the first game
    int secondsLeft() const { return m_secondsLeft; }
    bool enteredTopTen() const { return m_enteredTopTen; }

public slots:
    // Starts turn 1. Returns false when refused, or when no word of the
    // dictionary can be drawn: then the game is in its NoWords phase, no
    // countdown runs, and dictionaryEmpty() has been emitted. While the end
    // of a turn plays out it returns true and starts the game once the end
    // has played out.
    bool startGame();
    // Starts the next turn; only between two turns of a running game.
    bool startTurn();
    Verdict enterWord(const QString &entry);
    // Abandons the game; while the end of a turn plays out, once it has.
    bool endGame();
    // One second of the countdown.
    void tick();

signals:
    void scrambleChanged(const QString &scramble);
    void countersChanged(qint32 wordsThisTurn, qint32 pointsThisTurn, qint32 totalPoints);
    void turnChanged(int turn);
    void secondsLeftChanged(int seconds);
    void countdownStarted(int seconds);
    // A message for the banner ("Nope!", "Time's Up!", "Game Over!"...).
    void message(const QString &text);
    // A correct word: its points, and the new total; the next word is drawn
    // by then.
    void wordScored(const QString &word, qint32 points, qint32 totalPoints);
    void phaseChanged(Game::Phase phase);
    void gameStarted();
    void turnStarted();
    // The countdown reached 0; the end-of-turn sound follows.
    void timeUp(const QString &word);
    // After the end-of-turn sound: the turn is over. After the fifth turn
    // the top-ten test and the end of the game follow.
    void turnOver();
    // The fifth turn is over and its total, above 0, is about to be tested
    // against the tenth score of the table.
    void topTenTestDue(qint32 total);
    // After the last turn (and its sounds).
    void gameOver(qint32 total, bool enteredTopTen);
    void gameEnded(); // by End Game
    // Start Game found no word to draw; the last thing Start Game does.
    void dictionaryEmpty();

private:
    void setPhase(Phase phase);
    void resetTurnCounters();
    bool drawWord();
    void startCountdown();
    void onSoundFinished();
    void afterTimeUpSound();
    void finishGame();
    // Whether `command` (Start Game or End Game) must wait for the end of
    // the turn; if so it is noted to act then.
    bool deferred(Command command);
    void runDeferred();

    Preferences *m_preferences;
    WordSource m_words;
    TenthScore m_tenthScore;
    TurnClock *m_clock;
    GameSounds *m_sounds;
    std::unique_ptr<Random> m_random;

    // The sound the end of a turn waits for, if any.
    enum class Waiting { Nothing, TimeUpSound, NewHighScoreSound };
    Waiting m_waiting = Waiting::Nothing;
    // Start Game or End Game, asked for while the end of a turn played out.
    std::optional<Command> m_deferred;
    LetterFolding m_folding;

    Phase m_phase = Phase::Idle;
    QString m_word;
    QString m_scramble;
    qint32 m_wordsThisTurn = 0;
    qint32 m_pointsThisTurn = 0;
    qint32 m_totalPoints = 0;
    int m_turn = 0;
    int m_secondsLeft = 0;
    bool m_enteredTopTen = false;
};
