#include "common/widgets/pendinginput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <optional>

namespace {

// What the program knows of one of the keys that press buttons.
struct KeyState {
    bool down = false;        // held down, as far as the program has seen
    bool releaseOpen = false; // a release was the last thing seen: the press
                              // that may pair with it has not come yet
    quint64 releasedAt = 0;   // that release's time stamp (0: unknown)
    bool heldBack = false;
};

// One key event as it travels from the focus widget up to its window: the
// application's filter sees it once for each widget on the way.
struct KeyEventId {
    const QEvent *event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 at = 0;
    bool flagged = false;
    bool operator==(const KeyEventId &o) const {
        return event == o.event && type == o.type && key == o.key && at == o.at &&
               flagged == o.flagged;
    }
};

KeyEventId idOf(const QKeyEvent *e) {
    return {e, e->type(), e->key(), e->timestamp(), e->isAutoRepeat()};
}

// One filter on the application for all the input this file holds back:
// it follows the keys first, so it sees the presses and releases it drops.
class InputGate : public QObject {
public:
    static InputGate *instance() {
        static QPointer<InputGate> gate;
        if (!gate) {
            QCoreApplication *app = QCoreApplication::instance();
            if (!app)
                return nullptr;
            gate = new InputGate(app);
            app->installEventFilter(gate);
        }
        return gate;
    }

    // The windows in which Return, Enter and Space are dropped: one entry
    // for each InputBlock that lives.
    QList<const QWidget *> blocked;

    KeyState *stateOf(int key) {
        switch (key) {
        case Qt::Key_Return:
            return &m_keys[0];
        case Qt::Key_Enter:
            return &m_keys[1];
        case Qt::Key_Space:
            return &m_keys[2];
        default:
            return nullptr;
        }
    }

    void holdBack() {
        // A key whose last release is still open is up, unless a press
        // that pairs with that release is still to come; any press that
        // does not pair with it lets the key act again at once.
        for (KeyState &s : m_keys) {
            if (s.down || s.releaseOpen)
                s.heldBack = true;
        }
    }

    // The verdict on the press being delivered, when it is one this filter
    // followed.
    std::optional<bool> repeats(const QKeyEvent *press) const {
        if (m_last.type == QEvent::KeyPress && m_last == idOf(press))
            return m_lastRepeats;
        return std::nullopt;
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            KeyState *s = stateOf(key->key());
            if (!s)
                return false;
            const KeyEventId id = idOf(key);
            if (!(id == m_last)) {
                m_last = id;
                m_lastDrop = follow(*s, key, m_lastRepeats);
            }
            return m_lastDrop || isBlocked(receiver);
        }
        case QEvent::ShortcutOverride:
            return stateOf(static_cast<QKeyEvent *>(event)->key()) && isBlocked(receiver);
        default:
            return false;
        }
    }

private:
    // A key reaches a window's native window first, then the widgets in it.
    bool isBlocked(const QObject *receiver) const {
        for (const QWidget *window : blocked) {
            if (receiver->isWidgetType()
                    ? static_cast<const QWidget *>(receiver)->window() == window
                    : receiver == window->windowHandle())
                return true;
        }
        return false;
    }

    explicit InputGate(QCoreApplication *app) : QObject(app) {
        // No window of the program has the keyboard any more.
        if (auto *gui = qobject_cast<QGuiApplication *>(app))
            connect(gui, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
                if (!focus)
                    forgetKeys();
            });
    }

    // Notes a press or release; returns whether it is to be dropped, and
    // for a press whether it repeats.
    static bool follow(KeyState &s, const QKeyEvent *key, bool &repeats) {
        const quint64 at = key->timestamp();
        if (key->type() == QEvent::KeyPress) {
            const quint64 gap = at > s.releasedAt ? at - s.releasedAt : s.releasedAt - at;
            const bool paired =
                s.releaseOpen && at != 0 && s.releasedAt != 0 && gap <= HeldKeys::PairedWithinMs;
            // Qt's mark alone does not make a repetition of a key the
            // program saw go up: once the keyboard went to another program
            // while a key repeated, Qt marks the next press of that key as
            // a repetition too.
            repeats = paired || (key->isAutoRepeat() && s.down);
            bool drop = false;
            if (s.heldBack) {
                // A press that repeats nothing: the key was let go, and this
                // is a new press. Its release may have gone unseen (it went
                // to a window that was closing as the key went down), so no
                // release needs to come between.
                if (!repeats)
                    s.heldBack = false;
                else
                    drop = true;
            }
            s.down = true;
            s.releaseOpen = false;
            return drop;
        }
        // A release Qt marks as a repetition is followed by its press: the
        // key stays down.
        s.down = key->isAutoRepeat();
        s.releaseOpen = true;
        s.releasedAt = at;
        return s.heldBack;
    }

    // Another program has the keyboard: what happens to the keys meanwhile
    // is not seen. A key held back acts again at its next press that does
    // not repeat (one still held down comes back as repetitions).
    void forgetKeys() {
        for (KeyState &s : m_keys) {
            s.down = false;
            s.releaseOpen = s.heldBack;
            s.releasedAt = 0;
        }
        m_last = {};
    }

    std::array<KeyState, 3> m_keys;
    KeyEventId m_last;
    bool m_lastDrop = false;
    bool m_lastRepeats = false;
};

} // namespace

InputBlock::InputBlock(const QWidget *window) : m_window(window) {
    if (InputGate *gate = InputGate::instance())
        gate->blocked.append(window);
}

InputBlock::~InputBlock() {
    if (InputGate *gate = InputGate::instance()) {
        gate->blocked.removeOne(m_window);
        gate->holdBack();
    }
}

namespace HeldKeys {

void follow() {
    InputGate::instance();
}

bool isRepeat(const QKeyEvent *press) {
    const InputGate *gate = InputGate::instance();
    const std::optional<bool> verdict = gate ? gate->repeats(press) : std::nullopt;
    return verdict ? *verdict : press->isAutoRepeat();
}

bool isHeldBack(int key) {
    InputGate *gate = InputGate::instance();
    const KeyState *s = gate ? gate->stateOf(key) : nullptr;
    return s && s->heldBack;
}

} // namespace HeldKeys
