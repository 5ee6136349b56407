#pragma once
#include "common/core/version.h"
#include "common/widgets/appinterface.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

// The application object: the application-level menu commands and quitting.
// Windows below reach it through AppInterface.
class App : public QObject, public AppInterface {
    Q_OBJECT
public:
    App();
    ~App() override;
    static App *instance();

    QMenuBar *createMenuBar(MenuBarKind kind, QWidget *window) override;

    // Application-level menu commands.
    void soundOn();
    void soundOff();
    void showMaintenance() override;
    void showScores();
    void checkForUpdate();
    void showHelp();
    void showAbout();
    void printHelp();

    // Closes every window, hidden ones included (so their Close handlers
    // save), then ends the event loop. `closing` is the window already closing.
    static void quit(QWidget *closing = nullptr);

    // The Quit menu item: closes the main window, which saves the
    // preferences and quits; without a main window, quits at once.
    static void quitCommand();

    // Sets the check marks of the two Sound items from the preferences.
    static void updateSoundChecks();

    // A menu item of the main window's bar, by name.
    static QAction *menuItem(const QString &name);

    // For tests: when set, each application-level menu command and Quit first
    // hand their item's name ("HelpShow", "FileQuit", ...) to the hook, and do
    // nothing more when it returns true.
    using CommandHook = std::function<bool(const QString &itemName)>;
    static void setCommandHook(CommandHook hook);

private:
    static bool intercepted(const char *itemName);
};
