#pragma once

class QWidget;

// How the program ends when it is not the user who quits: SIGTERM, SIGHUP
// and SIGINT (a desktop logging out, a terminal closing, Ctrl+C) are
// handled like the Quit command, so the windows close and save first.
namespace Ending {

// Catches the three signals. Call first thing in main(), before any thread
// exists; a signal that arrives before watch() waits for the event loop.
// A signal ignored when the program started (nohup) stays ignored.
void catchSignals();

// Once the application object and the main window exist: a caught signal
// closes any modal box and runs Quit; and from the moment the main window
// starts to close, saves know that the program is ending.
void watch(QWidget *mainWindow);

// The program's exit status: the event loop's, or 1 when a save failed
// while the program was ending.
int exitStatus(int loopStatus);

} // namespace Ending
