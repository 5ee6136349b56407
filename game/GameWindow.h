#pragma once
#include "common/widgets/sharedwindow.h"
#include "game/Game.h"

#include <QMainWindow>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class Preferences;

// The main window: a view of the game. It builds the controls, hands the
// player's clicks to the Game and shows what the Game announces.
class GameWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = true;
    static GameWindow *instance() { return Shared<GameWindow>::instance(); }
    static GameWindow *existing() { return Shared<GameWindow>::existing(); }

    GameWindow();
    ~GameWindow() override;

    Game &game() { return *m_game; }
    Preferences &preferences() { return *m_preferences; }

    // Runs when the shared instance is created: loads the dictionary, the
    // preferences and the scores, and places the hidden windows.
    void onOpen();

    // The name filed with the last top-ten entry of this run, which the next
    // qualifying game offers.
    const QString &lastFiledName() const { return m_lastFiledName; }
    void setLastFiledName(const QString &name) { m_lastFiledName = name; }

    QLineEdit *letterPot = nullptr;
    QLabel *letterPotCaption = nullptr;
    QLineEdit *yourWord = nullptr;
    QLabel *yourWordCaption = nullptr;
    QPushButton *enterButton = nullptr;
    QLabel *wordsCaption = nullptr;
    QLabel *wordsThisTurn = nullptr;
    QLabel *pointsCaption = nullptr;
    QLabel *pointsThisTurn = nullptr;
    QLabel *totalCaption = nullptr;
    QLabel *totalPoints = nullptr;
    QPushButton *endGameButton = nullptr;
    QPushButton *startGameButton = nullptr;
    QPushButton *startTurnButton = nullptr;
    QLabel *banner = nullptr;
    QTimer *bannerTimer = nullptr; // hides the banner a second after it shows
    QLabel *turnNumberCaption = nullptr;
    QLabel *turnNumber = nullptr;
    QGroupBox *turnLengthBox = nullptr;
    QRadioButton *seconds90 = nullptr;
    QRadioButton *seconds60 = nullptr;
    QRadioButton *seconds30 = nullptr;
    QButtonGroup *turnLengths = nullptr;
    QLabel *secondsLeft = nullptr;
    QLabel *wordWasCaption = nullptr;
    QLabel *answer = nullptr;

public slots:
    // Enter: hands Your Word to the game and empties the field.
    void enterWord();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void connectGame();
    void setDefaultButton(QPushButton *button);
    void showBanner(const QString &text);
    void clearTurnDisplay();
    void showTurnLength(int seconds);
    void onGameStarted();
    void onTurnStarted();
    void onTimeUp(const QString &word);
    void onTurnOver();
    void onGameOver(qint32 total, bool enteredTopTen);
    void onGameEnded();
    void onDictionaryEmpty();

    Preferences *m_preferences;
    Game *m_game;
    QString m_lastFiledName;
};
