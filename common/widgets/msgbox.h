#pragma once
#include <QMessageBox>
#include <QString>

class Desktop;

// Every message box of the program goes through here, so that texts are
// always shown as plain text, every box opens over the window it belongs to,
// and the desktop it is given runs it (tests give one that answers without
// showing anything).
namespace MsgBox {

// Results, as the classic message box numbers them.
enum Result { OK = 1, Cancel = 2 };

// A message with a single OK button and no title. A box without a `parent`
// belongs to the window a Desktop::Owner names, else to the active window,
// else to the main window (see run()).
void show(Desktop &desktop, const QString &text, QWidget *parent = nullptr);

// The clearing confirmation: caution icon, OK and Cancel, Cancel the default
// and escape button. Returns OK (1) or Cancel (2).
int confirm(Desktop &desktop, const QString &text, QWidget *parent = nullptr);

// Runs a prepared box on the desktop and returns the button that was
// clicked, or nullptr when it was closed without one. A box made without a
// parent gets Desktop::ownerWindow() as its parent. Once the box has gone,
// the window it belongs to is in front again, with the keyboard.
QAbstractButton *run(Desktop &desktop, QMessageBox &box);

} // namespace MsgBox
