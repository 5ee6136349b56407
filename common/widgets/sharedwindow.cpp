#include "common/widgets/sharedwindow.h"

#include <QApplication>
#include <QWindow>

namespace SharedWindows {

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
    // setGeometry places the content area; move() would place the frame.
    w->setGeometry(QRect(topLeft, w->size()));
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
