#pragma once
#include <QObject>
#include <QString>
#include <functional>

class Game;

// What a player who cannot see the window hears of a game: one short
// announcement for each thing that happens, carrying what a sighted player
// reads off the window at that moment, and a status line (the turn, the
// seconds left and the total) kept current for the player to ask for. A screen reader drops the
// first of two announcements made at once, and a key press cancels what is still queued: so each
// event gives exactly one announcement, and the ten-second warning waits for the next verdict while
// the player is typing.
class GameNarrator : public QObject {
    Q_OBJECT
public:
    // `typing` says whether the player has started typing a word.
    GameNarrator(Game &game, std::function<bool()> typing, QObject *parent = nullptr);

    // The letters of the pot one by one, as a screen reader should spell
    // them: "d, l, p, i, p, e, f".
    static QString spelled(const QString &letters);

    // The turn, the seconds left and the total, as they are now; empty
    // before the first game.
    QString status() const;

    // What is told at the end of a game: the last word, the total, and
    // whether it entered the top ten. The view tells it where the player
    // will be: on the main window, or in the window that asks for a name.
    QString gameOverText(qint32 total, bool enteredTopTen) const;

signals:
    void announcement(const QString &text);
    void statusChanged(const QString &status);

private:
    void say(const QString &text);
    // The warning held back while the player typed, before `text`.
    QString withPendingWarning(const QString &text);
    void updateStatus();

    Game &m_game;
    std::function<bool()> m_typing;
    bool m_warningPending = false;
    QString m_lastWord; // the word of the turn that ended last
    QString m_status;
};
