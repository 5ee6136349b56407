#pragma once

class QMenuBar;
class QWidget;

// What a window may ask of the application layer above it: its menu bar and
// the application commands. The application object registers itself by
// deriving from this; while none exists (in some tests) windows get no bar
// and the commands do nothing.
class AppInterface {
public:
    enum class MenuBarKind {
        Main, // the game window's full bar
        Help, // the help window's reduced bar
    };

    virtual QMenuBar *createMenuBar(MenuBarKind kind, QWidget *window) = 0;
    // The Word Maintenance command: shows the Maintenance window.
    virtual void showMaintenance() = 0;

    static AppInterface *instance();

protected:
    AppInterface();
    virtual ~AppInterface();
    AppInterface(const AppInterface &) = delete;
    AppInterface &operator=(const AppInterface &) = delete;
};
