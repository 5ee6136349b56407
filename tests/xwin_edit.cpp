// Editing in real windows under a window manager, with the mouse and the
// keyboard driven through the X server (xdotool): the Edit menu on the
// focused text field, opened by clicks on the menu bar and by Alt+E, in the
// main window and in the Help window; and the file dialogs of Load File and
// Save File (Qt's own dialog, as the program shows it under openbox), which
// start in the folder used last.
// Run by ./test.sh under Xvfb with openbox (tests/run_with_wm.sh).
#include "xwin_util.h"

#include "app/App.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "help/HelpWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

using namespace XWin;

namespace {

QMenu *editMenu(QMenuBar *bar) {
    return bar->findChild<QMenu *>(QStringLiteral("EditMenu"));
}

// Chooses an item of the Edit menu: by a click on the bar's title and one
// on the item, or by Alt+E and the item's access key. The item must be
// enabled while the menu is open.
void chooseEditItem(QMenuBar *bar, const char *name, bool byKeyboard) {
    QMenu *menu = editMenu(bar);
    QAction *item = bar->findChild<QAction *>(QLatin1String(name));
    QVERIFY(menu && item);
    if (byKeyboard)
        key(QStringLiteral("alt+e"));
    else
        clickAt(bar, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY2(item->isEnabled(), name);
    if (byKeyboard) {
        const QString text = item->text();
        key(text.at(text.indexOf(u'&') + 1).toLower());
    } else {
        clickAt(menu, menu->actionGeometry(item).center());
    }
    QTRY_VERIFY(!menu->isVisible());
}

// Answers the next file dialog the program shows: notes the folder it
// starts in and its filters, then types `path` into its name field and
// presses Return, or presses Escape when `path` is empty.
class FileDialogAnswer : public QObject {
public:
    QString startFolder = QStringLiteral("(no dialog)");
    QStringList filters;
    QString selectedFilter;

    explicit FileDialogAnswer(const QString &path) : m_path(path) {
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, &FileDialogAnswer::poll);
        m_poll.start();
    }

private:
    void poll() {
        QFileDialog *dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QFileDialog *>(top); d && d->isVisible())
                dialog = d;
        if (!dialog || QApplication::activeWindow() != dialog)
            return;
        m_poll.stop();
        startFolder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        QTest::qWait(200);
        if (m_path.isEmpty()) {
            key(QStringLiteral("Escape"));
            return;
        }
        type(m_path);
        QTest::qWait(300);
        key(QStringLiteral("Return"));
        // A completion list open over the name field takes the first Return.
        QTest::qWait(500);
        if (dialog->isVisible())
            key(QStringLiteral("Return"));
    }

    QString m_path;
    QTimer m_poll;
};

} // namespace

