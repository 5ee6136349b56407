#include "common/widgets/sharedwindow.h"

#include <QApplication>
#include <QEvent>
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

// Moves a window whose frame is not inside its screen's available area
// into it.
void fitOnScreen(QWidget *w) {
    const QRect frame = w->frameGeometry();
    const QRect available = availableAreaAt(frame.center());
    if (available.isEmpty() || available.contains(frame))
        return;
    const QRect fitted = fitFrame(frame, available);
    if (fitted.topLeft() != frame.topLeft())
        w->move(fitted.topLeft()); // move() places the frame
}

// Keeps a window that is being shown on its screen, once: when its native
// window is first exposed, the window manager has framed and placed it.
class FitWhenExposed : public QObject {
public:
    static void watch(QWidget *w) {
        QWindow *handle = w->windowHandle();
        if (!handle || availableAreaAt(w->geometry().center()).isEmpty())
            return;
        if (handle->isExposed()) {
            fitOnScreen(w);
            return;
        }
        // One watcher per window: a window shown twice before it is
        // exposed is fitted once.
        if (w->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly))
            return;
        handle->installEventFilter(new FitWhenExposed(w));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            fitOnScreen(static_cast<QWidget *>(parent()));
            deleteLater();
        }
        return false;
    }

private:
    explicit FitWhenExposed(QWidget *w) : QObject(w) { setObjectName(name()); }
    static QString name() { return QStringLiteral("tumblewickFitWhenExposed"); }
};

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
    const bool wasHidden = !w->isVisible();
    w->show();
    if (wasHidden)
        FitWhenExposed::watch(w);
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
