#include "common/widgets/defaultbutton.h"

#include "common/widgets/pendinginput.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

void DefaultButtonFilter::install(QWidget *window) {
    // Repetitions of a held key are told apart from new presses by
    // following the keys from the start.
    HeldKeys::follow();
    auto *filter = new DefaultButtonFilter(window);
    window->installEventFilter(filter);
    // A default button with the focus takes Return itself; it must not take
    // a held key's repeats either.
    for (QPushButton *b : window->findChildren<QPushButton *>())
        b->installEventFilter(filter);
}

bool DefaultButtonFilter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A held key repeats: only the press itself counts, so holding Return
    // cannot press one button and then the next one that becomes the default.
    const bool repeats = HeldKeys::isRepeat(key);
    if (qobject_cast<QPushButton *>(watched))
        return repeats;
    if (repeats)
        return true;
    auto *window = static_cast<QWidget *>(watched);
    const auto buttons = window->findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->isDefault() && b->isEnabled() && b->isVisible() && b->window() == window) {
            b->click();
            return true;
        }
    }
    return false;
}
