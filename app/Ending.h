#pragma once

class App;

// How the program ends when it is not the user who quits: SIGTERM, SIGHUP
// and SIGINT (a desktop logging out, a terminal closing, Ctrl+C) are
// handled like the Quit command, so the stores are saved first.
namespace Ending {

// Catches the three signals. Call first thing in main(), before any thread
// exists; a signal that arrives before watch() waits for it.
// A signal ignored when the program started (nohup) stays ignored.
void catchSignals();

// Once the application exists, before it starts: a caught signal is handed
// to App::endBySignal() by the first event loop that runs, the loop of a
// message box at start-up included.
void watch(App &app);

} // namespace Ending
