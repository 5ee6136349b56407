#include "app/MenuBars.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextEdit>

namespace MenuBars {

static const char *const OwnBarProperty = "tumblewickOwnMenuBar";

bool hasOwnBar(const QWidget *window) {
    return window && window->property(OwnBarProperty).toBool();
}

static QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption) {
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

static QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                        const char *shortcut = nullptr) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (shortcut)
        a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return a;
}

static QAction *addSeparator(QMenu *menu, const char *name) {
    QAction *a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

static QAction *addQuit(QMenu *file) {
    QAction *quit =
        addItem(file, "FileQuit", QCoreApplication::translate("MenuBars", "Quit"), "Ctrl+Q");
    quit->setMenuRole(QAction::QuitRole);
    return quit;
}

// ---------------------------------------------------------------------------
// The Edit items: they act on the text field that has the focus in the bar's
// window, and are enabled exactly while that field can carry them out.

namespace {

enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

class EditActions : public QObject {
public:
    EditActions(QMenuBar *bar, QMenu *menu, QAction *undo, QAction *cut, QAction *copy,
                QAction *paste, QAction *clear, QAction *selectAll)
        : QObject(bar), m_window(bar->parentWidget()), m_undo(undo), m_cut(cut), m_copy(copy),
          m_paste(paste), m_clear(clear), m_selectAll(selectAll) {
        const std::pair<QAction *, EditCommand> items[] = {
            {undo, EditCommand::Undo},   {cut, EditCommand::Cut},
            {copy, EditCommand::Copy},   {paste, EditCommand::Paste},
            {clear, EditCommand::Clear}, {selectAll, EditCommand::SelectAll}};
        for (const auto &[action, command] : items) {
            const EditCommand c = command;
            connect(action, &QAction::triggered, this, [this, c] { run(c); });
        }
        connect(qApp, &QApplication::focusChanged, this, &EditActions::retarget);
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                &EditActions::refresh);
        // Read-only and echo-mode changes have no signal: look again whenever
        // the menu opens.
        connect(menu, &QMenu::aboutToShow, this, &EditActions::retarget);
        retarget();
    }

private:
    static bool clipboardHasText() {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText() && !data->text().isEmpty();
    }

    void retarget() {
        QWidget *focus = m_window ? m_window->focusWidget() : nullptr;
        // Worked by the keyboard (Alt+E, F10), the bar takes the focus until
        // its menu closes, and hands it back then: the items go on acting on
        // the field that had it.
        if (qobject_cast<QMenuBar *>(focus) || qobject_cast<QMenu *>(focus)) {
            refresh();
            return;
        }
        if (!qobject_cast<QLineEdit *>(focus) && !qobject_cast<QPlainTextEdit *>(focus) &&
            !qobject_cast<QTextEdit *>(focus))
            focus = nullptr;
        if (focus != m_target) {
            for (const QMetaObject::Connection &c : std::as_const(m_links))
                disconnect(c);
            m_links.clear();
            if (m_target)
                m_target->removeEventFilter(this);
            m_target = focus;
            if (auto *le = qobject_cast<QLineEdit *>(focus)) {
                m_links << connect(le, &QLineEdit::textChanged, this, &EditActions::refresh)
                        << connect(le, &QLineEdit::selectionChanged, this, &EditActions::refresh);
                le->installEventFilter(this);
            } else if (auto *pe = qobject_cast<QPlainTextEdit *>(focus)) {
                linkTextArea(pe);
            } else if (auto *te = qobject_cast<QTextEdit *>(focus)) {
                linkTextArea(te);
            }
        }
        refresh();
    }

    // A line edit drops its selection when the focus leaves it for the menu
    // bar (Alt+E, F10), so Copy and Cut would have nothing left to act on;
    // a text area keeps it. The line edit is told the focus went to a menu
    // instead, which keeps the selection, as while a menu opened by the
    // mouse is up.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusOut && watched == m_target &&
            static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason) {
            QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(watched, &toMenu);
            return true;
        }
        return false;
    }

    template <class TextArea> void linkTextArea(TextArea *t) {
        m_links << connect(t, &TextArea::textChanged, this, &EditActions::refresh)
                << connect(t, &TextArea::selectionChanged, this, &EditActions::refresh)
                << connect(t, &TextArea::undoAvailable, this, &EditActions::refresh)
                << connect(t, &TextArea::copyAvailable, this, &EditActions::refresh);
    }

    void setStates(bool undo, bool cut, bool copy, bool paste, bool clear, bool selectAll) {
        m_undo->setEnabled(undo);
        m_cut->setEnabled(cut);
        m_copy->setEnabled(copy);
        m_paste->setEnabled(paste);
        m_clear->setEnabled(clear);
        m_selectAll->setEnabled(selectAll);
    }

    template <class TextArea> void refreshTextArea(TextArea *t) {
        const bool editable = !t->isReadOnly();
        const bool selected = t->textCursor().hasSelection();
        setStates(editable && t->document()->isUndoAvailable(), editable && selected, selected,
                  editable && t->canPaste(), editable && selected, !t->document()->isEmpty());
    }

    void refresh() {
        QWidget *w = m_target;
        if (w && !w->isEnabled())
            w = nullptr;
        if (auto *le = qobject_cast<QLineEdit *>(w)) {
            const bool editable = !le->isReadOnly();
            const bool selected = le->hasSelectedText();
            const bool shown = le->echoMode() == QLineEdit::Normal;
            setStates(editable && le->isUndoAvailable(), editable && selected && shown,
                      selected && shown, editable && clipboardHasText(), editable && selected,
                      !le->text().isEmpty());
        } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
            refreshTextArea(pe);
        } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
            refreshTextArea(te);
        } else {
            setStates(false, false, false, false, false, false);
        }
    }

    // QLineEdit, QPlainTextEdit and QTextEdit share the names of these
    // commands; only Clear differs.
    template <class Field> static void runOn(Field *f, EditCommand c) {
        switch (c) {
        case EditCommand::Undo:
            f->undo();
            break;
        case EditCommand::Cut:
            f->cut();
            break;
        case EditCommand::Copy:
            f->copy();
            break;
        case EditCommand::Paste:
            f->paste();
            break;
        case EditCommand::Clear:
            clear(f);
            break;
        case EditCommand::SelectAll:
            f->selectAll();
            break;
        }
    }

    // del() removes the selection; without one it would remove the
    // character after the cursor, which Clear must not do.
    static void clear(QLineEdit *le) {
        if (le->hasSelectedText())
            le->del();
    }
    template <class TextArea> static void clear(TextArea *t) {
        QTextCursor cursor = t->textCursor();
        cursor.removeSelectedText();
        t->setTextCursor(cursor);
    }

    void run(EditCommand c) {
        if (auto *le = qobject_cast<QLineEdit *>(m_target.data()))
            runOn(le, c);
        else if (auto *pe = qobject_cast<QPlainTextEdit *>(m_target.data()))
            runOn(pe, c);
        else if (auto *te = qobject_cast<QTextEdit *>(m_target.data()))
            runOn(te, c);
        refresh();
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_target;
    QList<QMetaObject::Connection> m_links;
    QAction *m_undo, *m_cut, *m_copy, *m_paste, *m_clear, *m_selectAll;
};

