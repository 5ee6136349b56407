#pragma once
#include <QString>

class QMenuBar;
class QWidget;

// What a window may ask of the application layer above it: its menu bar,
// the windows of other parts of the program, and the end of the program.
// The application object registers itself by deriving from this; while none
// exists (in some tests) windows get no bar and the requests do nothing.
class AppInterface {
public:
    enum class MenuBarKind {
        Main, // the game window's full bar
        Help, // the help window's reduced bar
    };

    virtual QMenuBar *createMenuBar(MenuBarKind kind, QWidget *window) = 0;
    // The Word Maintenance command: shows the Maintenance window.
    virtual void showMaintenance() = 0;
    // Brings the High Scores window to the front and returns it: at its home
    // position when `home` (the Show Scores command), else where the player
    // left it (a new window opens at home).
    virtual QWidget *showHighScores(bool home) = 0;
    // A game's total entered the top ten: asks for the player's name, and
    // has a screen reader say `told` once the window has the focus.
    virtual void congratulate(qint32 total, const QString &told) = 0;
    // The main window is closing: every store is saved and the program ends.
    virtual void quit(QWidget *closing) = 0;

    static AppInterface *instance();

protected:
    AppInterface();
    virtual ~AppInterface();
    AppInterface(const AppInterface &) = delete;
    AppInterface &operator=(const AppInterface &) = delete;
};
