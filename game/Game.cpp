/*
 * Runs one game: each public operation checks the phase table through allows(), updates the word,
 * scramble, counters and countdown, and reports every change by signal. A turn ends by a chain:
 * tick() reaching zero, the time-up sound, afterTimeUpSound(), and after the fifth turn the
 * high-score sound and finishGame(); onSoundFinished() resumes the chain from m_waiting. Start
 * Game or End Game asked for during TurnEnding is kept in m_deferred and replayed by runDeferred()
 * once the chain reaches BetweenTurns or GameOver. Clock and sounds are interfaces, so tests can
 * replace real time and audio.
 */
#include "game/Game.h"

#include "common/core/packedlines.h"
#include "common/widgets/sound.h"
#include "game/Preferences.h"
#include "game/Scrambler.h"

#include <utility>

// A repeating one-second timer whose every timeout is forwarded as ticked(), which Game connects
// to tick().
TimerClock::TimerClock(QObject *parent) : TurnClock(parent) {
    m_timer.setInterval(1000);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &TurnClock::ticked);
}

// Both sounds are built once and reused; each one's finished() is relayed as
// GameSounds::finished().
struct BuiltInSounds::Impl {
    Sound microwave{QStringLiteral("Microwave")};
    Sound ok3{QStringLiteral("OK3")};
};

BuiltInSounds::BuiltInSounds(QObject *parent) : GameSounds(parent), d(std::make_unique<Impl>()) {
    connect(&d->microwave, &Sound::finished, this, &GameSounds::finished);
    connect(&d->ok3, &Sound::finished, this, &GameSounds::finished);
}

BuiltInSounds::~BuiltInSounds() = default;

// TimeUp plays the microwave sound; NewHighScore, the other kind, plays OK3.
void BuiltInSounds::play(Kind kind) {
    (kind == Kind::TimeUp ? d->microwave : d->ok3).play();
}

