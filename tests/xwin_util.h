#pragma once
// Helpers of the real-window tests (tests/xwin_*.cpp): input through the X
// server with xdotool, as a player's, and what the X server says of the
// windows. Run under Xvfb with a window manager (tests/run_with_wm.sh).
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace XWin {

// Runs xdotool and waits for it while this program goes on handling events.
// xdotool reads its arguments in the character set of its locale, and the
// test's locale need not be installed: it is told they are UTF-8.
inline bool xdotool(const QStringList &args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForStarted(5000))
        return false;
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000))
        return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline QString num(qint64 n) {
    return QString::number(n);
}

// A point in the program's coordinates as the X server counts pixels: the
// two differ by QT_SCALE_FACTOR.
inline QPoint toServer(const QWidget *w, const QPoint &p) {
    const qreal ratio =
        w->window()->windowHandle() ? w->window()->windowHandle()->devicePixelRatio() : 1.0;
    return QPoint(qRound(p.x() * ratio), qRound(p.y() * ratio));
}

// Where the X server has the pointer.
inline QPoint pointer() {
    QProcess p;
    p.start(QStringLiteral("xdotool"), {"getmouselocation", "--shell"});
    p.waitForFinished(5000);
    QPoint at(-1, -1);
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("X="))
            at.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            at.setY(line.mid(2).toInt());
    }
    return at;
}

inline void clickAt(const QWidget *w, const QPoint &local) {
    const QPoint p = toServer(w, w->mapToGlobal(local));
    // "mousemove --sync" waits for the pointer to move, so it would wait in
    // vain where the pointer already is (a second click on the same button).
    if (pointer() == p)
        QVERIFY(xdotool({"click", "1"}));
    else
        QVERIFY(xdotool({"mousemove", "--sync", num(p.x()), num(p.y()), "click", "1"}));
    QTest::qWait(100);
}

inline void clickOn(const QWidget *w) {
    clickAt(w, w->rect().center());
}

inline void type(const QString &text) {
    QVERIFY(xdotool({"type", "--delay", "40", text}));
    QTest::qWait(100);
}

// Types a text into `field`, which has the keyboard focus, until the field
// holds it (three tries). For a letter its keyboard layout lacks, xdotool
// maps the letter to a spare key for a moment; a program that reads the key
// after the mapping was undone gets no letter (a race of the test's typing,
// not of the program). The field is emptied before each new try.
inline bool typeInto(QLineEdit *field, const QString &text) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            field->clear();
        type(text);
        if (QTest::qWaitFor([&] { return field->text() == text; }, 3000))
            return true;
    }
    return false;
}

inline void key(const QString &name) {
    QVERIFY(xdotool({"key", name}));
    QTest::qWait(100);
}

// What xwininfo says of an X window: "Absolute upper-left X:" and so on.
inline QRect xwininfo(const QStringList &args) {
    QProcess p;
    p.start(QStringLiteral("xwininfo"), args);
    p.waitForFinished(5000);
    int x = -1, y = -1, width = 0, height = 0;
    for (QByteArray line : p.readAllStandardOutput().split('\n')) {
        line = line.trimmed();
        const int value = line.mid(line.indexOf(':') + 1).trimmed().toInt();
        if (line.startsWith("Absolute upper-left X:"))
            x = value;
        else if (line.startsWith("Absolute upper-left Y:"))
            y = value;
        else if (line.startsWith("Width:"))
            width = value;
        else if (line.startsWith("Height:"))
            height = value;
    }
    return QRect(x, y, width, height);
}

// The position of a window's content area on the screen as the X server has
// it (xwininfo's absolute position; xdotool's adds the frame offset twice).
inline QPoint serverPosition(QWidget *w) {
    return xwininfo({"-id", QString::number(w->winId())}).topLeft();
}

