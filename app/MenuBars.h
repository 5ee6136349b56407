#pragma once

class QAction;
class QMenuBar;
class QWidget;

// The two menu bars: MenuBar1, the main bar of the game window, and
// MenuBar2, the reduced bar of the help window.
//
// Every menu and item is a QMenu / QAction whose objectName is the item's
// name ("FileMenu", "FilePrintHelp", "EditUndo", ...), so a window finds its
// items with bar->findChild<QAction *>("FilePrintHelp").
//
// How the commands reach their handlers:
//  - The application commands of MenuBar1 (everything but the Edit items)
//    are handed back in MainMenu; the application connects them to its
//    handlers. Their shortcuts (Ctrl+P, Ctrl+Q) have application
//    reach, so they work whatever window is in front, including the windows
//    that have no bar of their own (Maintenance, GameScores, Congratulations,
//    AboutBox, selfTest, updateWindow). Nothing needs to be done in those
//    windows.
//  - The Edit items of either bar act on the text field (QLineEdit,
//    QPlainTextEdit or QTextEdit) that has the focus in the bar's own window,
//    and are enabled only while that field can carry the command out.
//  - Quit, in either bar, is handed back too (HelpMenu::quit for the help
//    window's bar); the application connects it.
//
// The application gives the help window a bar of its own, made with
// createHelpBar, and connects the items handed back: Print Help and Quit to
// its own handlers; the Edit items are wired already.
// While such a window is the active window, MenuBar1's application-wide
// shortcuts step back to the main window's scope, so Ctrl+P and Ctrl+Q go to
// the window's own items (two matching shortcuts would be ambiguous, and Qt
// would fire neither).
namespace MenuBars {

// The items of MenuBar1 whose commands belong to the application.
struct MainMenu {
    QMenuBar *bar = nullptr;
    QAction *quit = nullptr;
    QAction *printHelp = nullptr;
    QAction *showScores = nullptr;
    QAction *showMaintenance = nullptr;
    QAction *soundOn = nullptr;
    QAction *soundOff = nullptr;
    QAction *checkNow = nullptr;
    QAction *showHelp = nullptr;
    QAction *about = nullptr;
};

// The items of MenuBar2 whose commands are not the Edit items.
struct HelpMenu {
    QMenuBar *bar = nullptr;
    QAction *printHelp = nullptr;
    QAction *quit = nullptr;
};

MainMenu createMainBar(QWidget *window);
HelpMenu createHelpBar(QWidget *window);

// True when `window` carries a bar of its own made by createHelpBar.
bool hasOwnBar(const QWidget *window);

} // namespace MenuBars
