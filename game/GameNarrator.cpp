/*
 * Turns Game's signals into short announcements and a status line: score and verdict messages, the
 * ten-second warning, the end of a turn, and a status text rebuilt on each counter, turn, phase,
 * scramble or second change. A warning that falls while the player is typing is held in
 * m_warningPending and added to the next score or verdict announcement; a new game, a new turn or
 * time running out drops it.
 */
#include "game/GameNarrator.h"

#include "game/Game.h"
#include "game/Scrambler.h"

GameNarrator::GameNarrator(Game &game, std::function<bool()> typing, QObject *parent)
    : QObject(parent), m_game(game), m_typing(std::move(typing)) {
    connect(&game, &Game::wordScored, this, [this](const QString &, qint32 points, qint32 total) {
        QString text = tr("Right, %1 points, total %2.").arg(points).arg(total);
        // Game draws the next word before emitting wordScored, so scramble() here is already the
        // next pot; it is empty when nothing could be drawn.
        if (!m_game.scramble().isEmpty())
            text += u' ' + tr("Next: %1").arg(spelled(m_game.scramble()));
        say(withPendingWarning(text));
    });
    // A wrong word: the banner's text is the verdict.
    connect(&game, &Game::message, this, [this](const QString &text) {
        // Game also sends "Time's Up!" and "Game Over!" through message(); this phase test keeps
        // those out, leaving the verdict banners of a running turn or of NoWords.
        if (m_game.phase() == Game::Phase::TurnRunning || m_game.phase() == Game::Phase::NoWords)
            say(withPendingWarning(text));
    });
    connect(&game, &Game::secondsLeftChanged, this, [this](int seconds) {
        updateStatus();
        // Said once per turn, when the countdown passes exactly 10 seconds while the turn runs.
        if (seconds != 10 || m_game.phase() != Game::Phase::TurnRunning)
            return;
        // Typing would cut the warning off: it waits for the word's verdict.
        if (m_typing && m_typing())
            m_warningPending = true;
        else
            say(tr("10 seconds left."));
    });
    connect(&game, &Game::timeUp, this, [this](const QString &word) {
        m_warningPending = false;
        // Kept for turnOver and gameOverText, which come after timeUp has stored the word.
        m_lastWord = word;
    });
    connect(&game, &Game::turnOver, this, [this] {
        // After the fifth turn the phase is still TurnEnding when turnOver arrives, so nothing is
        // said here; gameOverText covers that turn.
        if (m_game.phase() == Game::Phase::BetweenTurns)
            say(m_lastWord.isEmpty() ? tr("Time's up.")
                                     : tr("Time's up. The word was %1.").arg(m_lastWord));
    });
    connect(&game, &Game::scrambleChanged, this, &GameNarrator::updateStatus);
    connect(&game, &Game::turnChanged, this, &GameNarrator::updateStatus);
    connect(&game, &Game::countersChanged, this, &GameNarrator::updateStatus);
    connect(&game, &Game::phaseChanged, this, &GameNarrator::updateStatus);
    connect(&game, &Game::gameStarted, this, [this] { m_warningPending = false; });
    connect(&game, &Game::turnStarted, this, [this] { m_warningPending = false; });
}

QString GameNarrator::spelled(const QString &letters) {
    // "tac" becomes "t, a, c", so each letter is spoken on its own.
    return Scrambler::characters(letters).join(QStringLiteral(", "));
}

void GameNarrator::say(const QString &text) {
    // Empty texts, such as a banner for Correct, are dropped.
    if (!text.isEmpty())
        emit announcement(text);
}

QString GameNarrator::withPendingWarning(const QString &text) {
    if (!m_warningPending)
        return text;
    m_warningPending = false;
    return text + u' ' + tr("10 seconds left.");
}

QString GameNarrator::status() const {
    return m_status;
}

QString GameNarrator::gameOverText(qint32 total, bool enteredTopTen) const {
    QString text =
        m_lastWord.isEmpty()
            ? tr("Game over. Total %1 points.").arg(total)
            : tr("Game over. The word was %1. Total %2 points.").arg(m_lastWord).arg(total);
    if (enteredTopTen)
        text += u' ' + tr("A new high score!");
    return text;
}

void GameNarrator::updateStatus() {
    QString status;
    // Before the first game, turn 0, the status stays empty.
    if (m_game.turn() > 0) {
        QStringList parts;
        // Turn 2 with 1 second left and 30 points gives "Turn 2 of 5, 1 second left. Total 30
        // points."; in Idle or GameOver only the total remains.
        if (m_game.phase() == Game::Phase::TurnRunning && m_game.secondsLeft() > 0)
            parts << (m_game.secondsLeft() == 1 ? tr("Turn %1 of %2, 1 second left.")
                                                      .arg(m_game.turn())
                                                      .arg(Game::TurnsPerGame)
                                                : tr("Turn %1 of %2, %3 seconds left.")
                                                      .arg(m_game.turn())
                                                      .arg(Game::TurnsPerGame)
                                                      .arg(m_game.secondsLeft()));
        else if (m_game.phase() != Game::Phase::Idle && m_game.phase() != Game::Phase::GameOver)
            parts << tr("Turn %1 of %2.").arg(m_game.turn()).arg(Game::TurnsPerGame);
        parts << tr("Total %1 points.").arg(m_game.totalPoints());
        status = parts.join(u' ');
    }
    // statusChanged fires only when the text differs, so the many signals wired to updateStatus
    // repeat nothing.
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}
