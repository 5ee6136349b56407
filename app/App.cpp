#include "app/App.h"

#include "app/Session.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/msgbox.h"
#include "common/widgets/sharedwindow.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "help/AboutBox.h"
#include "help/HelpWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>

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

App::App(Session &session) : m_session(session) {
    s_app = this;
    Dictionary &dictionary = m_session.dictionary();
    ScoreBoard &scores = m_session.scores();
    m_game = new Game(
        &m_session.preferences(), [&dictionary] { return &dictionary.words().packed(); },
        [this, &scores] {
            // The top-ten test looks at the High Scores table: a High Scores
            // window the player closed comes up again for it, behind the
            // game (it takes no focus, so the end of the game is heard).
            if (!HighScoresWindow::existing()) {
                HighScoresWindow *w = highScoresWindow(false);
                w->setAttribute(Qt::WA_ShowWithoutActivating);
                w->show();
                w->setAttribute(Qt::WA_ShowWithoutActivating, false);
            }
            return scores.tenthScore();
        },
        nullptr, nullptr, this);
    connect(&m_session.preferences(), &Preferences::soundOnChanged, this, [this] {
        m_soundKnown = true;
        updateSoundChecks();
    });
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

GameWindow *App::gameWindow(bool showIfNew) {
    return Shared<GameWindow>::instance(
        [this] { return new GameWindow(*m_game, m_session.preferences()); }, showIfNew);
}

MaintenanceWindow *App::maintenanceWindow(bool showIfNew) {
    return Shared<MaintenanceWindow>::instance(
        [this] { return new MaintenanceWindow(m_session.dictionary()); }, showIfNew);
}

HighScoresWindow *App::highScoresWindow(bool showIfNew) {
    const bool fresh = !HighScoresWindow::existing();
    HighScoresWindow *w = Shared<HighScoresWindow>::instance(
        [this] { return new HighScoresWindow(m_session.scores()); }, false);
    // A new window opens at its home position.
    if (fresh) {
        SharedWindows::placeContent(w, HighScoresWindow::HomePosition);
        if (showIfNew)
            SharedWindows::showWindow(w);
    }
    return w;
}

CongratulationsWindow *App::congratulationsWindow() {
    return Shared<CongratulationsWindow>::instance(
        [this] { return new CongratulationsWindow(m_session.scores()); }, false);
}

GameWindow *App::start() {
    if (GameWindow *running = GameWindow::existing())
        return running;
    // The main window is the first shared window: made hidden, in its idle
    // state, it is shown once everything it needs is loaded.
    GameWindow *main = gameWindow(false);
    MaintenanceWindow *maintenance = maintenanceWindow(false);
    m_session.preferences().load();
    SharedWindows::placeContent(maintenance, MaintenanceWindow::HomePosition);
    // Created hidden, so it never flashes on screen before its first use.
    highScoresWindow(false);
    SharedWindows::showWindow(main);
    return main;
}

QMenuBar *App::createMenuBar(MenuBarKind kind, QWidget *window) {
    if (kind == MenuBarKind::Help) {
        const MenuBars::HelpMenu m = MenuBars::createHelpBar(window);
        connect(m.quit, &QAction::triggered, this, &App::quitCommand);
        if (auto *help = qobject_cast<HelpWindow *>(window))
            connect(m.printHelp, &QAction::triggered, help, &HelpWindow::printHelp);
        return m.bar;
    }
    const MenuBars::MainMenu m = MenuBars::createMainBar(window);
    m_soundOnItem = m.soundOn;
    m_soundOffItem = m.soundOff;
    connect(m.quit, &QAction::triggered, this, &App::quitCommand);
    connect(m.printHelp, &QAction::triggered, this, &App::printHelp);
    connect(m.showScores, &QAction::triggered, this, &App::showScores);
    connect(m.showMaintenance, &QAction::triggered, this, &App::showMaintenance);
    connect(m.soundOn, &QAction::triggered, this, &App::soundOn);
    connect(m.soundOff, &QAction::triggered, this, &App::soundOff);
    connect(m.checkNow, &QAction::triggered, this, &App::checkForUpdate);
    connect(m.showHelp, &QAction::triggered, this, &App::showHelp);
    connect(m.about, &QAction::triggered, this, &App::showAbout);
    updateSoundChecks();
    return m.bar;
}

void App::updateSoundChecks() {
    // Neither is checked until the preferences are loaded.
    if (!m_soundKnown || !m_soundOnItem || !m_soundOffItem)
        return;
    const bool on = m_session.preferences().soundOn();
    m_soundOnItem->setChecked(on);
    m_soundOffItem->setChecked(!on);
}

void App::soundOn() {
    if (intercepted("SoundSoundOn"))
        return;
    m_session.preferences().setSoundOn(true);
    // A checkable item toggles itself when chosen: put both marks right.
    updateSoundChecks();
}

void App::soundOff() {
    if (intercepted("SoundSoundOff"))
        return;
    m_session.preferences().setSoundOn(false);
    updateSoundChecks();
}

void App::showMaintenance() {
    if (intercepted("WordMaintenanceShow"))
        return;
    SharedWindows::showAt(maintenanceWindow(false), MaintenanceWindow::HomePosition);
}

QWidget *App::showHighScores(bool home) {
    HighScoresWindow *w = highScoresWindow(false);
    if (home)
        SharedWindows::placeContent(w, HighScoresWindow::HomePosition);
    SharedWindows::showWindow(w);
    return w;
}

void App::showScores() {
    if (intercepted("ScoresShow"))
        return;
    showHighScores(true);
}

void App::congratulate(qint32 total, const QString &told) {
    CongratulationsWindow *c = congratulationsWindow();
    c->ask(total);
    Accessibility::announceWhenFocused(c, told);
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
        quit(nullptr);
}

void App::quit(QWidget *closing) {
    if (m_ending)
        return;
    m_ending = true;
    // Closing the other windows saves nothing now: the stores are saved
    // together below, and a failure is told once, in one box.
    m_session.deferSaves();
    SharedWindows::closeAll(closing);
    Session::EndResult result = m_session.saveAtEnd();
    if (!result.toTell.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, QString(), FileMessages::quitFailure(result.toTell),
                        QMessageBox::Ok);
        m_endBox = &box;
        MsgBox::run(box);
        m_endBox = nullptr;
        // A signal while the box waited: the saves are tried once more, and
        // the program ends whatever comes of it.
        if (m_signalDuringEndBox)
            result = m_session.saveAtEnd();
    }
    m_endFailed = !result.failures.isEmpty();
    QCoreApplication::quit();
}

void App::endBySignal() {
    if (m_ending) {
        if (m_endBox) {
            m_signalDuringEndBox = true;
            m_endBox->close();
        }
        return;
    }
    // A modal box or dialog would hold the quit inside its own loop: close
    // it first (the way Escape would), then quit from the main loop.
    QWidget *last = nullptr;
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (modal == last)
            break;
        last = modal;
        modal->close();
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_ending)
                quitCommand();
        },
        Qt::QueuedConnection);
}

int App::exitStatus(int loopStatus) const {
    return loopStatus == 0 && m_endFailed ? 1 : loopStatus;
}
