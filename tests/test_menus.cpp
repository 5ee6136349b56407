// The two menu bars: every item with its caption, shortcut and role; the
// application commands from any window; Print Help in front of a window with
// a bar of its own; the Edit items on the focused text field.
#include "testutil.h"

#include "app/App.h"
#include "app/MenuBars.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "game/Preferences.h"
#include "help/HelpWindow.h"
#include "scores/HighScoresWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// One line per menu and item, in bar order:
// "name|caption|shortcut|role" for items, "-name" for separators,
// "[name|caption|role]" for menus.
static QString roleName(QAction::MenuRole role) {
    switch (role) {
    case QAction::QuitRole:
        return QStringLiteral("quit");
    case QAction::AboutRole:
        return QStringLiteral("about");
    case QAction::ApplicationSpecificRole:
        return QStringLiteral("app");
    case QAction::TextHeuristicRole:
        return QString();
    default:
        return QStringLiteral("other");
    }
}

static QStringList describe(QMenuBar *bar) {
    QStringList out;
    for (QAction *m : bar->actions()) {
        // The menu and its title item carry the same name.
        const QString name = m->menu() && m->menu()->objectName() == m->objectName()
                                 ? m->objectName()
                                 : QStringLiteral("(mismatch)");
        out << QStringLiteral("[%1|%2|%3]").arg(name, m->text(), roleName(m->menuRole()));
        if (!m->menu())
            continue;
        for (QAction *a : m->menu()->actions()) {
            if (a->isSeparator())
                out << QLatin1Char('-') + a->objectName();
            else
                out << QStringLiteral("%1|%2|%3|%4")
                           .arg(a->objectName(), a->text(), a->shortcut().toString(),
                                roleName(a->menuRole()));
        }
    }
    return out;
}

// A window with a bar of its own, the way the help window builds it.
class OwnBarWindow : public QWidget {
public:
    int printed = 0;
    QLineEdit *line = new QLineEdit(this);
    QLineEdit *password = new QLineEdit(this);
    QPlainTextEdit *area = new QPlainTextEdit(this);
    QPushButton *button = new QPushButton(QStringLiteral("button"), this);
    QMenuBar *bar;

    explicit OwnBarWindow(App *app = nullptr) : QWidget(nullptr, Qt::Window) {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : {static_cast<QWidget *>(line), static_cast<QWidget *>(password),
                           static_cast<QWidget *>(area), static_cast<QWidget *>(button)})
            layout->addWidget(w);
        password->setEchoMode(QLineEdit::Password);
        const MenuBars::HelpMenu menu = MenuBars::createHelpBar(this);
        bar = menu.bar;
        layout->setMenuBar(bar);
        connect(menu.printHelp, &QAction::triggered, this, [this] { ++printed; });
        // Quit goes to the application, as for the help window.
        if (app)
            connect(menu.quit, &QAction::triggered, app, &App::quitCommand);
    }
    QAction *item(const char *name) const { return bar->findChild<QAction *>(QLatin1String(name)); }
};

static void activate(QWidget *w) {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::activeWindow(), w);
}

// What the application commands have done, by the names of their items,
// as far as their effects show: the state of the program before a command
// and after it.
struct Effects {
    bool running = false;     // the main window is open
    int printDialogs = 0;     // Print Help asks the print dialog first
    bool scoresShown = false; // High Scores on screen
    QPoint maintenanceAt;     // Word Maintenance on screen, and where
    bool soundOn = false;
    bool selfTest = false, help = false, about = false;

