#pragma once
// Shared fixtures for the tests: a private config folder per test, a
// desktop whose message boxes are answered without showing, sounds recorded
// instead of played, and the program made as main() makes it, with these.
#include "app/App.h"
#include "app/Session.h"
#include "common/core/storage.h"
#include "common/widgets/accessibility.h"
#include "common/widgets/desktop.h"
#include "common/widgets/fonts.h"
#include "common/widgets/msgbox.h"
#include "common/widgets/placement.h"
#include "controls.h"
#include "game/Game.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace TestUtil {

// Points $XDG_CONFIG_HOME at `path` (which may be missing, or a file) while
// it lives.
class ConfigAt {
public:
    explicit ConfigAt(const QString &path) : m_old(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", path.toUtf8());
    }
    ~ConfigAt() { qputenv("XDG_CONFIG_HOME", m_old); }
    ConfigAt(const ConfigAt &) = delete;
    ConfigAt &operator=(const ConfigAt &) = delete;

private:
    QByteArray m_old;
};

// A fresh, empty config folder; $XDG_CONFIG_HOME points at it while it lives.
class ConfigDir {
public:
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.path() + u'/' + name; }

private:
    QTemporaryDir m_dir;
    ConfigAt m_at{m_dir.path()};
};

// Closes every window of the program and lets deferred deletions run, so
// the next test starts with none.
inline void closeAllWindows() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The desktop of the tests: every message box is recorded and answered
// with the button whose standard role matches `answer` (OK by default)
// without showing anything; the file and print dialogs answer as the test
// says (cancelled unless it says more); the addresses handed to the system
// are recorded, and taken unless `urlsTaken` is false. With `real`, all of
// it goes to the desktop as it is: boxes wait, dialogs show, addresses go
// to the system.
struct FakeDesktop : Desktop {
    struct Seen {
        QString title, text, informative;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString defaultButton;
    };
    QList<Seen> seen;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // When set, clicks the button with this caption instead.
    QString answerCaption;
    // When set, each box goes here instead (after it is recorded), and the
    // button it returns is the one clicked.
    std::function<QAbstractButton *(QMessageBox &)> onBox;

    using FileChooser =
        std::function<QString(QWidget *parent, const QString &title, const QString &folder)>;
    FileChooser onOpenFile;
    FileChooser onSaveFile;
    // The print dialog: gets the printer to set up, returns false to cancel.
    std::function<bool(QPrinter &)> onPrint;
    QList<QUrl> opened;
    bool urlsTaken = true;
    bool real = false;

    QAbstractButton *runBox(QMessageBox &box) override {
        if (real)
            return Desktop::runBox(box);
        Seen s{box.windowTitle(), box.text(), box.informativeText(), box.icon(), {}, {}};
        for (QAbstractButton *b : box.buttons())
            s.buttons.append(b->text());
        if (box.defaultButton())
            s.defaultButton = box.defaultButton()->text();
        seen.append(s);
        if (onBox)
            return onBox(box);
        for (QAbstractButton *b : box.buttons()) {
            if (!answerCaption.isEmpty() ? b->text() == answerCaption
                                         : box.standardButton(b) == answer)
                return b;
        }
        return nullptr;
    }
    QString fileToOpen(QWidget *parent, const QString &title, const QString &folder,
                       const QString &filters) override {
        if (real)
            return Desktop::fileToOpen(parent, title, folder, filters);
        return onOpenFile ? onOpenFile(parent, title, folder) : QString();
    }
    QString fileToSave(QWidget *parent, const QString &title, const QString &folder,
                       const QString &filters) override {
        if (real)
            return Desktop::fileToSave(parent, title, folder, filters);
        return onSaveFile ? onSaveFile(parent, title, folder) : QString();
    }
    bool setUpPrinter(QPrinter &printer) override {
        if (real)
            return Desktop::setUpPrinter(printer);
        return onPrint && onPrint(printer);
    }
    bool openUrl(const QUrl &url) override {
        if (real)
            return Desktop::openUrl(url);
        opened.append(url);
        return urlsTaken;
    }
};

