#include "app/App.h"

#include "app/MenuBars.h"
#include "app/Session.h"
#include "common/core/language.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/desktop.h"
#include "common/widgets/filemessages.h"
#include "common/widgets/msgbox.h"
#include "common/widgets/placement.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/Game.h"
#include "game/GameWindow.h"
#include "help/AboutBox.h"
#include "help/HelpPrinter.h"
#include "help/HelpWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "update/SelfTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QSessionManager>

namespace {

// A window counts as open from the moment it is made until it closes: a
// closed window gives up WA_DeleteOnClose and only waits for its deletion.
template <class W> W *openWindow(const QPointer<W> &w) {
    return w && w->testAttribute(Qt::WA_DeleteOnClose) ? w.data() : nullptr;
}

// Makes `w` the window `slot` holds; it is deleted once it closes.
template <class W> W *keep(QPointer<W> &slot, W *w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    slot = w;
    return w;
}

} // namespace

App::App(Session &session, const Seams &seams)
    : m_session(session), m_desktop(seams.desktop), m_feed(seams.feed) {
    Dictionary &dictionary = m_session.dictionary();
    ScoreBoard &scores = m_session.scores();
    m_game = new Game(
        &m_session.preferences(), [&dictionary] { return &dictionary.words().packed(); },
        [&scores] { return scores.tenthScore(); }, seams.clock, seams.sounds, this);
    m_game->setLetterFolding(LetterFolding::forLanguage(Language::current()));
    connect(&m_session.preferences(), &Preferences::soundOnChanged, this, [this] {
        m_soundKnown = true;
        updateSoundChecks();
    });
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QCoreApplication::aboutToQuit, this, [this] { closeAll(); });
#ifndef QT_NO_SESSIONMANAGER
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
            saveForSessionEnd([&manager] { return manager.allowsInteraction(); });
            manager.release();
        });
#endif
    }
}

App::~App() = default;

// --- the windows -----------------------------------------------------------

GameWindow *App::gameWindow() const {
    return openWindow(m_gameWindow);
}
MaintenanceWindow *App::maintenanceWindow() const {
    return openWindow(m_maintenance);
}
HighScoresWindow *App::highScoresWindow() const {
    return openWindow(m_highScores);
}
CongratulationsWindow *App::congratulationsWindow() const {
    return openWindow(m_congratulations);
}
HelpWindow *App::helpWindow() const {
    return openWindow(m_help);
}
AboutBox *App::aboutBox() const {
    return openWindow(m_about);
}
SelfTestWindow *App::selfTestWindow() const {
    return openWindow(m_selfTest);
}
UpdateWindow *App::updateWindow() const {
    return openWindow(m_update);
}

void App::showWindow(QWidget *w) {
    Placement::showWindow(w, gameWindow());
}

// The main window: the game's view, with the main menu bar, whose
// application commands come here. Closing it ends the program.
GameWindow *App::makeGameWindow() {
    if (GameWindow *w = gameWindow())
        return w;
    GameWindow *w = keep(m_gameWindow, new GameWindow(*m_game, m_session.preferences()));
    m_desktop.setMainWindow(w);
    const MenuBars::MainMenu m = MenuBars::createMainBar(w);
    w->setMenuBar(m.bar);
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
    connect(w, &GameWindow::closing, this, [this, w] { quit(w); });
    connectGame();
    return w;
}

// What the game's end and Start Game lead to beyond the main window. These
// are connected after the main window's own handlers, so the window shows
// each change first: the end of the game before the name is asked for, the
// game waiting for words before the message about them.
void App::connectGame() {
    connect(m_game, &Game::topTenTestDue, this, &App::onTopTenTestDue, Qt::UniqueConnection);
    connect(m_game, &Game::gameOver, this, &App::onGameOver, Qt::UniqueConnection);
    connect(m_game, &Game::dictionaryEmpty, this, &App::onNoWords, Qt::UniqueConnection);
}

// Word Maintenance and High Scores, made again after the player closed
// them, show their file as it is now: another copy of the program may have
// saved it meanwhile, or the player removed the dictionary file to get the
// built-in words back. (A store whose save failed keeps its changes.)
MaintenanceWindow *App::makeMaintenanceWindow() {
    if (MaintenanceWindow *w = maintenanceWindow())
        return w;
    if (m_started)
        m_session.dictionary().load();
    return keep(m_maintenance, new MaintenanceWindow(m_session.dictionary(), m_desktop));
}

