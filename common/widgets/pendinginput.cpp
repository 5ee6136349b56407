#include "common/widgets/pendinginput.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class InputSink : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void discardPendingInput() {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    InputSink sink;
    app->installEventFilter(&sink);
    QCoreApplication::processEvents();
    app->removeEventFilter(&sink);
}

InputBlock::InputBlock() : m_sink(std::make_unique<InputSink>()) {
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(m_sink.get());
}

InputBlock::~InputBlock() {
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(m_sink.get());
}
