/*
 * Turns these signals into an ordinary Quit: the handler only writes a byte into a non-blocking
 * pipe, and a notifier owned by the App reads it in the event loop and calls endBySignal().
 * watch() does nothing unless catchSignals() made the pipe.
 */
#include "app/Ending.h"

#include "app/App.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Ending {

namespace {

#ifdef Q_OS_UNIX
// The handler only writes a byte into this pipe; the event loop reads it.
int s_pipe[2] = {-1, -1};

extern "C" void onSignal(int) {
    // write() may change errno, which the interrupted code may be reading.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &byte, 1);
    errno = saved;
}
#endif

} // namespace

void catchSignals() {
#ifdef Q_OS_UNIX
    // A second call, or a failed pipe2, installs no handlers.
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART resumes system calls the signal interrupts instead of failing them with
        // EINTR.
        action.sa_flags = SA_RESTART;
        ::sigaction(sig, &action, nullptr);
    }
#endif
}

void watch(App &app) {
#ifdef Q_OS_UNIX
    if (s_pipe[0] < 0 || !QCoreApplication::instance())
        return;
    auto *notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, &app);
    QPointer<App> target(&app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [target] {
        char buffer[64];
        // All waiting bytes are drained, so several signals give one call; the non-blocking end
        // ends the loop once empty.
        while (::read(s_pipe[0], buffer, sizeof buffer) > 0) {
        }
        if (target)
            target->endBySignal();
    });
#endif
}

} // namespace Ending
