#include "app/App.h"

#include "app/MenuBars.h"
#include "common/widgets/sharedwindow.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"
#include "help/AboutBox.h"
#include "help/HelpWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

static App *s_app = nullptr;

static App::CommandHook &commandHook() {
    static App::CommandHook hook;
    return hook;
}

void App::setCommandHook(CommandHook hook) {
    commandHook() = std::move(hook);
}

bool App::intercepted(const char *itemName) {
    return commandHook() && commandHook()(QString::fromLatin1(itemName));
}

App::App() {
    s_app = this;
    if (qApp)
        connect(qApp, &QCoreApplication::aboutToQuit, this, [] { SharedWindows::closeAll(); });
}

App::~App() {
    if (s_app == this)
        s_app = nullptr;
}

App *App::instance() {
    return s_app;
}

QMenuBar *App::createMenuBar(MenuBarKind kind, QWidget *window) {
    QMenuBar *bar = kind == MenuBarKind::Main ? MenuBars::createMainBar(window)
                                              : MenuBars::createHelpBar(window);
    if (kind == MenuBarKind::Main) {
        if (auto *game = qobject_cast<GameWindow *>(window))
            connect(&game->preferences(), &Preferences::soundOnChanged, bar,
                    [] { updateSoundChecks(); });
    }
    return bar;
}

QAction *App::menuItem(const QString &name) {
    GameWindow *w = GameWindow::existing();
    if (!w || !w->menuBar())
        return nullptr;
    return w->menuBar()->findChild<QAction *>(name);
}

void App::updateSoundChecks() {
    GameWindow *w = GameWindow::existing();
    const bool on = w && w->preferences().soundOn();
    if (QAction *item = menuItem(QStringLiteral("SoundSoundOn")))
        item->setChecked(on);
    if (QAction *item = menuItem(QStringLiteral("SoundSoundOff")))
        item->setChecked(!on);
}

void App::soundOn() {
    if (intercepted("SoundSoundOn"))
        return;
    if (GameWindow *w = GameWindow::existing())
        w->preferences().setSoundOn(true);
    // A checkable item toggles itself when chosen: put both marks right.
    updateSoundChecks();
}

void App::soundOff() {
    if (intercepted("SoundSoundOff"))
        return;
    if (GameWindow *w = GameWindow::existing())
        w->preferences().setSoundOn(false);
    updateSoundChecks();
}

void App::showMaintenance() {
    if (intercepted("WordMaintenanceShow"))
        return;
    SharedWindows::showAt(MaintenanceWindow::instance(), MaintenanceWindow::HomePosition);
}

void App::showScores() {
    if (intercepted("ScoresShow"))
        return;
    SharedWindows::showAt(Shared<HighScoresWindow>::hiddenInstance(),
                          HighScoresWindow::HomePosition);
}

void App::checkForUpdate() {
    if (intercepted("CheckForUpdateCheckNow"))
        return;
    SharedWindows::showWindow(SelfTestWindow::instance());
}

void App::showHelp() {
    if (intercepted("HelpShow"))
        return;
    SharedWindows::showWindow(HelpWindow::instance());
}

void App::showAbout() {
    if (intercepted("HelpAbout"))
        return;
    SharedWindows::showWindow(AboutBox::instance());
}

void App::printHelp() {
    if (intercepted("FilePrintHelp"))
        return;
    // The print dialog comes first; the Help window is fetched after it.
    HelpWindow::printSharedHelp();
}

void App::quitCommand() {
    if (intercepted("FileQuit"))
        return;
    if (GameWindow *w = GameWindow::existing())
        w->close();
    else
        quit();
}

void App::quit(QWidget *closing) {
    SharedWindows::closeAll(closing);
    QCoreApplication::quit();
}
