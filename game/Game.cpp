#include "game/Game.h"

#include "common/widgets/sound.h"
#include "dictionary/WordList.h"
#include "game/Preferences.h"
#include "game/Scrambler.h"

TimerClock::TimerClock(QObject *parent) : TurnClock(parent) {
    m_timer.setInterval(1000);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &TurnClock::ticked);
}

struct BuiltInSounds::Impl {
    Sound microwave{QStringLiteral("Microwave")};
    Sound ok3{QStringLiteral("OK3")};
};

BuiltInSounds::BuiltInSounds() : d(std::make_unique<Impl>()) {}
BuiltInSounds::~BuiltInSounds() = default;
void BuiltInSounds::timeUp() {
    d->microwave.playToEnd();
}
void BuiltInSounds::newHighScore() {
    d->ok3.playToEnd();
}

Game::Game(Preferences *preferences, WordSource words, TenthScore tenthScore, TurnClock *clock,
           GameSounds *sounds, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_words(std::move(words)),
      m_tenthScore(std::move(tenthScore)), m_clock(clock ? clock : new TimerClock),
      m_random(std::make_unique<Random>()) {
    m_clock->setParent(this);
    if (sounds)
        setSounds(sounds);
    else
        m_sounds = std::make_shared<BuiltInSounds>();
    connect(m_clock, &TurnClock::ticked, this, &Game::tick);
}

Game::~Game() = default;

void Game::setSounds(GameSounds *sounds) {
    m_sounds = std::shared_ptr<GameSounds>(sounds, [](GameSounds *) {});
}

void Game::setRandom(std::unique_ptr<Random> random) {
    m_random = std::move(random);
}

// Finds a letter in what is left of the pot; capitals and small letters
// count as the same letter.
static qsizetype findLetter(const QStringList &pot, const QString &letter) {
    for (qsizetype k = 0; k < pot.size(); ++k)
        if (pot[k].compare(letter, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

Game::Verdict Game::checkEntry(const QString &entry, const QString &potText, const QString &word) {
    const QStringList letters = Scrambler::characters(entry);
    QStringList pot = Scrambler::characters(potText);
    if (pot.isEmpty() || letters.size() != pot.size())
        return Verdict::WrongLength;
    for (const QString &c : letters) {
        const qsizetype k = findLetter(pot, c);
        if (k < 0)
            return Verdict::MissingLetters;
        pot.removeAt(k);
    }
    if (entry.compare(word, Qt::CaseInsensitive) != 0)
        return Verdict::NotMyWord;
    return Verdict::Correct;
}

QString Game::bannerText(Verdict verdict) {
    switch (verdict) {
    case Verdict::WrongLength:
        return QStringLiteral("Nope!");
    case Verdict::MissingLetters:
        return QStringLiteral("Missing Letters!");
    case Verdict::NotMyWord:
        return QStringLiteral("Not my word!");
    case Verdict::Correct:
    case Verdict::NoTurn:
        break;
    }
    return QString();
}

qint32 Game::pointsFor(const QString &word) {
    return 10 + qint32(Scrambler::length(word));
}

void Game::resetTurnCounters() {
    m_wordsThisTurn = 0;
    m_pointsThisTurn = 0;
    m_enteredTopTen = false;
    m_word.clear();
    m_scramble.clear();
    emit scrambleChanged(m_scramble);
    emit countersChanged(m_wordsThisTurn, m_pointsThisTurn, m_totalPoints);
}

// With no word that can be scrambled the pot stays empty, and an empty pot
// never scores.
void Game::drawWord() {
    const WordList *words = m_words ? m_words() : nullptr;
    const Scrambler::Draw d =
        words ? Scrambler::draw(
                    words->count(),
                    [words](int i) { return Scrambler::playable(words->bytesView(i)); }, *m_random)
              : Scrambler::Draw{};
    m_word = d.word;
    m_scramble = d.scramble;
    emit scrambleChanged(m_scramble);
}

// A turn lasts as long as the preferences say. With no length chosen, a
// turn lasts 60 seconds and 60 becomes the choice, so a turn always ends.
void Game::startCountdown() {
    // The preferences hold 90, 60, 30, or 0 for none.
    int seconds = m_preferences ? m_preferences->turnSeconds() : 0;
    if (seconds == 0) {
        seconds = 60;
        if (m_preferences)
            m_preferences->setTurnSeconds(60);
    }
    m_secondsLeft = seconds;
    emit countdownStarted(seconds);
    emit secondsLeftChanged(seconds);
    m_clock->start();
}

bool Game::startGame() {
    m_totalPoints = 0;
    resetTurnCounters();
    m_turn = 1;
    m_phase = Phase::TurnRunning;
    emit turnChanged(m_turn);
    emit gameStarted();

    const WordList *words = m_words ? m_words() : nullptr;
    if (words && words->count() > 0) {
        drawWord();
        startCountdown();
        return true;
    }
    // A countdown of the game abandoned by this start stops too: the new game
    // has no word, so no countdown runs.
    m_clock->stop();
    emit dictionaryEmpty();
    return false;
}

void Game::startTurn() {
    resetTurnCounters();
    ++m_turn;
    m_phase = Phase::TurnRunning;
    emit turnChanged(m_turn);
    emit turnStarted();
    drawWord();
    startCountdown();
}

Game::Verdict Game::enterWord(const QString &entry) {
    if (m_phase != Phase::TurnRunning)
        return Verdict::NoTurn;
    const Verdict verdict = checkEntry(entry, m_scramble, m_word);
    if (verdict != Verdict::Correct) {
        emit message(bannerText(verdict));
        return verdict;
    }
    ++m_wordsThisTurn;
    const qint32 points = pointsFor(entry);
    m_pointsThisTurn += points;
    m_totalPoints += points;
    emit countersChanged(m_wordsThisTurn, m_pointsThisTurn, m_totalPoints);
    drawWord();
    return verdict;
}

void Game::endGame() {
    m_wordsThisTurn = 0;
    m_pointsThisTurn = 0;
    m_totalPoints = 0;
    m_word.clear();
    m_scramble.clear();
    m_clock->stop();
    m_phase = Phase::Idle;
    emit countersChanged(0, 0, 0);
    emit scrambleChanged(m_scramble);
    emit gameEnded();
}

bool Game::entersTopTen(qint32 total, const std::function<double()> &tenthScore) {
    return total > 0 && tenthScore && tenthScore() < double(total);
}

void Game::checkTopTen() {
    m_enteredTopTen = entersTopTen(m_totalPoints, m_tenthScore);
}

void Game::tick() {
    if (m_phase != Phase::TurnRunning || m_secondsLeft <= 0)
        return;
    --m_secondsLeft;
    emit secondsLeftChanged(m_secondsLeft);
    if (m_secondsLeft != 0)
        return;

    m_clock->stop();
    m_phase = Phase::BetweenTurns;
    emit message(QStringLiteral("Time's Up!"));
    emit timeUp(m_word);
    // A sound plays to its end; the game may be gone when it returns, but
    // not the sounds, which this copy keeps.
    QPointer<Game> self(this);
    const std::shared_ptr<GameSounds> sounds = m_sounds;
    if (m_preferences && m_preferences->soundOn())
        sounds->timeUp();
    if (!self)
        return;
    emit turnOver();
    if (!self || m_turn != TurnsPerGame || m_phase != Phase::BetweenTurns)
        return;

    checkTopTen();
    if (m_preferences && m_preferences->soundOn() && m_enteredTopTen)
        sounds->newHighScore();
    if (!self)
        return;
    m_phase = Phase::GameOver;
    emit gameOver(m_totalPoints, m_enteredTopTen);
    emit message(QStringLiteral("Game Over!"));
}