// Gives MenuBar1's application commands application-wide reach, except while
// a window with a bar of its own is active: then they fall back to the main
// window's scope, so that window's own Ctrl+P and Ctrl+Q are not ambiguous.
class ShortcutScope : public QObject {
public:
    static ShortcutScope *instance() {
        static QPointer<ShortcutScope> scope;
        if (!scope) {
            scope = new ShortcutScope(qApp);
            qApp->installEventFilter(scope);
        }
        return scope;
    }

    void addApplicationCommand(QAction *a) {
        m_actions.append(a);
        apply();
    }

    void apply() {
        const Qt::ShortcutContext context =
            hasOwnBar(QApplication::activeWindow()) ? Qt::WindowShortcut : Qt::ApplicationShortcut;
        m_actions.removeAll(QPointer<QAction>());
        for (const QPointer<QAction> &a : std::as_const(m_actions)) {
            if (a->shortcutContext() != context)
                a->setShortcutContext(context);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type t = event->type();
        if ((t == QEvent::WindowActivate || t == QEvent::WindowDeactivate) &&
            watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            apply();
        return false;
    }

private:
    using QObject::QObject;
    QList<QPointer<QAction>> m_actions;
};

} // namespace

static void addEditMenu(QMenuBar *bar, const char *separator1, const char *separator2) {
    QMenu *edit = addMenu(bar, "EditMenu", QCoreApplication::translate("MenuBars", "&Edit"));
    QAction *undo =
        addItem(edit, "EditUndo", QCoreApplication::translate("MenuBars", "&Undo"), "Ctrl+Z");
    addSeparator(edit, separator1);
    QAction *cut =
        addItem(edit, "EditCut", QCoreApplication::translate("MenuBars", "Cu&t"), "Ctrl+X");
    QAction *copy =
        addItem(edit, "EditCopy", QCoreApplication::translate("MenuBars", "&Copy"), "Ctrl+C");
    QAction *paste =
        addItem(edit, "EditPaste", QCoreApplication::translate("MenuBars", "&Paste"), "Ctrl+V");
    QAction *clear = addItem(edit, "EditClear", QCoreApplication::translate("MenuBars", "Clear"));
    addSeparator(edit, separator2);
    QAction *selectAll = addItem(edit, "EditSelectAll",
                                 QCoreApplication::translate("MenuBars", "Select &All"), "Ctrl+A");
    new EditActions(bar, edit, undo, cut, copy, paste, clear, selectAll);
}

namespace {

// The main window is 440 pixels wide, too narrow for the seven menu titles
// with the style's usual padding: the last ones would be folded behind the
// "»" button. This style keeps the font, drops the bar's margins, and shares
// the bar's spare width out as padding around the titles: at most 6 pixels
// a side, at least 2.
class CompactMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        switch (metric) {
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarPanelWidth:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem)
            s.setWidth(size.width() + 2 * titlePadding(widget));
        return s;
    }

private:
    static int titlePadding(const QWidget *bar) {
        if (!bar)
            return MinPadding;
        const QList<QAction *> titles = bar->actions();
        if (titles.isEmpty())
            return MaxPadding;
        int text = 0;
        for (const QAction *title : titles)
            text += bar->fontMetrics().size(Qt::TextShowMnemonic, title->text()).width();
        const int spare = bar->width() - text;
        return qBound(MinPadding, spare / (2 * int(titles.size())), MaxPadding);
    }