HighScoresWindow *App::makeHighScoresWindow() {
    if (HighScoresWindow *w = highScoresWindow())
        return w;
    if (m_started)
        m_session.scores().load();
    HighScoresWindow *w = keep(m_highScores, new HighScoresWindow(m_session.scores(), m_desktop));
    Placement::placeContent(w, HighScoresWindow::HomePosition, gameWindow());
    return w;
}

CongratulationsWindow *App::makeCongratulationsWindow() {
    if (CongratulationsWindow *w = congratulationsWindow())
        return w;
    CongratulationsWindow *w =
        keep(m_congratulations, new CongratulationsWindow(m_session.scores()));
    connect(w, &CongratulationsWindow::nameEntered, this, &App::fileScore);
    return w;
}

// The help window has a bar of its own: Print Help and Quit come here, the
// Edit items act on its text.
HelpWindow *App::makeHelpWindow() {
    if (HelpWindow *w = helpWindow())
        return w;
    HelpWindow *w = keep(m_help, new HelpWindow);
    const MenuBars::HelpMenu m = MenuBars::createHelpBar(w);
    w->setMenuBar(m.bar);
    connect(m.printHelp, &QAction::triggered, this, &App::printHelp);
    connect(m.quit, &QAction::triggered, this, &App::quitCommand);
    return w;
}

AboutBox *App::makeAboutBox() {
    if (AboutBox *w = aboutBox())
        return w;
    return keep(m_about, new AboutBox(m_desktop));
}

SelfTestWindow *App::makeSelfTestWindow() {
    if (SelfTestWindow *w = selfTestWindow())
        return w;
    SelfTestWindow *w = keep(m_selfTest, new SelfTestWindow);
    connect(w, &SelfTestWindow::checkRequested, this, &App::startUpdateCheck);
    return w;
}

void App::closeAll(QWidget *except) {
    const QList<QPointer<QWidget>> windows{
        gameWindow(), maintenanceWindow(), highScoresWindow(), congratulationsWindow(),
        helpWindow(), aboutBox(),          selfTestWindow(),   updateWindow()};
    // A Close handler may itself close other windows; skip those closed.
    for (const QPointer<QWidget> &w : windows)
        if (w && w != except && w->testAttribute(Qt::WA_DeleteOnClose))
            w->close();
}

// --- start-up --------------------------------------------------------------

GameWindow *App::start() {
    if (GameWindow *running = gameWindow())
        return running;
    m_starting = true;
    m_session.load();
    // The main window is made hidden, in its idle state, and shown once
    // everything it needs is there; the other two never flash on screen
    // before their first use.
    GameWindow *main = makeGameWindow();
    Placement::placeContent(makeMaintenanceWindow(), MaintenanceWindow::HomePosition, main);
    makeHighScoresWindow();
    m_starting = false;
    m_started = true;
    // A signal while a start-up message waited: the program ends now that
    // start-up is over, from the event loop, as Quit ends it.
    if (m_endRequested)
        QMetaObject::invokeMethod(this, &App::quitCommand, Qt::QueuedConnection);
    else
        showWindow(main);
    return main;
}

// --- the game's end, and a game without words --------------------------------

