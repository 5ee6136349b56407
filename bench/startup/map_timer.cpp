// Launches a program and times it to the moment the X server maps its window.
//   map_timer TITLE SETTLE_MS PROGRAM [ARGS...]
// Watches the root window's children before the program starts, so no event
// is missed; the first MapNotify of a window named TITLE ends the wait.
// Prints one line: milliseconds to the map (fraction kept), the resident
// memory SETTLE_MS after the map and its peak, in kB. Then ends the program.
// With MAP_TIMER_CLOCK set, it also tells on stderr the launch and the map on
// the CLOCK_MONOTONIC scale (ms), to line up checkpoints the program prints.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

static double nowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// A window may be gone by the time its name is asked for.
static int ignoreErrors(Display *, XErrorEvent *) {
    return 0;
}

static long statusField(pid_t pid, const char *field) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            value = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return value;
}

static bool hasTitle(Display *dpy, Window w, const char *title) {
    char *name = nullptr;
    bool match = false;
    if (XFetchName(dpy, w, &name) && name) {
        match = std::strcmp(name, title) == 0;
        XFree(name);
    }
    if (!match) { // Qt also sets the UTF-8 name
        XTextProperty prop;
        Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
        if (XGetTextProperty(dpy, w, &prop, netName) && prop.value) {
            match = std::strcmp(reinterpret_cast<char *>(prop.value), title) == 0;
            XFree(prop.value);
        }
    }
    return match;
}

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const char *title = argv[1];
    const int settleMs = std::atoi(argv[2]);
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::_Exit(127);
    }
    if (pid < 0)
        return 2;

    double mapped = -1;
    const int fd = ConnectionNumber(dpy);
    const double giveUp = t0 + 60000;
    while (mapped < 0) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && hasTitle(dpy, ev.xmap.window, title)) {
                mapped = nowMs() - t0;
                break;
            }
        }
        if (mapped >= 0)
            break;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "map_timer: %s ended before its window was mapped\n", argv[3]);
            return 1;
        }
        if (nowMs() > giveUp) {
            std::fprintf(stderr, "map_timer: no window \"%s\" within a minute\n", title);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 20);
    }
    if (std::getenv("MAP_TIMER_CLOCK"))
        std::fprintf(stderr, "launch %.2f\nmapped %.2f\n", t0, t0 + mapped);
    if (settleMs > 0)
        usleep(useconds_t(settleMs) * 1000);
    const long rss = statusField(pid, "VmRSS");
    const long hwm = statusField(pid, "VmHWM");
    // SIGTERM ends a Qt program at once; one that does not go within two
    // seconds is killed.
    kill(pid, SIGTERM);
    for (int i = 0; i < 200 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        usleep(10000);
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(dpy);
    std::printf("%.2f %ld %ld\n", mapped, rss, hwm);
    return 0;
}