    static constexpr int MinPadding = 2;
    static constexpr int MaxPadding = 6;
};

} // namespace

MainMenu createMainBar(QWidget *window) {
    MainMenu m;
    auto *bar = m.bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    auto *style = new CompactMenuBarStyle(QApplication::style()->name());
    style->setParent(bar);
    bar->setStyle(style);

    QMenu *file = addMenu(bar, "FileMenu", QCoreApplication::translate("MenuBars", "&File"));
    m.quit = addQuit(file);
    m.printHelp = addItem(file, "FilePrintHelp",
                          QCoreApplication::translate("MenuBars", "Print Help"), "Ctrl+P");

    addEditMenu(bar, "UntitledMenu1", "UntitledMenu0");

    QMenu *scores = addMenu(bar, "ScoresMenu", QCoreApplication::translate("MenuBars", "Scores"));
    m.showScores =
        addItem(scores, "ScoresShow", QCoreApplication::translate("MenuBars", "Show Scores"));

    QMenu *words = addMenu(bar, "WordMaintenanceMenu",
                           QCoreApplication::translate("MenuBars", "Word Maintenance"));
    m.showMaintenance = addItem(words, "WordMaintenanceShow",
                                QCoreApplication::translate("MenuBars", "Show Maintenance"));

    QMenu *sound = addMenu(bar, "SoundMenu", QCoreApplication::translate("MenuBars", "Sound"));
    m.soundOn = addItem(sound, "SoundSoundOn", QCoreApplication::translate("MenuBars", "On"));
    m.soundOff = addItem(sound, "SoundSoundOff", QCoreApplication::translate("MenuBars", "Off"));
    // Exclusive, so choosing the item already checked keeps its mark; neither
    // is checked until the preferences are loaded.
    auto *soundGroup = new QActionGroup(sound);
    soundGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction *a : {m.soundOn, m.soundOff}) {
        a->setCheckable(true);
        soundGroup->addAction(a);
    }

    QMenu *update = addMenu(bar, "CheckForUpdateMenu",
                            QCoreApplication::translate("MenuBars", "Check For Update"));
    update->menuAction()->setMenuRole(QAction::ApplicationSpecificRole);
    m.checkNow = addItem(update, "CheckForUpdateCheckNow",
                         QCoreApplication::translate("MenuBars", "Check Now"));

    QMenu *help = addMenu(bar, "HelpMenu", QCoreApplication::translate("MenuBars", "TWK Help"));
    m.showHelp = addItem(help, "HelpShow", QCoreApplication::translate("MenuBars", "Show Help"));
    // F1, the usual key for help, opens it too.
    m.showHelp->setShortcut(QKeySequence::HelpContents);
    m.about = addItem(help, "HelpAbout", QCoreApplication::translate("MenuBars", "About..."));
    m.about->setMenuRole(QAction::AboutRole);

    // Every item outside the Edit menu is an application command.
    ShortcutScope *scope = ShortcutScope::instance();
    for (QMenu *menu : {file, scores, words, sound, update, help}) {
        for (QAction *a : menu->actions())
            scope->addApplicationCommand(a);
    }
    return m;
}

HelpMenu createHelpBar(QWidget *window) {
    HelpMenu m;
    auto *bar = m.bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar2"));
    window->setProperty(OwnBarProperty, true);

    QMenu *file = addMenu(bar, "FileMenu", QCoreApplication::translate("MenuBars", "&File"));
    m.printHelp = addItem(file, "FilePrintHelp",
                          QCoreApplication::translate("MenuBars", "Print Help"), "Ctrl+P");
    m.quit = addQuit(file);

    addEditMenu(bar, "EditSeparator1", "EditSeparator2");
    // The window may already be active when it builds its bar.
    ShortcutScope::instance()->apply();
    return m;
}

} // namespace MenuBars
