#include "common/widgets/pendinginput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <array>

namespace {

// What the program knows of one of the keys that press buttons.
struct KeyState {
    bool down = false;        // the last thing seen of it was a press
    bool releaseOpen = false; // a plain release was the last thing seen: the
                              // press that may pair with it has not come yet
    quint64 releasedAt = 0;   // that release's time stamp (0: unknown)
    bool heldBack = false;
    quint64 pressedAt = 0;     // the last press: its time stamp, and whether it
    bool pressRepeats = false; // repeated the one before
};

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

    // Drops every key, click and wheel turn while above 0.
    int blocks = 0;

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

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            bool drop = false;
            if (KeyState *s = stateOf(key->key()))
                drop = follow(*s, key);
            return drop || blocks > 0;
        }
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return blocks > 0;
        case QEvent::ApplicationDeactivate:
            forgetKeys();
            return false;
        default:
            return false;
        }
    }

private:
    using QObject::QObject;

    // Notes a press or release; returns whether it is to be dropped.
    static bool follow(KeyState &s, const QKeyEvent *key) {
        const quint64 at = key->timestamp();
        if (key->type() == QEvent::KeyPress) {
            const quint64 gap = at > s.releasedAt ? at - s.releasedAt : s.releasedAt - at;
            const bool paired =
                s.releaseOpen && at != 0 && s.releasedAt != 0 && gap <= HeldKeys::PairedWithinMs;
            const bool repeats = key->isAutoRepeat() || paired;
            bool drop = false;
            if (s.heldBack) {
                // A press that repeats nothing after a release: the key was
                // let go, and this is a new press.
                if (!repeats && s.releaseOpen)
                    s.heldBack = false;
                else
                    drop = true;
            }
            s.down = true;
            s.releaseOpen = false;
            s.pressedAt = at;
            s.pressRepeats = repeats;
            return drop;
        }
        // A release Qt marks as a repetition is followed by its press.
        if (!key->isAutoRepeat()) {
            s.down = false;
            s.releaseOpen = true;
            s.releasedAt = at;
        }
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
    }

    std::array<KeyState, 3> m_keys;
};

} // namespace

void discardPendingInput() {
    InputGate *gate = InputGate::instance();
    if (!gate)
        return;
    ++gate->blocks;
    QCoreApplication::processEvents();
    --gate->blocks;
}

InputBlock::InputBlock() {
    if (InputGate *gate = InputGate::instance())
        ++gate->blocks;
}

InputBlock::~InputBlock() {
    if (InputGate *gate = InputGate::instance()) {
        --gate->blocks;
        gate->holdBack();
    }
}

namespace HeldKeys {

void follow() {
    InputGate::instance();
}

bool isRepeat(const QKeyEvent *press) {
    if (press->isAutoRepeat())
        return true;
    InputGate *gate = InputGate::instance();
    const KeyState *s = gate ? gate->stateOf(press->key()) : nullptr;
    return s && s->down && s->pressRepeats && s->pressedAt == press->timestamp();
}

void holdBack() {
    if (InputGate *gate = InputGate::instance())
        gate->holdBack();
}

bool isHeldBack(int key) {
    InputGate *gate = InputGate::instance();
    const KeyState *s = gate ? gate->stateOf(key) : nullptr;
    return s && s->heldBack;
}

} // namespace HeldKeys
