#pragma once
#include "app/MenuBars.h"
#include "common/widgets/appinterface.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class Game;
class QAction;
class GameWindow;
class HighScoresWindow;
class MaintenanceWindow;
class CongratulationsWindow;
class QMessageBox;
class Session;

// The application: the game and the windows made from the session's stores,
// the application-level menu commands, and the end of the program. main()
// makes the session and hands it over; windows below reach the application
// through AppInterface.
class App : public QObject, public AppInterface {
    Q_OBJECT
public:
    explicit App(Session &session);
    ~App() override;
    static App *instance();

    Session &session() { return m_session; }
    Game &game() { return *m_game; }

    // Start-up: the main window in its idle state, the dictionary, the
    // preferences and the score table loaded, the Maintenance and High
    // Scores windows made hidden at their places; then the main window shows.
    GameWindow *start();

    // The shared windows made from the stores, made when missing (the Open
    // handler of a new Maintenance or High Scores window loads its file).
    GameWindow *gameWindow(bool showIfNew = true);
    MaintenanceWindow *maintenanceWindow(bool showIfNew = false);
    HighScoresWindow *highScoresWindow(bool showIfNew = true);
    CongratulationsWindow *congratulationsWindow();

    // AppInterface.
    QMenuBar *createMenuBar(MenuBarKind kind, QWidget *window) override;
    void showMaintenance() override;
    QWidget *showHighScores(bool home) override;
    void congratulate(qint32 total, const QString &told = QString()) override;
    void quit(QWidget *closing) override;

    // Application-level menu commands.
    void soundOn();
    void soundOff();
    void showScores();
    void checkForUpdate();
    void showHelp();
    void showAbout();
    void printHelp();
    // The Quit menu item: closes the main window, which ends the program;
    // without a main window, ends it at once.
    void quitCommand();

    // A signal (SIGTERM, SIGHUP, SIGINT) ends the program as Quit does. When
    // it comes while the end's message box waits, the box closes and the
    // saves are tried once more.
    void endBySignal();

    // The program's exit status: the event loop's, or 1 when a store could
    // not be saved at the end.
    int exitStatus(int loopStatus) const;
    bool ending() const { return m_ending; }

    // For tests: when set, each application-level menu command and Quit first
    // hand their item's name ("HelpShow", "FileQuit", ...) to the hook, and do
    // nothing more when it returns true.
    using CommandHook = std::function<bool(const QString &itemName)>;
    static void setCommandHook(CommandHook hook);

private:
    static bool intercepted(const char *itemName);
    void updateSoundChecks();

    Session &m_session;
    Game *m_game = nullptr;
    // The Sound items of the main window's bar, which go with the window.
    QPointer<QAction> m_soundOnItem;
    QPointer<QAction> m_soundOffItem;
    bool m_soundKnown = false; // the preferences have been loaded
    bool m_ending = false;
    bool m_endFailed = false;
    bool m_signalDuringEndBox = false;
    QPointer<QMessageBox> m_endBox;
};
