#pragma once
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>

// Every message box of the program goes through here, so that texts are
// always shown as plain text, every box opens over the window it belongs to,
// and tests can answer a box without showing it.
namespace MsgBox {

// Results, as the classic message box numbers them.
enum Result { OK = 1, Cancel = 2 };

// A message with a single OK button and no title. A box without a `parent`
// belongs to the window an Owner names, else to the active window, else to
// the main window (see run()).
void show(const QString &text, QWidget *parent = nullptr);

// The clearing confirmation: caution icon, OK and Cancel, Cancel the default
// and escape button. Returns OK (1) or Cancel (2).
int confirm(const QString &text, QWidget *parent = nullptr);

// Runs a prepared box modally (or through the test hook) and returns the
// button that was clicked, or nullptr when it was closed without one. A box
// made without a parent gets the window an Owner names, else
// SharedWindows::ownerWindow(), as its parent. Once the box has closed, the
// window it belongs to is in front again, with the keyboard.
QAbstractButton *run(QMessageBox &box);

// While it lives, a box made without a parent belongs to `window`: the
// window whose action the box reports, whichever window is active then
// (after a file dialog, or while the window closes, the window manager may
// not have given the keyboard back to it yet). A null or hidden window
// changes nothing.
class Owner {
public:
    explicit Owner(QWidget *window);
    ~Owner();
    Owner(const Owner &) = delete;
    Owner &operator=(const Owner &) = delete;

private:
    QPointer<QWidget> m_previous;
};

// A test hook: when set, no box is shown; the hook receives the box with its
// text, icon and buttons, and returns the button to click (nullptr = closed).
using Hook = std::function<QAbstractButton *(QMessageBox &)>;
void setHook(Hook hook);
bool hasHook();

} // namespace MsgBox
