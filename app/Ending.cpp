#include "app/Ending.h"

#include "app/App.h"
#include "common/widgets/storage.h"

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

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
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &byte, 1);
    errno = saved;
}
#endif

class CloseWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Close && watched->isWidgetType())
            Storage::setEnding(true);
        return false;
    }
};

bool s_quitting = false;

void quitFromSignal() {
    if (s_quitting || Storage::ending())
        return;
    s_quitting = true;
    // A modal box or dialog would hold the quit inside its own loop: close
    // it first (the way Escape would), then quit from the main loop.
    QWidget *last = nullptr;
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (modal == last)
            break;
        last = modal;
        modal->close();
    }
    QTimer::singleShot(0, qApp, [] { App::quitCommand(); });
}

} // namespace

void catchSignals() {
#ifdef Q_OS_UNIX
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(sig, &action, nullptr);
    }
#endif
}

void watch(QWidget *mainWindow) {
    if (mainWindow)
        mainWindow->installEventFilter(new CloseWatcher(mainWindow));
#ifdef Q_OS_UNIX
    if (s_pipe[0] < 0 || !qApp)
        return;
    auto *notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char buffer[64];
        while (::read(s_pipe[0], buffer, sizeof buffer) > 0) {
        }
        quitFromSignal();
    });
#endif
}

int exitStatus(int loopStatus) {
    return loopStatus == 0 && Storage::failedWhileEnding() ? 1 : loopStatus;
}

} // namespace Ending