// The game's sounds, recorded by name ("Microwave" at the end of a turn,
// "OK3" for a new high score) instead of played: each has played at once.
struct SoundLog : GameSounds {
    QStringList played;
    void play(Kind kind) override {
        played.append(kind == Kind::TimeUp ? QStringLiteral("Microwave") : QStringLiteral("OK3"));
        emit finished();
    }
};

// What a test hands the program instead of the real thing; nullptr for
// what it leaves as it is: the desktop (none: the program's FakeDesktop),
// the sounds (none: the built-in sounds, really played), the clock (none:
// the real one-second clock) and the update feed.
struct Fakes {
    Desktop *desktop = nullptr;
    GameSounds *sounds = nullptr;
    TurnClock *clock = nullptr;
    UpdateWindow::Feed feed;
};

// The program as main() makes it: the player's data (the session) and the
// application on it. start() runs the start-up and returns the main window.
// Make it after the test's config folder, so that it goes first.
struct Program {
    explicit Program(const Fakes &fakes = Fakes())
        : desktop(fakes.desktop ? *fakes.desktop : boxes), session(desktop),
          app(session, seams(fakes)) {}

    // Its desktop, unless the test gave another.
    FakeDesktop boxes;
    Desktop &desktop;
    Session session;
    App app;

    GameWindow *start() { return app.start(); }
    // The windows, made when missing, after the start-up.
    MaintenanceWindow *maintenance() {
        start();
        return app.makeMaintenanceWindow();
    }
    // High Scores, shown when it is made (by the start-up too).
    HighScoresWindow *highScores() {
        const bool fresh = !app.highScoresWindow();
        start();
        HighScoresWindow *w = app.makeHighScoresWindow();
        if (fresh)
            Placement::showWindow(w, app.gameWindow());
        return w;
    }
    // The windows close as at the program's end, the main window first.
    ~Program() {
        if (GameWindow *w = app.gameWindow())
            w->close();
        closeAllWindows();
    }

private:
    Seams seams(const Fakes &fakes) {
        // Fonts and the accessibility factory are set up as main() sets them up.
        Fonts::installSubstitutions();
        Accessibility::install();
        Seams s(desktop);
        s.sounds = fakes.sounds;
        s.clock = fakes.clock;
        s.feed = fakes.feed;
        return s;
    }
};

// An item of a window's menu bar, by its object name.
inline QAction *menuItem(QMainWindow *w, const QString &name) {
    return w && w->menuBar() ? w->menuBar()->findChild<QAction *>(name) : nullptr;
}

inline QByteArray readBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What is wrong with a menu bar's titles, one line each: a title not wholly
// inside the bar, or cut short, or the extension button "»" shown. Empty
// when every title is in view.
inline QStringList menuTitleFaults(QMenuBar *bar) {
    QStringList faults;
    for (QAction *title : bar->actions()) {
        const QRect r = bar->actionGeometry(title);
        const int text = bar->fontMetrics().horizontalAdvance(QString(title->text()).remove(u'&'));
        if (!r.isValid() || r.left() < 0 || r.right() >= bar->width())
            faults << title->text() + QStringLiteral(" lies outside the bar");
        else if (r.width() <= text)
            faults << title->text() + QStringLiteral(" is cut short");
    }
    auto *extension = bar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
    if (extension && extension->isVisible())
        faults << QStringLiteral("the extension button shows");
    return faults;
}

// Seeds a config folder for a quick game: the one word "cat", the given
// preferences, and ten scores of 0, so any positive total enters the table.
inline bool seedOneWordGame(const ConfigDir &dir, const QByteArray &prefs = "False\n30\n") {
    return writeBytes(dir.file(QString::fromLatin1(Storage::DictionaryFile)), "cat\n") &&
           writeBytes(dir.file(QString::fromLatin1(Storage::PreferencesFile)), prefs) &&
           writeBytes(dir.file(QString::fromLatin1(Storage::ScoresFile)),
                      QByteArray("Nobody\t0\n").repeated(10));
}

