/*
 * An event filter that closes its window on a plain Escape press reaching it, and consumes that
 * press.
 */
#include "common/widgets/escapecloses.h"

#include <QKeyEvent>
#include <QWidget>

void EscapeClosesFilter::install(QWidget *window) {
    window->installEventFilter(new EscapeClosesFilter(window));
}

bool EscapeClosesFilter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Escape with any modifier, Shift included, passes through untouched.
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
        return false;
    static_cast<QWidget *>(watched)->close();
    return true;
}