// A default TimerClock is made without a parent and setParent below hands any clock to the game,
// so it is deleted with the game; default sounds are parented to the game, while sounds given in
// are left with their owner.
Game::Game(Preferences *preferences, WordSource words, TenthScore tenthScore, TurnClock *clock,
           GameSounds *sounds, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_words(std::move(words)),
      m_tenthScore(std::move(tenthScore)), m_clock(clock ? clock : new TimerClock),
      m_sounds(sounds ? sounds : new BuiltInSounds(this)), m_random(std::make_unique<Random>()) {
    m_clock->setParent(this);
    connect(m_clock, &TurnClock::ticked, this, &Game::tick);
    connect(m_sounds, &GameSounds::finished, this, &Game::onSoundFinished);
}

Game::~Game() = default;

void Game::setRandom(std::unique_ptr<Random> random) {
    m_random = std::move(random);
}

// A pure function of command and phase, so a view can enable its actions from the same table Game
// uses. EnterWord is allowed in NoWords, where the empty pot makes checkEntry return WrongLength.
bool Game::commandAllowed(Command command, Phase phase) {
    switch (command) {
    case Command::StartGame:
    case Command::EndGame:
        // Start Game and End Game are never disabled; only the end of a turn
        // plays out first.
        return phase != Phase::TurnEnding;
    case Command::StartTurn:
        return phase == Phase::BetweenTurns;
    case Command::EnterWord:
        // With no word drawn the pot is empty, and no entry matches it.
        return phase == Phase::TurnRunning || phase == Phase::NoWords;
    case Command::Tick:
        return phase == Phase::TurnRunning;
    }
    // Reached only for a value outside the enum; refusing is the default.
    return false;
}

// Emitting only on a real change keeps listeners such as the narrator from rebuilding their state
// on repeated sets.
void Game::setPhase(Phase phase) {
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

// Finds a letter in what is left of the pot; capitals and small letters
// count as the same letter.
static qsizetype findLetter(const QStringList &pot, const QString &letter) {
    // Returns the first match; checkEntry then removes it, so each pot letter serves once. Pot
    // "a","b","a" with letter "A" gives 0.
    for (qsizetype k = 0; k < pot.size(); ++k)
        if (pot[k].compare(letter, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

Game::Verdict Game::checkEntry(const QString &typed, const QString &potText, const QString &drawn,
                               const LetterFolding &folding) {
    // Folding entry, word and pot alike is what lets German "strasse" match the drawn "straße",
    // whose pot letter ß is folded to ss as well.
    const QString entry = folding.fold(typed);
    const QString word = folding.fold(drawn);
    const QStringList letters = Scrambler::characters(entry);
    QStringList pot = Scrambler::characters(folding.fold(potText));
    // Both counts come from the same Scrambler::characters split. Example: pot "tca" against entry
    // "cats" is 3 letters against 4, so WrongLength; an empty pot refuses even an empty entry.
    if (pot.isEmpty() || letters.size() != pot.size())
        return Verdict::WrongLength;
    for (const QString &c : letters) {
        const qsizetype k = findLetter(pot, c);
        if (k < 0)
            return Verdict::MissingLetters;
        // Removing the matched letter stops one pot letter from serving twice: entry "aab" against
        // pot "abc" fails on its second a with MissingLetters.
        pot.removeAt(k);
    }
    // Passing the letter test only proves an anagram: "act" typed for the pot of "cat" gives
    // NotMyWord.
    if (entry.compare(word, Qt::CaseInsensitive) != 0)
        return Verdict::NotMyWord;
    return Verdict::Correct;
}

QString Game::bannerText(Verdict verdict) {
    switch (verdict) {
    case Verdict::WrongLength:
        return tr("Nope!");
    case Verdict::MissingLetters:
        return tr("Missing Letters!");
    case Verdict::NotMyWord:
        return tr("Not my word!");
    case Verdict::Correct:
    case Verdict::NoTurn:
        break;
    }
    return QString();
}

qint32 Game::pointsFor(const QString &word) {
    return 10 + qint32(Scrambler::length(word));
}

// Clears the word and scramble and emits both, so a view shows an empty pot and zero turn counters
// before the new draw; the total is left alone.
void Game::resetTurnCounters() {
    m_wordsThisTurn = 0;
    m_pointsThisTurn = 0;
    m_enteredTopTen = false;
    m_word.clear();
    m_scramble.clear();
    emit scrambleChanged(m_scramble);
    emit countersChanged(m_wordsThisTurn, m_pointsThisTurn, m_totalPoints);
}

// Draws the next word. With no word that can be drawn and scrambled the pot
// stays empty, and an empty pot never scores.
bool Game::drawWord() {
    // An empty WordSource or a null row list both give a default Draw, so no rows are read.
    const PackedLines *rows = m_words ? m_words() : nullptr;
    const Scrambler::Draw d =
        rows ? Scrambler::draw(
                   int(rows->size()),
                   [rows](int i) { return Scrambler::playable((*rows)[size_t(i)]); }, *m_random)
             : Scrambler::Draw{};
    // The result is stored and announced even when nothing was found, so the pot of an earlier
    // word never stays shown.
    m_word = d.word;
    m_scramble = d.scramble;
    emit scrambleChanged(m_scramble);
    return d.found;
}

// A turn lasts as long as the preferences say. With no length chosen, a
// turn lasts 60 seconds and 60 becomes the choice, so a turn always ends.
void Game::startCountdown() {
    // The preferences hold 90, 60, 30, or 0 for none.
    int seconds = m_preferences ? m_preferences->turnSeconds() : 0;
    // Writing 60 back makes the fallback the stored choice for later turns too, not only this one.
    if (seconds == 0) {
        seconds = 60;
        if (m_preferences)
            m_preferences->setTurnSeconds(60);
    }
    m_secondsLeft = seconds;
    emit countdownStarted(seconds);
    emit secondsLeftChanged(seconds);
    // Starting a running clock restarts its period, so the first tick comes a full second after
    // this.
    m_clock->start();
}

// Only TurnEnding defers; a later request overwrites an earlier one, so only the last acts.
bool Game::deferred(Command command) {
    if (m_phase != Phase::TurnEnding)
        return false;
    m_deferred = command;
    return true;
}

void Game::runDeferred() {
    // std::exchange clears m_deferred before acting, so the replayed command, no longer in
    // TurnEnding, runs directly and does not queue itself again.
    const std::optional<Command> command = std::exchange(m_deferred, std::nullopt);
    if (command == Command::StartGame)
        startGame();
    else if (command == Command::EndGame)
        endGame();
}

bool Game::startGame() {
    if (deferred(Command::StartGame))
        return true;
    if (!allows(Command::StartGame))
        return false;
    // The total is zeroed before resetTurnCounters so the countersChanged it emits already shows
    // 0.
    m_totalPoints = 0;
    resetTurnCounters();
    m_turn = 1;
    setPhase(Phase::TurnRunning);
    emit turnChanged(m_turn);
    emit gameStarted();
    // The countdown starts only when a word was drawn; otherwise the NoWords branch below runs.
    if (drawWord()) {
        startCountdown();
        return true;
    }
    // No word can be drawn (none at all, or none that can be scrambled or
    // played): no countdown runs, the countdown of a game abandoned by this
    // start included.
    m_clock->stop();
    m_secondsLeft = 0;
    setPhase(Phase::NoWords);
    emit dictionaryEmpty();
    return false;
}

bool Game::startTurn() {
    if (!allows(Command::StartTurn))
        return false;
    resetTurnCounters();
    ++m_turn;
    setPhase(Phase::TurnRunning);
    emit turnChanged(m_turn);
    emit turnStarted();
    // Unlike startGame, the draw's result is not looked at: the countdown starts either way, and
    // an empty pot answers every entry with WrongLength.
    drawWord();
    startCountdown();
    return true;
}

Game::Verdict Game::enterWord(const QString &entry) {
    if (!allows(Command::EnterWord))
        return Verdict::NoTurn;
    // Judged against the current pot and word with the folding set for the language.
    const Verdict verdict = checkEntry(entry, m_scramble, m_word, m_folding);
    if (verdict != Verdict::Correct) {
        // Each wrong verdict sends its banner text through message(); the state is left unchanged.
        emit message(bannerText(verdict));
        return verdict;
    }
    ++m_wordsThisTurn;
    // Points come from the word as drawn, not from the typed entry.
    const qint32 points = pointsFor(m_word);
    m_pointsThisTurn += points;
    m_totalPoints += points;
    emit countersChanged(m_wordsThisTurn, m_pointsThisTurn, m_totalPoints);
    // Drawing before wordScored lets listeners read the next pot from scramble() when they hear
    // the score.
    drawWord();
    // Told with the next word in the pot.
    emit wordScored(entry, points, m_totalPoints);
    return verdict;
}

bool Game::endGame() {
    if (deferred(Command::EndGame))
        return true;
    if (!allows(Command::EndGame))
        return false;
    // End Game zeroes the counters and stops the clock but keeps m_turn, so turn() still reports
    // the abandoned turn.
    m_wordsThisTurn = 0;
    m_pointsThisTurn = 0;
    m_totalPoints = 0;
    m_word.clear();
    m_scramble.clear();
    m_clock->stop();
    setPhase(Phase::Idle);
    emit countersChanged(0, 0, 0);
    emit scrambleChanged(m_scramble);
    emit gameEnded();
    return true;
}

bool Game::entersTopTen(qint32 total, const std::function<double()> &tenthScore) {
    // tenthScore is called only for a positive total and a non-empty function. Total 50 against a
    // tenth score of 42.0 enters; 42 against 42.0 does not.
    return total > 0 && tenthScore && tenthScore() < double(total);
}

void Game::tick() {
    // The m_secondsLeft guard keeps a tick that arrives at zero from taking the count below 0.
    if (!allows(Command::Tick) || m_secondsLeft <= 0)
        return;
    --m_secondsLeft;
    emit secondsLeftChanged(m_secondsLeft);
    if (m_secondsLeft != 0)
        return;

    // Stopping the clock and moving to TurnEnding make later ticks no-ops and defer Start Game or
    // End Game until the chain is done.
    m_clock->stop();
    setPhase(Phase::TurnEnding);
    emit message(tr("Time's Up!"));
    emit timeUp(m_word);
    // With sound on, the chain pauses until onSoundFinished(); a sound that cannot play finishes
    // inside play(), so the chain resumes before play() returns.
    if (m_preferences && m_preferences->soundOn()) {
        m_waiting = Waiting::TimeUpSound;
        m_sounds->play(GameSounds::Kind::TimeUp);
        return;
    }
    afterTimeUpSound();
}

void Game::onSoundFinished() {
    // The waiting state is read and cleared first, so a second finished() does nothing; a sound
    // ending after the game has left TurnEnding is ignored.
    const Waiting was = m_waiting;
    m_waiting = Waiting::Nothing;
    if (m_phase != Phase::TurnEnding)
        return;
    if (was == Waiting::TimeUpSound)
        afterTimeUpSound();
    else if (was == Waiting::NewHighScoreSound)
        finishGame();
}

void Game::afterTimeUpSound() {
    // Turns before the fifth stop at BetweenTurns, and a deferred command acts now.
    if (m_turn != TurnsPerGame) {
        setPhase(Phase::BetweenTurns);
        emit turnOver();
        runDeferred();
        return;
    }
    emit turnOver();
    // Emitted only for a positive total, matching entersTopTen, which refuses 0.
    if (m_totalPoints > 0)
        emit topTenTestDue(m_totalPoints);
    m_enteredTopTen = entersTopTen(m_totalPoints, m_tenthScore);
    if (m_preferences && m_preferences->soundOn() && m_enteredTopTen) {
        m_waiting = Waiting::NewHighScoreSound;
        m_sounds->play(GameSounds::Kind::NewHighScore);
        return;
    }
    finishGame();
}

void Game::finishGame() {
    setPhase(Phase::GameOver);
    emit gameOver(m_totalPoints, m_enteredTopTen);
    emit message(tr("Game Over!"));
    // Deferred commands act after gameOver and its message, so a total that entered the top ten is
    // told before a queued Start Game begins the next game.
    runDeferred();
}
