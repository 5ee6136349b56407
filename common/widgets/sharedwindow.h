#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

// Each window class has one shared instance: created on first use (which runs
// its Open handler), destroyed when it closes; the next use creates a new one.
namespace SharedWindows {

// Every shared window that exists now, hidden ones included.
QList<QWidget *> all();
void registerWindow(QWidget *w);

// Makes a window visible and brings it to the front.
void showWindow(QWidget *w);

// Puts a window's content area (not its frame) at `topLeft` on the screen,
// as the layout gives positions; a window manager adds its frame around it.
void placeContent(QWidget *w, const QPoint &topLeft);

// Places a window's content area at `topLeft`, then shows it in front.
void showAt(QWidget *w, const QPoint &topLeft);

// The main window: the first shared window made, which lives for the whole
// run. nullptr when it is gone.
QWidget *mainWindow();

// The window a message box or a small window belongs to: the active window,
// else the main window while it is on screen; nullptr when neither is.
QWidget *ownerWindow();

// Makes `window` belong to `owner` for the window manager (which opens it
// over the owner) without making it the owner's child: `window` stays a
// shared top-level window of its own. Does nothing when either is missing.
void setTransientParent(QWidget *window, QWidget *owner);

// Closes every shared window except `except`, hidden ones too, so their Close
// handlers run (the dictionary is saved by the Maintenance window's).
void closeAll(QWidget *except = nullptr);

} // namespace SharedWindows

// W provides void onOpen() (run once the instance is registered, as the
// window's Open handler) and static constexpr bool VisibleWhenCreated. A
// window with a default constructor is made by instance(); a window made
// from what it shows (a store) is made by the function given to
// instance(make).
template <class W> class Shared {
public:
    static W *instance() {
        return instance([] { return new W(); }, W::VisibleWhenCreated);
    }
    // The instance, created hidden when it does not exist: for a window that
    // is set up before it is first shown, so that it never flashes on screen.
    static W *hiddenInstance() {
        return instance([] { return new W(); }, false);
    }
    // The instance, made by `make` when none exists; a new one is shown when
    // `showIfNew`.
    template <class Make> static W *instance(Make make, bool showIfNew) {
        if (!exists()) {
            ptr = make();
            ptr->setAttribute(Qt::WA_DeleteOnClose);
            SharedWindows::registerWindow(ptr);
            ptr->onOpen();
            if (showIfNew && ptr)
                SharedWindows::showWindow(ptr);
        }
        return ptr;
    }
    // The instance when one exists, without creating it.
    static W *existing() { return exists() ? ptr.data() : nullptr; }
    // A closed window gives up WA_DeleteOnClose and waits for its deferred
    // deletion; it no longer counts as the instance.
    static bool exists() { return ptr && ptr->testAttribute(Qt::WA_DeleteOnClose); }

private:
    static inline QPointer<W> ptr;
};