    static Effects of(TestUtil::Program &program, int printDialogs) {
        App &app = program.app;
        Effects e;
        e.running = app.gameWindow() != nullptr;
        e.printDialogs = printDialogs;
        e.scoresShown = app.highScoresWindow() && app.highScoresWindow()->isVisible();
        if (MaintenanceWindow *m = app.maintenanceWindow(); m && m->isVisible())
            e.maintenanceAt = m->geometry().topLeft();
        e.soundOn = program.session.preferences().soundOn();
        e.selfTest = app.selfTestWindow() != nullptr;
        e.help = app.helpWindow() != nullptr;
        e.about = app.aboutBox() != nullptr;
        return e;
    }
    // The commands whose effects tell `after` from `before`.
    static QStringList between(const Effects &before, const Effects &after) {
        QStringList run;
        if (before.running && !after.running)
            run << "FileQuit";
        if (after.printDialogs > before.printDialogs)
            run << "FilePrintHelp";
        if (!before.scoresShown && after.scoresShown)
            run << "ScoresShow";
        if (after.maintenanceAt == MaintenanceWindow::HomePosition &&
            before.maintenanceAt != after.maintenanceAt)
            run << "WordMaintenanceShow";
        if (after.soundOn != before.soundOn)
            run << (after.soundOn ? "SoundSoundOn" : "SoundSoundOff");
        if (!before.selfTest && after.selfTest)
            run << "CheckForUpdateCheckNow";
        if (!before.help && after.help)
            run << "HelpShow";
        if (!before.about && after.about)
            run << "HelpAbout";
        return run;
    }
};

class TestMenus : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::SoundLog> m_sounds;
    std::unique_ptr<TestUtil::Program> m_program;
    int m_printDialogs = 0;

    GameWindow *mainWindow() {
        GameWindow *w = m_program->start();
        w->show();
        return w;
    }
    QAction *mainItem(const QString &name) {
        return mainWindow()->menuBar()->findChild<QAction *>(name);
    }
    Effects effects() { return Effects::of(*m_program, m_printDialogs); }

