#pragma once
#include "common/core/storage.h"
#include "update/UpdateWindow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class AboutBox;
class CongratulationsWindow;
class Desktop;
class Game;
class GameSounds;
class GameWindow;
class HelpWindow;
class HighScoresWindow;
class MaintenanceWindow;
class QAction;
class QMessageBox;
class QWidget;
class SelfTestWindow;
class Session;
class TurnClock;

// What the application is handed beside the player's data. main() hands
// over the real ones; a test hands over fakes of its own, as it hands a
// game a clock of its own.
struct Seams {
    explicit Seams(Desktop &desktop) : desktop(desktop) {}
    // Message boxes, the file and print dialogs, addresses for the browser.
    Desktop &desktop;
    // The game's clock, which the game takes over; none: one-second beats.
    TurnClock *clock = nullptr;
    // The game's sounds, not taken over; none: the built-in sounds.
    GameSounds *sounds = nullptr;
    // Where the update check asks, and how long it waits.
    UpdateWindow::Feed feed;
};

// The application, and the one place where the parts of the program meet.
// It owns the game and every window, each made from the store or the game
// it shows when it is needed and gone when it closes. It connects what the
// game and the windows emit (a game over, a name entered, a menu command, a
// window closing) to what answers it; no window calls up to it. It also
// runs the application-level menu commands and the end of the program.
class App : public QObject {
    Q_OBJECT
public:
    App(Session &session, const Seams &seams);
    ~App() override;

    Session &session() { return m_session; }
    Game &game() { return *m_game; }

    // Start-up: the session's stores loaded, the main window in its idle
    // state, the Maintenance and High Scores windows made hidden at their
    // places; then the main window shows.
    GameWindow *start();

    // The windows that are open now, hidden ones included; nullptr for a
    // window that was never made or has closed.
    GameWindow *gameWindow() const;
    MaintenanceWindow *maintenanceWindow() const;
    HighScoresWindow *highScoresWindow() const;
    CongratulationsWindow *congratulationsWindow() const;
    HelpWindow *helpWindow() const;
    AboutBox *aboutBox() const;
    SelfTestWindow *selfTestWindow() const;
    UpdateWindow *updateWindow() const;

    // Each of these windows, made hidden when it is not open (a new High
    // Scores window at its home position). Made again after the start-up,
    // Word Maintenance and High Scores first read their file again.
    MaintenanceWindow *makeMaintenanceWindow();
    HighScoresWindow *makeHighScoresWindow();
    CongratulationsWindow *makeCongratulationsWindow();

    // Application-level menu commands.
    void soundOn();
    void soundOff();
    void showMaintenance();
    void showScores();
    void checkForUpdate();
    void showHelp();
    void showAbout();
    // Takes the time stamp, asks the print dialog, then prints the Help
    // window's text (making the window when there is none) when the user
    // agrees, and closes that window either way.
    void printHelp();
    // The Quit menu item: closes the main window, which ends the program;
    // without a main window, ends it at once.
    void quitCommand();

    // A game's total entered the top ten: the Congratulations window asks
    // for the name, and a screen reader is told `told` once it has the focus.
    void congratulate(qint32 total, const QString &told = QString());

    // A signal (SIGTERM, SIGHUP, SIGINT) ends the program as Quit does,
    // from the moment the program starts: a box that waits is closed. When
    // it comes while the end's message box waits, the box closes and the
    // saves are tried once more.
    void endBySignal();

    // The desktop session is ending (the session manager asks the program
    // to save its data): every store that holds changes is saved, as at
    // Quit, and what could not be saved is told in the same box when
    // `mayTell()` (the session manager lets the program ask the user). The
    // program goes on until it is told to quit.
    void saveForSessionEnd(const std::function<bool()> &mayTell);

    // The program's exit status: the event loop's, or 1 when a store could
    // not be saved at the end.
    int exitStatus(int loopStatus) const;
    bool ending() const { return m_ending; }

private:
    GameWindow *makeGameWindow();
    HelpWindow *makeHelpWindow();
    AboutBox *makeAboutBox();
    SelfTestWindow *makeSelfTestWindow();
    void connectGame();
    void showWindow(QWidget *w);
    // Brings the High Scores window to the front: at its home position when
    // `home` (the Show Scores command), else where the player left it.
    HighScoresWindow *showHighScores(bool home);
    void onTopTenTestDue();
    void onGameOver(qint32 total, bool enteredTopTen);
    void onNoWords();
    void fileScore(const QString &name, qint32 total);
    void startUpdateCheck();
    void updateSoundChecks();
    // Closes every open window except `except`, hidden ones too.
    void closeAll(QWidget *except = nullptr);
    // The main window is closing: every store is saved and the program ends.
    void quit(QWidget *closing);
    // The box that names the files that could not be saved.
    void tellUnsaved(const QList<Store::Failure> &failures);

    Session &m_session;
    Desktop &m_desktop;
    const UpdateWindow::Feed m_feed;
    Game *m_game = nullptr;

    QPointer<GameWindow> m_gameWindow;
    QPointer<MaintenanceWindow> m_maintenance;
    QPointer<HighScoresWindow> m_highScores;
    QPointer<CongratulationsWindow> m_congratulations;
    QPointer<HelpWindow> m_help;
    QPointer<AboutBox> m_about;
    QPointer<SelfTestWindow> m_selfTest;
    QPointer<UpdateWindow> m_update;

    // The Sound items of the main window's bar, which go with the window.
    QPointer<QAction> m_soundOnItem;
    QPointer<QAction> m_soundOffItem;
    bool m_soundKnown = false; // the preferences have been loaded
    bool m_starting = false;
    bool m_started = false;      // the stores are loaded, the windows made
    bool m_endRequested = false; // by a signal
    bool m_ending = false;
    bool m_endFailed = false;
    bool m_signalDuringEndBox = false;
    QPointer<QMessageBox> m_endBox;
};
