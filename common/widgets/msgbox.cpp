#include "common/widgets/msgbox.h"

#include "common/widgets/desktop.h"

#include <QLabel>
#include <QPushButton>

namespace MsgBox {

QAbstractButton *run(Desktop &desktop, QMessageBox &box) {
    // Texts may come from files, the network or the user: markup in them is
    // shown as characters. The secondary text has no format setting of its
    // own, so its label is set directly.
    box.setTextFormat(Qt::PlainText);
    const auto labels = box.findChildren<QLabel *>();
    for (QLabel *label : labels)
        label->setTextFormat(Qt::PlainText);
    // A box with a parent opens centred over it, not where the window
    // manager puts new windows. Should the parent go while the box is up,
    // the box (owned by its caller) is let go of first.
    if (!box.parentWidget()) {
        if (QWidget *owner = desktop.ownerWindow()) {
            box.setParent(owner, box.windowFlags() | Qt::Dialog);
            QObject::connect(owner, &QObject::destroyed, &box,
                             [&box] { box.setParent(nullptr, box.windowFlags()); });
        }
    }
    QAbstractButton *clicked = desktop.runBox(box);
    // The window manager may hand the keyboard to another window once the
    // box has gone: the window it belongs to comes back to the front.
    if (QWidget *owner = box.parentWidget(); owner && owner->window()->isVisible()) {
        owner->window()->raise();
        owner->window()->activateWindow();
    }
    return clicked;
}

void show(Desktop &desktop, const QString &text, QWidget *parent) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    run(desktop, box);
}

int confirm(Desktop &desktop, const QString &text, QWidget *parent) {
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    return run(desktop, box) == ok ? OK : Cancel;
}

} // namespace MsgBox
