#include "common/widgets/msgbox.h"

#include "common/widgets/sharedwindow.h"

#include <QLabel>
#include <QPushButton>

namespace MsgBox {

static Hook &hook() {
    static Hook h;
    return h;
}

void setHook(Hook h) {
    hook() = std::move(h);
}

bool hasHook() {
    return bool(hook());
}

// The window the innermost living Owner names.
static QPointer<QWidget> &namedOwner() {
    static QPointer<QWidget> owner;
    return owner;
}

Owner::Owner(QWidget *window) : m_previous(namedOwner()) {
    namedOwner() = window;
}

Owner::~Owner() {
    namedOwner() = m_previous;
}

QAbstractButton *run(QMessageBox &box) {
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
        QWidget *named = namedOwner();
        if (QWidget *owner =
                named && named->isVisible() ? named->window() : SharedWindows::ownerWindow()) {
            box.setParent(owner, box.windowFlags() | Qt::Dialog);
            QObject::connect(owner, &QObject::destroyed, &box,
                             [&box] { box.setParent(nullptr, box.windowFlags()); });
        }
    }
    if (hook())
        return hook()(box);
    box.exec();
    // The window manager may hand the keyboard to another window once the
    // box has gone.
    if (QWidget *owner = box.parentWidget(); owner && owner->window()->isVisible())
        SharedWindows::showWindow(owner->window());
    return box.clickedButton();
}

void show(const QString &text, QWidget *parent) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    run(box);
}

int confirm(const QString &text, QWidget *parent) {
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    return run(box) == ok ? OK : Cancel;
}

} // namespace MsgBox