class TestWindowEdit : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::FakeDesktop> m_boxes;
    std::unique_ptr<TestUtil::Program> m_program;
    GameWindow *w = nullptr;

    void open(GameSounds *sounds = nullptr) {
        QVERIFY(TestUtil::seedOneWordGame(*m_config));
        m_program = std::make_unique<TestUtil::Program>(TestUtil::Fakes{m_boxes.get(), sounds});
        w = m_program->start();
        bringToFront(w);
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X display (run by ./test.sh under Xvfb with openbox)");
    }

    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_boxes = std::make_unique<TestUtil::FakeDesktop>();
    }

    void cleanup() {
        // The program would hand what it holds on the clipboard to a
        // clipboard manager as it ends, and wait for one.
        QGuiApplication::clipboard()->clear();
        m_program.reset();
        w = nullptr;
        m_boxes.reset();
        m_config.reset();
    }

    void editMenuOnYourWord_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("Alt+E") << true;
    }

    // A word typed in Your Word, selected, copied, deleted and pasted back
    // through the Edit menu; the focus stays in Your Word throughout, and
    // Return then enters the word.
    void editMenuOnYourWord() {
        QFETCH(bool, byKeyboard);
        TestUtil::SoundLog quiet;
        open(&quiet);
        GameWindow *main = w;
        QLineEdit *yourWord = TestUtil::controls(main).yourWord;
        clickOn(TestUtil::controls(main).startGameButton);
        QTRY_VERIFY(!TestUtil::controls(main).letterPot->text().isEmpty());
        type(QStringLiteral("cat"));
        QMenuBar *bar = main->menuBar();

        chooseEditItem(bar, "EditSelectAll", byKeyboard);
        QCOMPARE(yourWord->selectedText(), QStringLiteral("cat"));
        QTRY_COMPARE(QApplication::focusWidget(), yourWord);
        chooseEditItem(bar, "EditCopy", byKeyboard);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("cat"));
        QTRY_COMPARE(QApplication::focusWidget(), yourWord);
        QCOMPARE(yourWord->selectedText(), QStringLiteral("cat"));
        key(QStringLiteral("BackSpace"));
        QCOMPARE(yourWord->text(), QString());
        chooseEditItem(bar, "EditPaste", byKeyboard);
        QCOMPARE(yourWord->text(), QStringLiteral("cat"));
        QTRY_COMPARE(QApplication::focusWidget(), yourWord);
        key(QStringLiteral("Return"));
        QTRY_COMPARE(TestUtil::controls(main).wordsThisTurn->text(), QStringLiteral("1"));
    }

    void editMenuInHelp_data() { editMenuOnYourWord_data(); }

    // In the Help window: Ctrl+A, then Copy from its own bar's Edit menu;
    // Select All from the menu after the selection is gone.
    void editMenuInHelp() {
        QFETCH(bool, byKeyboard);
        open();
        m_program->app.showHelp();
        HelpWindow *help = m_program->app.helpWindow();
        QVERIFY(help);
        bringToFront(help);
        QMenuBar *bar = help->menuBar();
        key(QStringLiteral("ctrl+a"));
        QVERIFY(TestUtil::controls(help).helpText->textCursor().hasSelection());
        chooseEditItem(bar, "EditCopy", byKeyboard);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                     TestUtil::controls(help).helpText->toPlainText());
        screenshot(help, byKeyboard ? QStringLiteral("help_copied_by_keyboard")
                                    : QStringLiteral("help_copied"));
        key(QStringLiteral("ctrl+Home"));
        QVERIFY(!TestUtil::controls(help).helpText->textCursor().hasSelection());
        chooseEditItem(bar, "EditSelectAll", byKeyboard);
        QTRY_VERIFY(TestUtil::controls(help).helpText->textCursor().hasSelection());
        QCOMPARE(TestUtil::controls(help).helpText->textCursor().selectedText().size(),
                 TestUtil::controls(help).helpText->toPlainText().size());
        QTRY_COMPARE(QApplication::focusWidget(), TestUtil::controls(help).helpText);
    }

    // Load File and Save File in Qt's own file dialog: each starts in the
    // folder of the file chosen last in either of them, and lists all files
    // first, with the text files as a second choice.
    void fileDialogsStartInTheFolderUsedLast() {
        QTemporaryDir files;
        QVERIFY(QDir(files.path()).mkdir(QStringLiteral("loaded")));
        QVERIFY(QDir(files.path()).mkdir(QStringLiteral("saved")));
        const QString loaded = files.filePath(QStringLiteral("loaded"));
        const QString saved = files.filePath(QStringLiteral("saved"));
        QVERIFY(TestUtil::writeBytes(loaded + QStringLiteral("/words.txt"), "alpha\nbeta\n"));
        m_boxes->real = true; // Qt's own file dialogs
        open();
        m_program->app.showMaintenance();
        MaintenanceWindow *m = m_program->app.maintenanceWindow();
        bringToFront(m);

        {
            FileDialogAnswer answer(loaded + QStringLiteral("/words.txt"));
            clickOn(TestUtil::controls(m).loadFileButton);
            QTRY_COMPARE(m->words().count(), 2);
            QCOMPARE(answer.startFolder,
                     QDir(MaintenanceWindow::dialogStartFolder()).absolutePath());
            QCOMPARE(answer.filters, QStringList({QStringLiteral("All files (*)"),
                                                  QStringLiteral("Text files (*.txt)")}));
            QCOMPARE(answer.selectedFilter, QStringLiteral("All files (*)"));
        }
        {
            FileDialogAnswer answer(saved + QStringLiteral("/out.txt"));
            clickOn(TestUtil::controls(m).saveFileButton);
            QTRY_COMPARE(TestUtil::readBytes(saved + QStringLiteral("/out.txt")),
                         QByteArray("alpha\nbeta\n"));
            QCOMPARE(answer.startFolder, loaded);
            QCOMPARE(answer.filters.size(), 2);
        }
        {
            FileDialogAnswer answer{QString()};
            clickOn(TestUtil::controls(m).loadFileButton);
            QTRY_COMPARE(answer.startFolder, saved);
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
            QCOMPARE(m->words().count(), 2);
        }
    }

    // A Save File that fails, after Qt's file dialog: the box belongs to
    // Maintenance (WM_TRANSIENT_FOR at the X server), and after OK
    // Maintenance is in front of the game with the keyboard. Then the
    // dictionary itself cannot be saved as Maintenance closes: that box
    // belongs to Maintenance too, and the game has the keyboard after it.
    void failedSavesAreToldOverMaintenance() {
        open();
        m_boxes->real = true; // the boxes and Qt's file dialogs show as they are
        m_program->app.showMaintenance();
        MaintenanceWindow *m = m_program->app.maintenanceWindow();
        QVERIFY(m);
        bringToFront(m);
        {
            // A folder that does not exist.
            FileDialogAnswer dialog(m_config->path() + QStringLiteral("/no/such/words.txt"));
            BoxAnswer box;
            box.whileShown = [m](QMessageBox *) { screenshot(m, QStringLiteral("save_failed")); };
            clickOn(TestUtil::controls(m).saveFileButton);
            QTRY_VERIFY(box.answered());
            QVERIFY(box.hadKeyboard);
            QVERIFY2(box.text.contains(QStringLiteral("could not save")), qPrintable(box.text));
            QVERIFY2(box.belongsTo(m->winId()), qPrintable(box.owner));
            QVERIFY(box.closedByReturn);
        }
        QTRY_COMPARE(QApplication::activeWindow(), m);
        QCOMPARE(QApplication::focusWidget()->window(), m);
        QTRY_VERIFY(stacking().indexOf(m->winId()) > stacking().indexOf(w->winId()));
        screenshot(m, QStringLiteral("after_save_failed"));

        // The dictionary's file has become a folder.
        const QString dictionary = m_config->file(QString::fromLatin1(Storage::DictionaryFile));
        QVERIFY(QFile::remove(dictionary));
        QVERIFY(QDir().mkdir(dictionary));
        clickOn(TestUtil::controls(m).newWord);
        type(QStringLiteral("zebra"));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(m->words().count(), 2);
        BoxAnswer box;
        const WId maintenanceId = m->winId(); // the window goes
        key(QStringLiteral("Escape"));        // closes Maintenance, which saves
        QTRY_VERIFY(box.answered());
        QVERIFY2(box.text.contains(QStringLiteral("could not save")), qPrintable(box.text));
        QVERIFY2(box.belongsTo(maintenanceId), qPrintable(box.owner));
        QTRY_VERIFY(!m_program->app.maintenanceWindow());
        QTRY_COMPARE(QApplication::activeWindow(), w);
        // The end of the program tells once more that the dictionary could
        // not be saved: that box is answered without being shown.
        m_boxes->real = false;
    }
};

QTEST_MAIN(TestWindowEdit)
#include "xwin_edit.moc"