// A property of a window as xprop prints it ("WM_TRANSIENT_FOR(WINDOW):
// window id # 0x...").
inline QString xprop(QWidget *w, const QString &property) {
    QProcess p;
    p.start(QStringLiteral("xprop"), {"-id", QString::number(w->winId()), property});
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The window with the frame the window manager put around it
// (_NET_FRAME_EXTENTS: left, right, top, bottom), in server pixels.
inline QRect serverFrame(QWidget *w) {
    const QRect content = xwininfo({"-id", QString::number(w->winId())});
    const QString extents = xprop(w, QStringLiteral("_NET_FRAME_EXTENTS"));
    const QStringList parts = extents.section(u'=', 1).split(u',');
    if (parts.size() != 4)
        return content;
    return content.adjusted(-parts[0].trimmed().toInt(), -parts[2].trimmed().toInt(),
                            parts[1].trimmed().toInt(), parts[3].trimmed().toInt());
}

// A sound that plays for a second, as the real ones do where there is an
// audio device; the game holds the player's input back meanwhile.
struct HeldBackSound : GameSounds {
    explicit HeldBackSound(std::function<void()> whilePlaying = {})
        : m_whilePlaying(std::move(whilePlaying)) {
        m_end.setSingleShot(true);
        connect(&m_end, &QTimer::timeout, this, &GameSounds::finished);
    }
    void play(Kind) override {
        if (m_whilePlaying)
            m_whilePlaying();
        m_end.start(1000);
    }

private:
    std::function<void()> m_whilePlaying;
    QTimer m_end;
};

// Answers the next message box the program shows. A box runs a loop of its
// own while it shows: it is looked at from within that loop, once it has
// the keyboard (or has waited for it five seconds in vain). Notes its text and the window it
// belongs to at the X server (WM_TRANSIENT_FOR), lets `whileShown` act on it, then presses Return
// (its default button). Should that not close it, it is closed, so the test goes on.
class BoxAnswer : public QObject {
public:
    QString text;
    QString owner;
    bool hadKeyboard = false;
    bool closedByReturn = false;
    std::function<void(QMessageBox *)> whileShown;

    BoxAnswer() {
        m_poll.setInterval(100);
        connect(&m_poll, &QTimer::timeout, this, &BoxAnswer::poll);
        m_poll.start();
    }
    bool answered() const { return !m_poll.isActive(); }
    // Whether the box belonged to the window of that X id.
    bool belongsTo(WId window) const {
        return owner.endsWith(QStringLiteral("0x") + QString::number(window, 16));
    }

private:
    void poll() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // A box that never gets the keyboard is a fault, not a reason to
        // wait for ever.
        if (!m_shown.isValid())
            m_shown.start();
        hadKeyboard = box->isActiveWindow();
        if (!hadKeyboard && m_shown.elapsed() < 5000)
            return;
        m_poll.stop();
        QTest::qWait(300); // the window manager places it
        text = box->text();
        owner = xprop(box, QStringLiteral("WM_TRANSIENT_FOR"));
        if (whileShown)
            whileShown(box);
        if (box->isVisible()) {
            key(QStringLiteral("Return"));
            closedByReturn = QTest::qWaitFor([box] { return !box->isVisible(); }, 3000);
        }
        if (box->isVisible())
            box->reject();
    }

    QTimer m_poll;
    QElapsedTimer m_shown;
};

// The program's windows on the screen from the bottom up, as the window
// manager stacks them (_NET_CLIENT_LIST_STACKING).
inline QList<WId> stacking() {
    QProcess p;
    p.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    p.waitForFinished(5000);
    QList<WId> ids;
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    for (const QString &id : out.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
        ids.append(WId(id.trimmed().toULongLong(nullptr, 16)));
    return ids;
}

inline void bringToFront(QWidget *w) {
    QVERIFY(QTest::qWaitForWindowExposed(w));
    xdotool({"windowactivate", "--sync", QString::number(w->winId())});
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Saves the whole screen as xwin_NAME.png in $TW_ARTIFACTS, when it is set.
inline void screenshot(QWidget *w, const QString &name) {
    const QString folder = qEnvironmentVariable("TW_ARTIFACTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w->screen()->grabWindow(0).save(folder + QStringLiteral("/xwin_") + name + ".png");
}

} // namespace XWin
