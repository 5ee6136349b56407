#include "common/widgets/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace Placement {

namespace {

// The frame a window manager puts around a window: the window's own once it
// has been framed, else the main window's (the same window manager frames
// both alike), else none known yet.
QMargins frameMargins(const QWidget *w, const QWidget *main) {
    for (const QWidget *framed : {w, main}) {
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
void placeBeforeShowing(QWidget *w, const QWidget *main) {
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
        const QMargins frame = frameMargins(w, main);
        content.moveCenter(over.center() + QPoint((frame.left() - frame.right()) / 2,
                                                  (frame.top() - frame.bottom()) / 2));
    }
    placeContent(w, content.topLeft(), main);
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

void showWindow(QWidget *w, const QWidget *main) {
    if (!w->isVisible())
        placeBeforeShowing(w, main);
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

void placeContent(QWidget *w, const QPoint &topLeft, const QWidget *main) {
    QPoint content = topLeft;
    const QRect available = availableAreaAt(topLeft);
    if (!available.isEmpty()) {
        const QMargins frame = frameMargins(w, main);
        const QRect fitted = fitFrame(QRect(topLeft, w->size()).marginsAdded(frame), available);
        content = fitted.topLeft() + QPoint(frame.left(), frame.top());
    }
    // setGeometry places the content area; move() would place the frame.
    w->setGeometry(QRect(content, w->size()));
}

void showAt(QWidget *w, const QPoint &topLeft, const QWidget *main) {
    placeContent(w, topLeft, main);
    showWindow(w, main);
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

} // namespace Placement
