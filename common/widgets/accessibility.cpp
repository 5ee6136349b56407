#include "common/widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QWidget>
#include <algorithm>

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

// The text of a field, cut into items for a screen reader: the offsets at
// which one item ends and the next begins, from 0 to the text's length.
struct Items {
    QList<int> bounds;
    // Whether the end of the text belongs to the last item (a line does;
    // a character does not: no character follows the end).
    bool endInLastItem = false;
    // Whether asking for the item at the end gives the one that ends there
    // (the last word), as a screen reader expects, rather than nothing.
    bool lastAtEnd = false;
};

// Characters as a reader sees them (a letter with its accents, a surrogate
// pair: one character), words and the spaces between them, sentences.
Items textItems(const QString &text, QTextBoundaryFinder::BoundaryType kind) {
    Items items;
    items.bounds.append(0);
    if (text.isEmpty())
        return items;
    QTextBoundaryFinder finder(kind, text);
    // The finder only moves forward and answers -1 at the end; one step per
    // character at most, whatever it answers.
    qsizetype p = finder.toNextBoundary();
    for (qsizetype steps = 0; p > 0 && p < text.size() && steps < text.size(); ++steps) {
        if (finder.boundaryReasons() &
            (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
            items.bounds.append(int(p));
        p = finder.toNextBoundary();
    }
    items.bounds.append(int(text.size()));
    items.lastAtEnd = kind != QTextBoundaryFinder::Grapheme;
    return items;
}

// Lines (and paragraphs, the same in a line edit): each ends after its line
// feed. NoBoundary: the whole text as one item.
Items lineItems(const QString &text, bool whole) {
    Items items;
    items.bounds.append(0);
    items.endInLastItem = true;
    if (text.isEmpty())
        return items;
    if (!whole) {
        for (qsizetype i = text.indexOf(u'\n'); i >= 0 && i + 1 < text.size();
             i = text.indexOf(u'\n', i + 1))
            items.bounds.append(int(i + 1));
    }
    items.bounds.append(int(text.size()));
    return items;
}

Items itemsOf(const QString &text, QAccessible::TextBoundaryType type) {
    switch (type) {
    case QAccessible::CharBoundary:
        return textItems(text, QTextBoundaryFinder::Grapheme);
    case QAccessible::WordBoundary:
        return textItems(text, QTextBoundaryFinder::Word);
    case QAccessible::SentenceBoundary:
        return textItems(text, QTextBoundaryFinder::Sentence);
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return lineItems(text, false);
    case QAccessible::NoBoundary:
        break;
    }
    return lineItems(text, true);
}

// The item before (-1), at (0) or after (1) the one that holds `offset`;
// nothing (an empty text and -1 for both ends) when there is none.
QString itemNear(const QString &text, QAccessible::TextBoundaryType type, int offset, int which,
                 int *startOffset, int *endOffset) {
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > text.size())
        return QString();
    const Items items = itemsOf(text, type);
    const QList<int> &b = items.bounds;
    const int count = int(b.size()) - 1; // how many items
    if (count <= 0)
        return QString();
    // The item that begins at or before the offset; at the end, past the last.
    int k = int(std::upper_bound(b.begin(), b.end(), offset) - b.begin()) - 1;
    if (k == count) {
        if (items.endInLastItem || (which == 0 && items.lastAtEnd))
            k = count - 1;
        else if (which == 0)
            return QString();
    }
    const int item = k + which;
    if (item < 0 || item >= count)
        return QString();
    *startOffset = b[item];
    *endOffset = b[item + 1];
    return text.mid(*startOffset, *endOffset - *startOffset);
}

// The dynamic properties that hold a name and a description set by
// setQuietName() and setQuietDescription().
const char *const QuietName = "tumblewickQuietName";
const char *const QuietDescription = "tumblewickQuietDescription";

// A line edit as a screen reader should see it: Qt's own interface for a line
// edit, with text that reads whole. Its text attributes are one run over the
// whole text (Qt's run is empty, and a screen reader then ends the text one
// character early), its characters have rectangles, and the text around an
// offset is found without Qt's default, which spins for ever at the end of
// the text. A password field tells a star per character, and nothing of
// what lies around an offset.
class LineEditInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit LineEditInterface(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit *field() const { return static_cast<QLineEdit *>(object()); }

    // What a screen reader may read of the text.
    QString readableText() const {
        switch (field()->echoMode()) {
        case QLineEdit::Normal:
            return field()->text();
        case QLineEdit::NoEcho:
            return QString();
        case QLineEdit::Password:
        case QLineEdit::PasswordEchoOnEdit:
            break;
        }
        return QString(field()->text().size(), u'*');
    }
    bool hidesText() const { return field()->echoMode() != QLineEdit::Normal; }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Read from the field each time: made editable, it says so.
        s.readOnly = field()->isReadOnly();
        s.editable = !s.readOnly;
        s.passwordEdit = hidesText();
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Value)
            str = readableText();
        if (str.isEmpty() && t == QAccessible::Name)
            str = field()->property(QuietName).toString();
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = field()->property(QuietDescription).toString();
        if (str.isEmpty() && t == QAccessible::Description)
            str = field()->placeholderText();
        return str;
    }
    void setText(QAccessible::Text t, const QString &text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        replaceAll(text, QValidator::Acceptable);
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return field()->isReadOnly() ? nullptr
                                         : static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Selection and cursor, as the field has them.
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
    void scrollToSubstring(int startIndex, int endIndex) override {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        const QString all = readableText();
        if (endOffset < 0) // to the end
            endOffset = int(all.size());
        startOffset = qBound(0, startOffset, int(all.size()));
        endOffset = qBound(0, endOffset, int(all.size()));
        if (startOffset >= endOffset)
            return QString();
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(readableText().size()); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        // No attributes, over the whole text in one run; the end of the text
        // belongs to it too (a screen reader asks there).
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
        } else {
            *startOffset = 0;
            *endOffset = count;
        }
        return QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override {
        return around(offset, type, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override {
        return around(offset, type, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override {
        return around(offset, type, 1, startOffset, endOffset);
    }

    // Where the characters are on the screen. The text is drawn as the field
    // shows it (dots in a password field), left to right from the cursor's
    // position.
    QRect characterRect(int offset) const override {
        const QString shown = field()->displayText();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        int start = 0, end = 0;
        itemNear(shown, QAccessible::CharBoundary, offset, 0, &start, &end);
        if (start < 0)
            return QRect();
        QRect r = localRect(shown, start, end);
        r.moveTopLeft(field()->mapToGlobal(r.topLeft()));
        return r;
    }
    int offsetAtPoint(const QPoint &point) const override {
        const QString shown = field()->displayText();
        const QPoint p = field()->mapFromGlobal(point);
        if (!field()->rect().contains(p))
            return -1;
        const QList<int> b = itemsOf(shown, QAccessible::CharBoundary).bounds;
        for (qsizetype i = 0; i + 1 < b.size(); ++i) {
            if (localRect(shown, b[i], b[i + 1]).contains(p))
                return b[i];
        }
        return -1;
    }

    // Editing, as by typing: not in a read-only field, and only what the
    // field's validator lets through.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        const QString old = field()->text();
        startOffset = qBound(0, startOffset, int(old.size()));
        endOffset = qBound(startOffset, endOffset, int(old.size()));
        replaceAll(QString(old).replace(startOffset, endOffset - startOffset, text),
                   QValidator::Intermediate);
    }

private:
    QString around(int offset, QAccessible::TextBoundaryType type, int which, int *startOffset,
                   int *endOffset) const {
        *startOffset = *endOffset = -1;
        if (hidesText())
            return QString();
        const QString all = readableText();
        if (offset == -1) // the end
            offset = int(all.size());
        else if (offset == -2) // the cursor
            offset = cursorPosition();
        return itemNear(all, type, offset, which, startOffset, endOffset);
    }

    // The rectangle of the characters from `start` to `end` of the shown
    // text, in the field's coordinates. The field reports the rectangle of
    // its cursor, drawn wider than the cursor's line to be repainted whole:
    // the line is in its middle.
    QRect localRect(const QString &shown, int start, int end) const {
        const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics fm = field()->fontMetrics();
        const int cursorAt = qBound(0, field()->cursorPosition(), int(shown.size()));
        const int origin =
            cursor.left() + cursor.width() / 2 - fm.horizontalAdvance(shown.left(cursorAt));
        const int left = origin + fm.horizontalAdvance(shown.left(start));
        const int right = origin + fm.horizontalAdvance(shown.left(end));
        // The cursor's rectangle may stand out of the field by a pixel.
        const int top = qMax(cursor.top(), 0);
        const int bottom = qMin(cursor.bottom(), field()->height() - 1);
        return QRect(left, top, qMax(1, right - left), qMax(1, bottom - top + 1));
    }

    void replaceAll(const QString &text, QValidator::State least) {
        if (field()->isReadOnly())
            return;
        if (const QValidator *v = field()->validator()) {
            QString checked = text;
            int pos = 0;
            if (v->validate(checked, pos) < least)
                return;
        }
        field()->setText(text);
    }
};

// Moving to a read-only field with Tab leaves its text unselected: a line
// edit selects all of its text when Tab brings the focus, and a screen
// reader hears that selection on the way in, and its end on the way out, as
// news ("selected", "Text unselected"). The focus is handed on as one from
// elsewhere, which a line edit takes without selecting. A click, a drag or
// the keys still select.
class NoSelectionOnTab : public QObject {
    Q_OBJECT
public:
    explicit NoSelectionOnTab(QLineEdit *field) : QObject(field) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::FocusIn || m_handingOn)
            return false;
        auto *field = qobject_cast<QLineEdit *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (!field || !field->isReadOnly() ||
            (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
             reason != Qt::ShortcutFocusReason))
            return false;
        QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
        m_handingOn = true;
        QCoreApplication::sendEvent(field, &other);
        m_handingOn = false;
        return true;
    }

private:
    bool m_handingOn = false;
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
    // Every line edit but a spin box's, which Qt leaves without an
    // interface (the spin box speaks for it).
    if (auto *field = qobject_cast<QLineEdit *>(w); field && mo == &QLineEdit::staticMetaObject) {
        if (field->objectName() == QLatin1String("qt_spinbox_lineedit"))
            return nullptr;
        return new LineEditInterface(field);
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
    if (!field->findChild<NoSelectionOnTab *>(QString(), Qt::FindDirectChildrenOnly))
        field->installEventFilter(new NoSelectionOnTab(field));
    // An interface made before the factory was installed (setting the
    // field's accessible name makes one while a screen reader listens) is
    // Qt's own: drop it, and the next query makes ours.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    if (iface && !dynamic_cast<LineEditInterface *>(iface))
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

void clearAnnouncement(QWidget *window) {
    if (!window)
        return;
    if (auto *announcer =
            window->window()->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly)) {
        announcer->hide();
        announcer->setAccessibleName(QString());
    }
}

void setQuietName(QLineEdit *field, const QString &text) {
    if (field)
        field->setProperty(QuietName, text);
}

void setQuietDescription(QLineEdit *field, const QString &text) {
    if (field)
        field->setProperty(QuietDescription, text);
}

namespace {

// Announces its text when its window gets the focus, then goes.
class FocusAnnouncement : public QObject {
    Q_OBJECT
public:
    FocusAnnouncement(QWidget *window, const QString &text)
        : QObject(window), m_window(window), m_text(text) {
        connect(qApp, &QApplication::focusChanged, this, &FocusAnnouncement::check);
    }
    void check() {
        if (m_done || !m_window->isActiveWindow() || !QApplication::focusWidget() ||
            QApplication::focusWidget()->window() != m_window)
            return;
        m_done = true;
        announce(m_window, m_text);
        deleteLater();
    }

private:
    QWidget *m_window;
    QString m_text;
    bool m_done = false;
};

} // namespace

void announceWhenFocused(QWidget *window, const QString &text) {
    if (!window || text.isEmpty())
        return;
    window = window->window();
    // A newer announcement for the window replaces one still waiting.
    for (FocusAnnouncement *waiting :
         window->findChildren<FocusAnnouncement *>(QString(), Qt::FindDirectChildrenOnly))
        delete waiting;
    auto *pending = new FocusAnnouncement(window, text);
    pending->check();
}

} // namespace Accessibility

#include "accessibility.moc"
