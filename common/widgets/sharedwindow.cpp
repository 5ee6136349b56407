#include "common/widgets/sharedwindow.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace SharedWindows {

namespace {

// The frame a window manager puts around a window: the window's own once it
// has been framed, else the main window's (the same window manager frames
// both alike), else none known yet.
QMargins frameMargins(const QWidget *w) {
    for (const QWidget *framed : {w, static_cast<const QWidget *>(mainWindow())}) {
        if (!framed || !framed->testAttribute(Qt::WA_WState_Created))
            continue;
        const QWindow *handle = framed->windowHandle();
        if (handle && handle->isVisible())
            return handle->frameMargins();
    }
    return {};
}

// Where a window goes when it is shown: where it was (or where the program
// put it), kept on the screen; a window the program never placed goes over
// the main window. The main window itself is placed by the window manager
// the first time.
void placeBeforeShowing(QWidget *w) {
    QWidget *main = mainWindow();
    const bool placed = w->testAttribute(Qt::WA_Moved);
    if ((w == main && !placed) || availableAreaAt(w->geometry().center()).isEmpty())
        return;
    QRect content = w->geometry();
    if (!placed) {
        const QRect over = main && main != w && main->isVisible()
                               ? main->frameGeometry()
                               : availableAreaAt(main ? main->geometry().center() : QPoint());
        // The frame's centre on the other's: the content sits below the
        // title bar.
        const QMargins frame = frameMargins(w);
        content.moveCenter(over.center() + QPoint((frame.left() - frame.right()) / 2,
                                                  (frame.top() - frame.bottom()) / 2));
    }
    placeContent(w, content.topLeft());
}

} // namespace

QRect fitFrame(const QRect &frame, const QRect &available) {
    QPoint at = frame.topLeft();
    if (at.x() + frame.width() > available.x() + available.width())
        at.setX(available.x() + available.width() - frame.width());
    if (at.y() + frame.height() > available.y() + available.height())
        at.setY(available.y() + available.height() - frame.height());
    at.setX(qMax(at.x(), available.x()));
    at.setY(qMax(at.y(), available.y()));
    return QRect(at, frame.size());
}

QRect availableAreaAt(const QPoint &point) {
    // The offscreen platform draws into memory: its one screen is a fixed
    // stand-in, not a screen that anybody looks at.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

static QList<QPointer<QWidget>> &registry() {
    static QList<QPointer<QWidget>> list;
    return list;
}

QList<QWidget *> all() {
    QList<QWidget *> out;
    for (const QPointer<QWidget> &p : registry())
        if (p && p->testAttribute(Qt::WA_DeleteOnClose))
            out.append(p);
    return out;
}

void registerWindow(QWidget *w) {
    registry().removeIf([](const QPointer<QWidget> &p) { return p.isNull(); });
    registry().append(w);
}

void showWindow(QWidget *w) {
    if (!w->isVisible())
        placeBeforeShowing(w);
    w->show();
    w->raise();
    // activateWindow() skips a window that Qt counts as active already, and
    // Qt counts a window as active while its transient parent is: ask for
    // the activation directly, so a window that belongs to another gets the
    // keyboard too.
    if (QWindow *handle = w->windowHandle())
        handle->requestActivate();
    else
        w->activateWindow();
}

void placeContent(QWidget *w, const QPoint &topLeft) {
    QPoint content = topLeft;
    const QRect available = availableAreaAt(topLeft);
    if (!available.isEmpty()) {
        const QMargins frame = frameMargins(w);
        const QRect fitted = fitFrame(QRect(topLeft, w->size()).marginsAdded(frame), available);
        content = fitted.topLeft() + QPoint(frame.left(), frame.top());
    }
    // setGeometry places the content area; move() would place the frame.
    w->setGeometry(QRect(content, w->size()));
}

void showAt(QWidget *w, const QPoint &topLeft) {
    placeContent(w, topLeft);
    showWindow(w);
}

QWidget *mainWindow() {
    const QList<QWidget *> windows = all();
    return windows.isEmpty() ? nullptr : windows.first();
}

QWidget *ownerWindow() {
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *main = mainWindow();
    return main && main->isVisible() ? main : nullptr;
}

void setTransientParent(QWidget *window, QWidget *owner) {
    if (!window || !owner || window == owner)
        return;
    // Both need their native windows; a window made here stays hidden.
    window->winId();
    owner->window()->winId();
    if (QWindow *handle = window->windowHandle())
        handle->setTransientParent(owner->window()->windowHandle());
}

void closeAll(QWidget *except) {
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : all())
        windows.append(w);
    // A Close handler may itself close other windows; skip those already closed.
    for (const QPointer<QWidget> &w : windows)
        if (w && w != except && w->testAttribute(Qt::WA_DeleteOnClose))
            w->close();
}

} // namespace SharedWindows