// The top-ten test looks at the High Scores table: a High Scores window the
// player closed comes up again for it, behind the game (it takes no focus,
// so the end of the game is heard).
void App::onTopTenTestDue() {
    if (highScoresWindow())
        return;
    HighScoresWindow *w = makeHighScoresWindow();
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->show();
    w->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// A new high score is told in the window that asks for the name, once it
// has the focus; otherwise the main window tells the end of the game.
void App::onGameOver(qint32 total, bool enteredTopTen) {
    if (!enteredTopTen)
        return;
    GameWindow *main = gameWindow();
    congratulate(total, main ? main->gameOverText(total, true) : QString());
}

void App::onNoWords() {
    MsgBox::show(m_desktop, GameWindow::noWordsMessage());
    showMaintenance();
}

void App::congratulate(qint32 total, const QString &told) {
    CongratulationsWindow *c = makeCongratulationsWindow();
    // Made to belong to the main window while it is hidden, before it first
    // shows: the window manager then opens it over that window.
    if (!c->isVisible())
        Placement::setTransientParent(c, gameWindow());
    c->ask(total);
    showWindow(c);
    Accessibility::announceWhenFocused(c, told);
}

// The High Scores window comes first, then the new row goes in, shown
// before it is saved: a failed save is told over the table that holds it.
void App::fileScore(const QString &name, qint32 total) {
    HighScoresWindow *table = showHighScores(false);
    ScoreBoard &scores = m_session.scores();
    const int rank = scores.insert(name, total);
    // A failed save is told over the table that holds the new row.
    const Desktop::Owner owner(m_desktop, table);
    scores.save();
    if (rank >= 0)
        Accessibility::announceWhenFocused(table, CongratulationsWindow::rankText(rank));
}

HighScoresWindow *App::showHighScores(bool home) {
    HighScoresWindow *w = makeHighScoresWindow();
    if (home)
        Placement::placeContent(w, HighScoresWindow::HomePosition, gameWindow());
    showWindow(w);
    return w;
}

// --- menu commands -----------------------------------------------------------

void App::updateSoundChecks() {
    // Neither is checked until the preferences are loaded.
    if (!m_soundKnown || !m_soundOnItem || !m_soundOffItem)
        return;
    const bool on = m_session.preferences().soundOn();
    m_soundOnItem->setChecked(on);
    m_soundOffItem->setChecked(!on);
}

void App::soundOn() {
    m_session.preferences().setSoundOn(true);
    // A checkable item toggles itself when chosen: put both marks right.
    updateSoundChecks();
}

void App::soundOff() {
    m_session.preferences().setSoundOn(false);
    updateSoundChecks();
}

void App::showMaintenance() {
    Placement::showAt(makeMaintenanceWindow(), MaintenanceWindow::HomePosition, gameWindow());
}

void App::showScores() {
    showHighScores(true);
}

void App::checkForUpdate() {
    showWindow(makeSelfTestWindow());
}

// Check for Updates in the Self Test window: the update window sends the
// request and the Self Test window closes. The update window is modal and
// runs on without blocking here.
void App::startUpdateCheck() {
    UpdateWindow *update = updateWindow();
    const bool fresh = !update;
    if (fresh) {
        update = keep(m_update, new UpdateWindow(m_desktop, m_feed));
        update->check();
    }
    if (SelfTestWindow *selfTest = selfTestWindow())
        selfTest->close();
    if (fresh)
        showWindow(update);
}

void App::showHelp() {
    showWindow(makeHelpWindow());
}

void App::showAbout() {
    showWindow(makeAboutBox());
}

void App::printHelp() {
    const QString stamp = HelpPrinter::timeStamp();
    QPrinter printer(QPrinter::HighResolution);
    const bool accepted = m_desktop.setUpPrinter(printer);
    // The window is fetched only now, after the dialog: from the main window
    // with no Help window open, this makes the one whose built-in text is
    // printed. Should an open window have gone while the dialog was up, the
    // new one holds that same text.
    HelpWindow *help = helpWindow();
    if (!help) {
        help = makeHelpWindow();
        showWindow(help);
    }
    if (accepted)
        HelpPrinter::print(&printer, help->text(), stamp);
    help->close();
}

// --- the end -------------------------------------------------------------------

void App::quitCommand() {
    if (GameWindow *w = gameWindow())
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
    closeAll(closing);
    Session::EndResult result = m_session.saveAtEnd();
    if (!result.toTell.isEmpty()) {
        tellUnsaved(result.toTell);
        // A signal while the box waited: the saves are tried once more, and
        // the program ends whatever comes of it.
        if (m_signalDuringEndBox)
            result = m_session.saveAtEnd();
    }
    m_endFailed = !result.failures.isEmpty();
    QCoreApplication::quit();
}

void App::tellUnsaved(const QList<Store::Failure> &failures) {
    QMessageBox box(QMessageBox::NoIcon, QString(), FileMessages::quitFailure(failures),
                    QMessageBox::Ok);
    m_endBox = &box;
    MsgBox::run(m_desktop, box);
    m_endBox = nullptr;
}

void App::saveForSessionEnd(const std::function<bool()> &mayTell) {
    // Before the stores are all loaded there is nothing of the player's to
    // save; the end saves from then on.
    if (m_ending || !m_started)
        return;
    const Session::EndResult result = m_session.saveAtEnd();
    if (!result.toTell.isEmpty() && mayTell && mayTell())
        tellUnsaved(result.toTell);
}

void App::endBySignal() {
    if (m_ending) {
        if (m_endBox) {
            m_signalDuringEndBox = true;
            m_endBox->close();
        }
        return;
    }
    // What goes wrong from now on is told by the end, in its one box.
    m_session.stopTelling();
    // A modal box or dialog would hold the quit inside its own loop: close
    // it first (the way Escape would), then quit from the main loop.
    QWidget *last = nullptr;
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (modal == last)
            break;
        last = modal;
        modal->close();
    }
    if (m_endRequested)
        return;
    m_endRequested = true;
    // During start-up, start() ends the program once it is over.
    if (m_starting)
        return;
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