// Puts a file no reader may wait on or swallow at `path`: "pipe" (a FIFO
// with no writer), "zero link" (a link to the endless zero device), "folder",
// or "over 1 GB" (a sparse file a byte over the readers' limit, which takes
// no disk space). Returns false when it could not be made.
inline bool makeBadFile(const QString &path, const QString &kind) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("zero link")) {
        // As root (a build machine's test run), the link leads to a private
        // node of the same device: a fault that saved through the link would
        // then replace that node, never the system's /dev/zero.
        QString target = QStringLiteral("/dev/zero");
        if (::geteuid() == 0) {
            target = path + QStringLiteral(".zero-device");
            if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                return false;
        }
        return QFile::link(target, path);
    }
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("over 1 GB")) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("word\n") == 5 &&
               f.resize((qint64(1) << 30) + 1);
    }
    return false;
}

// What a file is, without opening it: its inode, type, size, change time
// and link target. Equal states mean nothing was written to, replaced or removed.
inline QString fileState(const QString &path, int linksToFollow = 8) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    // A link is followed too (a few links deep: a loop never ends): what it
    // leads to must stay as it was.
    const QString target = QFile::symLinkTarget(path);
    QString followed;
    if (!target.isEmpty())
        followed =
            target + QStringLiteral(": ") +
            (linksToFollow > 0 ? fileState(target, linksToFollow - 1) : QStringLiteral("..."));
    return QStringLiteral("inode %6 mode %1 size %2 changed %3.%4 target %5")
        .arg(st.st_mode, 0, 8)
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(followed)
        .arg(qulonglong(st.st_ino));
}

// No web browser or mail program can be found while it lives: PATH leads to
// a folder of its own that holds only the programs named (the tools a test
// runs), and the variables that name a browser are unset.
class NoBrowser {
public:
    explicit NoBrowser(const QStringList &keep = {}) {
        for (const QString &tool : keep)
            QFile::link(QStandardPaths::findExecutable(tool), m_dir.filePath(tool));
        for (const char *name : {"PATH", "BROWSER", "DEFAULT_BROWSER"})
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv("PATH", QFile::encodeName(m_dir.path()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    ~NoBrowser() {
        for (const Saved &v : m_saved) {
            if (v.set)
                qputenv(v.name, v.value);
            else
                qunsetenv(v.name);
        }
    }
    NoBrowser(const NoBrowser &) = delete;
    NoBrowser &operator=(const NoBrowser &) = delete;

private:
    struct Saved {
        const char *name;
        bool set;
        QByteArray value;
    };
    QTemporaryDir m_dir;
    std::vector<Saved> m_saved;
};

// Sends a signal to a child process while it runs. A process that has ended
// has the id 0, and kill(0, ...) would hit the whole process group, the test
// runner included: that is never sent.
inline void signalProcess(QProcess &process, int sig) {
    const qint64 pid = process.processId();
    if (pid > 0 && process.state() != QProcess::NotRunning)
        ::kill(pid_t(pid), sig);
}

// Listens as a screen reader does for announcements while it lives: a
// notification that is shown is spoken, by the name it has then. (Qt tells
// the accessibility bus of a widget shown where it sends the widget its show
// event; the offscreen platform of the tests has no bridge to listen to.)
class ScreenReader : public QObject {
public:
    ScreenReader() { QCoreApplication::instance()->installEventFilter(this); }
    ~ScreenReader() override { QCoreApplication::instance()->removeEventFilter(this); }
    QStringList spoken;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(watched);
            if (a && a->role() == QAccessible::Notification)
                spoken.append(a->text(QAccessible::Name));
        }
        return false;
    }
};

// Ticks the countdown until the running turn is over; false if it never ends.
inline bool runOutTurn(Game &game) {
    for (int i = 0; i < 1000 && game.clock()->isRunning(); ++i)
        game.tick();
    return !game.clock()->isRunning();
}

// After the end of a turn the window holds Return, Enter and Space back
// while the answer shows (1.5 s, its AnswerTimer): cuts that time short, as
// if it had passed. Returns false when the keys are still held back.
inline bool answerShown(GameWindow *w) {
    QTimer *timer = controls(w).answerTimer;
    if (timer->isActive())
        timer->start(0);
    return QTest::qWaitFor([timer] { return !timer->isActive(); });
}

} // namespace TestUtil
