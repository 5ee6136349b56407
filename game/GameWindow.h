#pragma once
#include "game/Game.h"

#include <QMainWindow>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class GameNarrator;
class InputBlock;
class Preferences;

// The main window: a view of the game. It builds the controls, hands the
// player's clicks to the Game and shows what the Game announces. It owns
// neither the game nor the preferences: the program hands them over, and
// gives it its menu bar.
class GameWindow : public QMainWindow {
    Q_OBJECT
public:
    GameWindow(Game &game, Preferences &preferences);
    ~GameWindow() override;

    Game &game() { return m_game; }
    Preferences &preferences() { return m_preferences; }

    // What a screen reader is told at the end of a game. A total that
    // entered the top ten is told by the window that asks for the name.
    QString gameOverText(qint32 total, bool enteredTopTen) const;

    // The message of Start Game when the dictionary has no word to draw.
    static QString noWordsMessage();

    // What the controls show in each situation of a game.
    enum class Situation {
        IdleAtLaunch,
        TurnRunning,
        NoWords,    // Start Game found no word: no countdown runs
        TurnEnding, // the countdown ran out; the end-of-turn sound plays
        BetweenTurns,
        GameOver,
        GameEnded, // by End Game
    };

public slots:
    // Enter: hands Your Word to the game and empties the field.
    void enterWord();

signals:
    // The window is closing (its close box, or Quit): the program ends.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void connectGame();
    void connectNarrator();
    void showSituation(Situation situation);
    void setDefaultButton(QPushButton *button);
    void showBanner(const QString &text);
    void clearTurnDisplay();
    void showTurnLength(int seconds);
    void updateTurnLengthTabStop();
    void onGameStarted();
    void onTurnStarted();
    void onTimeUp(const QString &word);
    void onTurnOver();
    void onGameOver(qint32 total, bool enteredTopTen);
    void onGameEnded();
    void onDictionaryEmpty();
    void endKeyPauseWhenDue();
    void endKeyPause();

    Game &m_game;
    Preferences &m_preferences;
    GameNarrator *m_narrator = nullptr;
    // A turn started with the focus in Your Word: its letters are announced.
    bool m_lettersToAnnounce = false;
    // Holds back Return, Enter and Space from the end of a turn until the
    // answer has shown for a moment (m_answerTimer) and the end has played
    // out, whatever the sound does: a key meant for the last word must not
    // start the next turn.
    std::unique_ptr<InputBlock> m_inputBlock;
    QTimer *m_answerTimer = nullptr;

    QLineEdit *m_letterPot = nullptr;
    QLabel *m_letterPotCaption = nullptr;
    QLineEdit *m_yourWord = nullptr;
    QLabel *m_yourWordCaption = nullptr;
    QPushButton *m_enterButton = nullptr;
    QLabel *m_wordsCaption = nullptr;
    QLabel *m_wordsThisTurn = nullptr;
    QLabel *m_pointsCaption = nullptr;
    QLabel *m_pointsThisTurn = nullptr;
    QLabel *m_totalCaption = nullptr;
    QLabel *m_totalPoints = nullptr;
    QPushButton *m_endGameButton = nullptr;
    QPushButton *m_startGameButton = nullptr;
    QPushButton *m_startTurnButton = nullptr;
    QLabel *m_banner = nullptr;
    QTimer *m_bannerTimer = nullptr; // hides the banner a second after it shows
    QLabel *m_turnNumberCaption = nullptr;
    QLabel *m_turnNumber = nullptr;
    QGroupBox *m_turnLengthBox = nullptr;
    QButtonGroup *m_turnLengths = nullptr; // ids: the lengths in seconds
    QLabel *m_secondsLeft = nullptr;
    QLabel *m_wordWasCaption = nullptr;
    QLabel *m_answer = nullptr;
};
