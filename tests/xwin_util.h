#pragma once
// Helpers of the real-window tests (tests/xwin_*.cpp): input through the X
// server with xdotool, as a player's, and what the X server says of the
// windows. Run under Xvfb with a window manager (tests/run_with_wm.sh).
#include "testutil.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTest>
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
