#include "common/widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

namespace Accessibility {

namespace {

// Draws nothing and takes no space, no focus and no clicks; only its name
// and its showing matter, to a screen reader.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Announcer"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

// A read-only line edit as a screen reader should see it: text it can read,
// select and copy, that says it is read-only and not, as Qt's own interface
// has it, editable as well.
class ReadOnlyLineEdit : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyLineEdit(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    QLineEdit *field() const { return static_cast<QLineEdit *>(object()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Read from the field each time: should it become editable, it says so.
        s.readOnly = field()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    // Asked for the most derived class first.
    const QMetaObject *mo = object->metaObject();
    if (className != QLatin1String(mo->className()))
        return nullptr;
    if (qobject_cast<Announcer *>(w))
        return new QAccessibleWidget(w, QAccessible::Notification);
    // A field that is read-only when first asked about (setReadOnly below
    // makes sure of it).
    if (auto *field = qobject_cast<QLineEdit *>(w); field && mo == &QLineEdit::staticMetaObject) {
        if (field->isReadOnly())
            return new ReadOnlyLineEdit(field);
        return nullptr;
    }
    // Only a window class of our own built directly on QWidget, whose
    // interface would otherwise be the generic one. Qt's own classes (all
    // named Q...: dialogs, main windows, a field shown on its own) keep
    // theirs.
    const bool qtClass =
        className.size() > 1 && className.at(0) == u'Q' && className.at(1).isUpper();
    if (qtClass || mo->superClass() != &QWidget::staticMetaObject || !w->isWindow() ||
        (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
        return nullptr;
    // With no accessible name of its own, a window's name is its title.
    return new QAccessibleWidget(w, QAccessible::Window);
}

} // namespace

void install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void setReadOnly(QLineEdit *field) {
    field->setReadOnly(true);
    // An interface made before (setting the field's accessible name makes
    // one while a screen reader listens) is Qt's own: drop it, and the next
    // query makes the read-only one.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    if (iface && !dynamic_cast<ReadOnlyLineEdit *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void announce(QWidget *window, const QString &text) {
    if (!window || text.isEmpty())
        return;
    window = window->window();
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->setAccessibleName(text);
    announcer->hide();
    announcer->show();
}

} // namespace Accessibility

#include "accessibility.moc"