private slots:
    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_sounds = std::make_unique<TestUtil::SoundLog>();
        m_program = std::make_unique<TestUtil::Program>(TestUtil::Fakes{nullptr, m_sounds.get()});
        // The print dialog is counted and cancelled.
        m_printDialogs = 0;
        m_program->boxes.onPrint = [this](QPrinter &) {
            ++m_printDialogs;
            return false;
        };
    }
    void cleanup() {
        m_program.reset();
        m_sounds.reset();
        m_config.reset();
    }

    // The main window is 440 pixels wide; every title of its bar is in view,
    // and the bar never folds titles behind its extension button.
    void allMenuTitlesInView() {
        GameWindow *w = mainWindow();
        QMenuBar *bar = w->menuBar();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->centralWidget()->width(), 440);
        QCOMPARE(bar->width(), w->width());
        QCOMPARE(bar->actions().size(), 7);
        const QStringList faults = TestUtil::menuTitleFaults(bar);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The font is the usual one, not shrunk to fit.
        QCOMPARE(bar->font(), QApplication::font(bar));
    }

    void f1OpensHelp() {
        QWidget *w = mainWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const Effects before = effects();
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(Effects::between(before, effects()), QStringList{QStringLiteral("HelpShow")});
    }

    void everyItemOfBothBars_data() {
        QTest::addColumn<int>("bar");
        QTest::addColumn<QStringList>("expected");
        const QStringList edit1 = {
            "[EditMenu|&Edit|]",    "EditUndo|&Undo|Ctrl+Z|", "-UntitledMenu1",
            "EditCut|Cu&t|Ctrl+X|", "EditCopy|&Copy|Ctrl+C|", "EditPaste|&Paste|Ctrl+V|",
            "EditClear|Clear||",    "-UntitledMenu0",         "EditSelectAll|Select &All|Ctrl+A|"};
        QTest::newRow("MenuBar1")
            << 1
            << (QStringList{"[FileMenu|&File|]", "FileQuit|Quit|Ctrl+Q|quit",
                            "FilePrintHelp|Print Help|Ctrl+P|"} +
                edit1 +
                QStringList{"[ScoresMenu|Scores|]", "ScoresShow|Show Scores||",
                            "[WordMaintenanceMenu|Word Maintenance|]",
                            "WordMaintenanceShow|Show Maintenance||", "[SoundMenu|Sound|]",
                            "SoundSoundOn|On||", "SoundSoundOff|Off||",
                            "[CheckForUpdateMenu|Check For Update|app]",
                            "CheckForUpdateCheckNow|Check Now||", "[HelpMenu|TWK Help|]",
                            "HelpShow|Show Help|F1|", "HelpAbout|About...||about"});
        QTest::newRow("MenuBar2")
            << 2 << QStringList{"[FileMenu|&File|]",         "FilePrintHelp|Print Help|Ctrl+P|",
                                "FileQuit|Quit|Ctrl+Q|quit", "[EditMenu|&Edit|]",
                                "EditUndo|&Undo|Ctrl+Z|",    "-EditSeparator1",
                                "EditCut|Cu&t|Ctrl+X|",      "EditCopy|&Copy|Ctrl+C|",
                                "EditPaste|&Paste|Ctrl+V|",  "EditClear|Clear||",
                                "-EditSeparator2",           "EditSelectAll|Select &All|Ctrl+A|"};
    }
    void everyItemOfBothBars() {
        QFETCH(int, bar);
        QFETCH(QStringList, expected);
        QWidget window;
        QMenuBar *b =
            bar == 1 ? MenuBars::createMainBar(&window).bar : MenuBars::createHelpBar(&window).bar;
        QCOMPARE(b->objectName(),
                 bar == 1 ? QStringLiteral("MenuBar1") : QStringLiteral("MenuBar2"));
        QCOMPARE(describe(b), expected);
        // No item is checked by the definitions; only the Sound items can be.
        for (QAction *a : b->findChildren<QAction *>()) {
            QVERIFY(!a->isChecked());
            QCOMPARE(a->isCheckable(), a->objectName().startsWith(QLatin1String("SoundSound")));
        }
    }

    // Each application command reaches its handler from the main window and
    // from a window without a bar of its own, by menu and by shortcut.
    void applicationCommandsReachTheirHandlers_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("front");
        QTest::addColumn<bool>("byShortcut");
        for (const char *front : {"Window1", "Maintenance"}) {
            for (const char *item :
                 {"FileQuit", "FilePrintHelp", "ScoresShow", "WordMaintenanceShow", "SoundSoundOn",
                  "SoundSoundOff", "CheckForUpdateCheckNow", "HelpShow", "HelpAbout"}) {
                QTest::newRow(QByteArray(item).append(" from ").append(front).constData())
                    << QString::fromLatin1(item) << QString::fromLatin1(front) << false;
                if (QByteArray(item) == "FileQuit" || QByteArray(item) == "FilePrintHelp" ||
                    QByteArray(item) == "HelpShow")
                    QTest::newRow(
                        QByteArray(item).append(" by key from ").append(front).constData())
                        << QString::fromLatin1(item) << QString::fromLatin1(front) << true;
            }
        }
    }
    void applicationCommandsReachTheirHandlers() {
        QFETCH(QString, item);
        QFETCH(QString, front);
        QFETCH(bool, byShortcut);
        // The Sound items change the setting: it starts as the other one.
        QVERIFY(TestUtil::writeBytes(m_config->file(Storage::PreferencesFile),
                                     item == "SoundSoundOn" ? "False\n60\n" : "True\n60\n"));
        QAction *action = mainItem(item);
        QVERIFY(action);
        QWidget *window = mainWindow();
        if (front == "Maintenance") {
            window = m_program->maintenance();
            window->move(10, 300);
        }
        activate(window);
        QVERIFY(action->isEnabled());
        const Effects before = effects();
        if (byShortcut) {
            const QKeyCombination key = action->shortcut()[0];
            QTest::keyClick(window, key.key(), key.keyboardModifiers());
        } else {
            action->trigger();
        }
        QCOMPARE(Effects::between(before, effects()), QStringList{item});
    }

    // Ctrl+P in front of a window with its own bar goes to that window's
    // print handler, once, and to the application's again elsewhere.
    void printHelpGoesToTheFrontWindowWithItsOwnBar() {
        mainWindow();
        OwnBarWindow help(&m_program->app);
        activate(&help);
        QTest::keyClick(&help, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(help.printed, 1);
        QCOMPARE(m_printDialogs, 0);

        MaintenanceWindow *m = m_program->maintenance();
        activate(m);
        QTest::keyClick(m, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_printDialogs, 1);
        QCOMPARE(help.printed, 1);

        activate(&help);
        help.item("FilePrintHelp")->trigger();
        QCOMPARE(help.printed, 2);
        QCOMPARE(m_printDialogs, 1);

        // Its Quit is wired to the same command, without ambiguity.
        QTest::keyClick(&help, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!m_program->app.gameWindow());
    }

    // The same with the help window itself: its Print Help asks the print
    // dialog once.
    void printHelpInFrontOfTheHelpWindow() {
        mainWindow();
        m_program->app.showHelp();
        HelpWindow *help = m_program->app.helpWindow();
        activate(help);
        QTest::keyClick(help, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_printDialogs, 1);
    }

    void soundItemsCarryExactlyOneCheck() {
        QAction *on = mainItem("SoundSoundOn");
        QAction *off = mainItem("SoundSoundOff");
        for (QAction *chosen : {off, on, on, off, off, on}) {
            chosen->trigger();
            QCOMPARE(mainWindow()->preferences().soundOn(), chosen == on);
            QCOMPARE(on->isChecked(), chosen == on);
            QCOMPARE(off->isChecked(), chosen == off);
        }
    }

    void showMaintenanceAndScoresPlaceTheirWindows() {
        mainItem("WordMaintenanceShow")->trigger();
        MaintenanceWindow *m = m_program->app.maintenanceWindow();
        QVERIFY(m && m->isVisible());
        QCOMPARE(m->geometry().topLeft(), QPoint(699, 70));
        m->move(10, 300);
        mainItem("WordMaintenanceShow")->trigger();
        QCOMPARE(m->geometry().topLeft(), QPoint(699, 70));

        // Closed, it comes back with the words saved at its close.
        m->words().replaceAll({"only", "these"});
        m->close();
        mainItem("WordMaintenanceShow")->trigger();
        MaintenanceWindow *again = m_program->app.maintenanceWindow();
        QVERIFY(again && again != m && again->isVisible());
        QCOMPARE(again->words().rows(), std::vector<std::string>({"only", "these"}));
        QCOMPARE(again->geometry().topLeft(), QPoint(699, 70));

        mainItem("ScoresShow")->trigger();
        HighScoresWindow *g = m_program->app.highScoresWindow();
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->geometry().topLeft(), QPoint(475, 70));
    }

    void editItemsFollowTheFocusedField() {
        OwnBarWindow w;
        activate(&w);
        QAction *undo = w.item("EditUndo"), *cut = w.item("EditCut"), *copy = w.item("EditCopy"),
                *paste = w.item("EditPaste"), *clear = w.item("EditClear"),
                *selectAll = w.item("EditSelectAll");
        const auto states = [&] {
            QString s;
            for (QAction *a : {undo, cut, copy, paste, clear, selectAll})
                s += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            return s;
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));

        w.button->setFocus();
        QCOMPARE(states(), QStringLiteral("000000")); // no text field focused

        w.line->setFocus();
        QCOMPARE(states(), QStringLiteral("000100")); // empty field: only Paste
        QTest::keyClicks(w.line, QStringLiteral("hello"));
        QCOMPARE(states(), QStringLiteral("100101"));
        selectAll->trigger();
        QCOMPARE(states(), QStringLiteral("111111"));
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
        clear->trigger();
        QCOMPARE(w.line->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
        undo->trigger();
        QCOMPARE(w.line->text(), QStringLiteral("hello"));
        w.line->setSelection(0, 2);
        cut->trigger();
        QCOMPARE(w.line->text(), QStringLiteral("llo"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("he"));
        w.line->setCursorPosition(3);
        paste->trigger();
        QCOMPARE(w.line->text(), QStringLiteral("llohe"));

        // A password field never gives its text away.
        w.password->setFocus();
        QTest::keyClicks(w.password, QStringLiteral("secret"));
        w.password->selectAll();
        QCOMPARE(states(), QStringLiteral("100111"));

        // A read-only text area: Copy (with a selection) and Select All only.
        w.area->setPlainText(QStringLiteral("some help text"));
        w.area->setReadOnly(true);
        w.area->setFocus();
        QCOMPARE(states(), QStringLiteral("000001"));
        selectAll->trigger();
        QCOMPARE(states(), QStringLiteral("001001"));
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("some help text"));

        // An editable text area.
        w.area->setReadOnly(false);
        w.area->clear();
        QTest::keyClicks(w.area, QStringLiteral("ab"));
        QTextCursor c = w.area->textCursor();
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
        w.area->setTextCursor(c);
        QCOMPARE(states(), QStringLiteral("111111"));
        clear->trigger();
        QCOMPARE(w.area->toPlainText(), QStringLiteral("a"));

        w.button->setFocus();
        QCOMPARE(states(), QStringLiteral("000000"));
    }

    // Worked by the keyboard (Alt+E), the bar takes the focus while its menu
    // is up: the items still act on the field that had it, and that field
    // keeps its selection for Copy and Cut.
    void editItemsKeepTheirFieldWhileTheBarHasTheFocus() {
        OwnBarWindow w;
        activate(&w);
        w.line->setFocus();
        w.line->setText(QStringLiteral("hello"));
        w.line->setSelection(1, 3);
        w.bar->setFocus(Qt::MenuBarFocusReason);
        QCOMPARE(QApplication::focusWidget(), w.bar);
        QCOMPARE(w.line->selectedText(), QStringLiteral("ell"));
        QVERIFY(w.item("EditCopy")->isEnabled());
        QVERIFY(w.item("EditCut")->isEnabled());
        QVERIFY(w.item("EditSelectAll")->isEnabled());
        w.item("EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ell"));
        w.item("EditSelectAll")->trigger();
        QCOMPARE(w.line->selectedText(), QStringLiteral("hello"));
        w.line->setFocus(Qt::MenuBarFocusReason);
        QCOMPARE(w.line->selectedText(), QStringLiteral("hello"));

        // Another control taking the focus takes the items away from the
        // field, as before.
        w.button->setFocus(Qt::TabFocusReason);
        QVERIFY(!w.item("EditSelectAll")->isEnabled());
        QCOMPARE(w.line->selectedText(), QString());
    }

    void mainBarEditItemsActOnTheGameWindow() {
        GameWindow *main = mainWindow();
        activate(main);
        QAction *copy = mainItem("EditCopy");
        QAction *selectAll = mainItem("EditSelectAll");
        TestUtil::controls(main).yourWord->setEnabled(true);
        TestUtil::controls(main).yourWord->setReadOnly(false);
        TestUtil::controls(main).yourWord->setFocus();
        TestUtil::controls(main).yourWord->setText(QStringLiteral("word"));
        QVERIFY(selectAll->isEnabled());
        QVERIFY(!copy->isEnabled());
        selectAll->trigger();
        QVERIFY(copy->isEnabled());
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("word"));
        TestUtil::controls(main).yourWord->clear();
    }

    // Quit closes the main window, which closes every other window, hidden
    // ones included; the Maintenance window saves the dictionary as it goes.
    void quitClosesTheMainWindow() {
        mainWindow();
        MaintenanceWindow *m = m_program->maintenance();
        m->words().replaceAll({"saved", "at", "quit"});
        mainItem("FileQuit")->trigger();
        QVERIFY(!m_program->app.gameWindow());
        QVERIFY(!m_program->app.maintenanceWindow());
        QCOMPARE(TestUtil::readBytes(m_config->file(QStringLiteral("tumblewickdictionary.txt"))),
                 QByteArray("saved\nat\nquit\n"));
    }
};

QTEST_MAIN(TestMenus)
#include "test_menus.moc"
