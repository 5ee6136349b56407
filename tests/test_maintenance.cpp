// The word list maintenance window: its controls, every button, the word
// counter, the default button, and loading and saving word files.
#include "testutil.h"

#include "common/core/wordbound.h"

#include "common/core/textfile.h"
#include "dictionary/DefaultList.h"
#include "dictionary/MaintenanceWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>

using TestUtil::readBytes;
using TestUtil::writeBytes;

// Returns the dictionary's rows as std::string values, so a test can compare the exact bytes with
// what it stored through replaceAll or expects a file to hold.
static std::vector<std::string> rowsOf(MaintenanceWindow *m) {
    return m->words().rows();
}

// Reads every row through wordAt in row order, giving the QString form of the list; an empty
// dictionary gives an empty QStringList.
static QStringList wordsOf(MaintenanceWindow *m) {
    QStringList out;
    for (int i = 0; i < m->words().count(); ++i)
        out << m->words().wordAt(i);
    return out;
}

// toStdString gives UTF-8, so a word outside ASCII becomes several bytes in its row; this lets the
// data tables be written as QStringList and still reach the window as raw rows.
static std::vector<std::string> bytesList(const QStringList &words) {
    std::vector<std::string> rows;
    for (const QString &w : words)
        rows.push_back(w.toStdString());
    return rows;
}

// Counts the file dialogs shown and answers them with a fixed path; records
// and answers the message boxes.
struct Dialogs : TestUtil::FakeDesktop {
    // The path each fake dialog hands back; an empty string, the default, is what the code under
    // test sees when the user cancels, as cancelChangesNothing relies on.
    QString openAnswer, saveAnswer;
    // Raised once per dialog shown, so a test can prove a dialog really appeared exactly once,
    // including when it was cancelled.
    int opened = 0, saved = 0;
    // saveTitle starts as a marker, so the check in saveThenLoadGivesTheSameRows that the title is
    // empty can only pass if a Save dialog actually ran and cleared it.
    QString openTitle, openFolder, saveTitle = QStringLiteral("(not shown)"), saveFolder;

    Dialogs() {
        // The lambdas capture this, so the Dialogs object must outlive every program that calls
        // them; cleanup resets m_program before m_dialogs for that reason.
        onOpenFile = [this](QWidget *, const QString &title, const QString &folder) {
            ++opened;
            openTitle = title;
            openFolder = folder;
            return openAnswer;
        };
        onSaveFile = [this](QWidget *, const QString &title, const QString &folder) {
            ++saved;
            saveTitle = title;
            saveFolder = folder;
            return saveAnswer;
        };
    }
};

// Each test function gets a fresh configuration folder, fake dialogs, scratch folder and program
// from init, and loses them again in cleanup, so no word list, file or remembered folder leaks
// from one test or data row into the next.
class TestMaintenance : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    // Owned here; the program only receives a raw pointer to it through TestUtil::Fakes.
    std::unique_ptr<Dialogs> m_dialogs;
    // Scratch folder for the word files the tests load and save; deleting it removes every file a
    // test wrote.
    std::unique_ptr<QTemporaryDir> m_filesDir;
    std::unique_ptr<TestUtil::Program> m_program;

    // A window whose dictionary holds exactly `rows`.
    MaintenanceWindow *windowWith(const std::vector<std::string> &rows) {
        // Whatever rows the window started with are replaced, so the test begins from exactly the
        // rows it names and not from the dictionary file.
        MaintenanceWindow *m = m_program->maintenance();
        m->words().replaceAll(rows);
        return m;
    }
    // Paths inside the scratch folder; because init makes a new QTemporaryDir each time, the same
    // name never collides between tests.
    QString filePath(const QString &name) const { return m_filesDir->filePath(name); }
    QString filesPath() const { return m_filesDir->path(); }

private slots:
    // QtTest runs this before every test function and every data row; the program is built last,
    // once the configuration folder and the fakes it is given already exist.
    void init() {
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_dialogs = std::make_unique<Dialogs>();
        m_filesDir = std::make_unique<QTemporaryDir>();
        m_program = std::make_unique<TestUtil::Program>(TestUtil::Fakes{m_dialogs.get()});
    }
    // Torn down in reverse order: the program goes first so it stops using the dialogs and
    // folders, then the scratch and configuration folders are deleted with their files.
    void cleanup() {
        m_program.reset();
        m_dialogs.reset();
        m_filesDir.reset();
        m_config.reset();
    }

    // One row per control: its object name, the caption it should show (empty where it has none),
    // its exact geometry in pixels inside the window, and whether its font is bold.
    void windowAndControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Wordwell") << "Wordwell"
                                  << "" << QRect(18, 16, 262, 178) << false;
        QTest::newRow("StaticText1") << "StaticText1"
                                     << "Number of words:" << QRect(55, 205, 122, 20) << true;
        // A freshly made window is expected to show its count with a thousands separator, 29,394
        // here.
        QTest::newRow("NumWords") << "NumWords"
                                  << "29,394" << QRect(189, 205, 65, 20) << true;
        QTest::newRow("DeleteWord") << "DeleteWord"
                                    << "Delete Selected Word" << QRect(69, 287, 157, 20) << true;
        QTest::newRow("AddWord") << "AddWord"
                                 << "Add Word" << QRect(196, 247, 85, 20) << true;
        QTest::newRow("NewWord") << "NewWord"
                                 << "" << QRect(18, 247, 166, 22) << false;
        QTest::newRow("AddFile") << "AddFile"
                                 << "Load File" << QRect(38, 350, 80, 20) << true;
        // The separator is none of button, label or line edit, so only its geometry, font and
        // enabled state are checked.
        QTest::newRow("Separator1") << "Separator1"
                                    << "" << QRect(22, 323, 251, 10) << false;
        QTest::newRow("SaveFile") << "SaveFile"
                                  << "Save File" << QRect(178, 350, 80, 20) << true;
        QTest::newRow("ClearTable") << "ClearTable"
                                    << "Clear Table" << QRect(30, 390, 96, 20) << true;
        QTest::newRow("SortTable") << "SortTable"
                                   << "Sort Table" << QRect(170, 390, 96, 20) << true;
        QTest::newRow("UseDefaultList") << "UseDefaultList"
                                        << "Use Default List" << QRect(85, 431, 125, 20) << true;
    }
    // The window-level checks repeat for every row; equal minimum and maximum sizes prove the 300
    // by 471 window cannot be resized.
    void windowAndControls() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(bool, bold);
        MaintenanceWindow *m = m_program->maintenance();
        QCOMPARE(m->windowTitle(), QStringLiteral("Maintenance"));
        QCOMPARE(m->size(), QSize(300, 471));
        QCOMPARE(m->minimumSize(), m->maximumSize());
        // The window is expected to exist but stay hidden until something shows it.
        QVERIFY(!m->isVisible());

        auto *w = m->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        QCOMPARE(w->font().bold(), bold);
        QVERIFY(w->isEnabled());
        // The caption check depends on the control's type, found by qobject_cast; a widget of
        // another type gets only the common checks above.
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            QCOMPARE(b->text(), caption);
            QVERIFY(!b->isDefault()); // no default button when created
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            QCOMPARE(l->text(), caption);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            QVERIFY(e->text().isEmpty());
            QVERIFY(e->hasFrame());
        }
    }

    // Walks the focus chain from the list and keeps only widgets that take Tab focus, so the
    // labels and the separator drop out; the rest must come in the order of the data table above.
    void tabOrderIsCreationOrder() {
        MaintenanceWindow *m = m_program->maintenance();
        const TestUtil::MaintenanceControls ui = TestUtil::controls(m);
        const QList<QWidget *> expected = {
            ui.wordList,         ui.deleteWordButton, ui.addWordButton,
            ui.newWord,          ui.loadFileButton,   ui.saveFileButton,
            ui.clearTableButton, ui.sortTableButton,  ui.useDefaultListButton};
        QList<QWidget *> chain = {ui.wordList};
        // The focus chain is circular, so the walk ends when it comes back to the list.
        for (QWidget *w = ui.wordList->nextInFocusChain(); w != ui.wordList;
             w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w;
        }
        QCOMPARE(chain, expected);
    }

    // What the counter shows, and the size it last counted, after each operation.
    // The list starts with 1,234 words, four of them with an apostrophe;
    // the counter starts at "x", so "unchanged" shows; a count of -1 means the
    // size last counted is the one from before the operation.
    void counterRendering_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("noWords");
        // Opening reads 1,234 words from the dictionary file and shows them grouped.
        QTest::newRow("window opening") << "open" << 1234 << "1,234" << 1234;
        QTest::newRow("add word") << "add" << 1235 << "1,235" << 1235;
        // A row with noWords of -1 expects shownCount to equal the value captured before the
        // operation, meaning the operation did not count again.
        QTest::newRow("add word, empty field") << "add empty" << 1234 << "x" << -1;
        QTest::newRow("delete selected") << "delete" << 1233 << "1,233" << 1233;
        QTest::newRow("delete, no selection") << "delete none" << 1234 << "x" << -1;
        // thousand.txt holds 1,001 lines, so a load replaces the 1,234 words with 1,001.
        QTest::newRow("load file") << "load" << 1001 << "1,001" << 1001;
        // A cancelled or failed load leaves the rows alone, but the counter is still expected to
        // be rewritten, so "x" no longer shows.
        QTest::newRow("load file cancelled") << "load cancel" << 1234 << "1,234" << 1234;
        QTest::newRow("load unreadable file") << "load missing" << 1234 << "1,234" << 1234;
        // Clearing is expected to show "0" while shownCount keeps its old value.
        QTest::newRow("clear confirmed") << "clear ok" << 0 << "0" << -1;
        QTest::newRow("clear cancelled") << "clear cancel" << 1234 << "x" << -1;
        // These two rows expect the count without a thousands separator.
        QTest::newRow("use default list") << "default" << 29394 << "29394" << -1;
        QTest::newRow("fixit") << "fixit" << 1230 << "1230" << -1;
        QTest::newRow("sort") << "sort" << 1234 << "x" << -1;
        QTest::newRow("save file") << "save" << 1234 << "x" << -1;
    }
    void counterRendering() {
        QFETCH(QString, operation);
        QFETCH(int, rows);
        QFETCH(QString, counter);
        QFETCH(int, noWords);

        // 1,230 generated words plus four with an apostrophe make 1,234; removing apostrophe words
        // ("fixit") therefore leaves 1,230.
        std::vector<std::string> start;
        for (int i = 0; i < 1230; ++i)
            start.push_back("word" + std::to_string(i));
        for (const char *w : {"it's", "'tis", "o'", "rock'n'roll"})
            start.push_back(w);
        std::vector<std::string> thousand;
        for (int i = 0; i < 1001; ++i)
            thousand.push_back("file" + std::to_string(i));
        QVERIFY(TextFile::writeLines(filePath("thousand.txt"), thousand));

        MaintenanceWindow *m = windowWith(start);
        TestUtil::MaintenanceControls ui = TestUtil::controls(m);
        // The counter is overwritten after the window has counted, so any operation that rewrites
        // it shows up as a change from "x"; countedBefore records the last count for the -1 rows.
        ui.wordCount->setText(QStringLiteral("x"));
        const qint64 countedBefore = m->shownCount();

        // Closing saves the list; the dictionary file is then written again with the starting
        // words, so the new window reads 1,234 words from disk.
        if (operation == "open") {
            // Closed (which saves) and made anew, from the file.
            m->close();
            QVERIFY(TextFile::writeLines(m_config->file("tumblewickdictionary.txt"), start));
            m = m_program->maintenance();
            ui = TestUtil::controls(m);
        } else if (operation == "add") {
            ui.newWord->setText(QStringLiteral("zebra"));
            ui.addWordButton->click();
        } else if (operation == "add empty") {
            ui.addWordButton->click();
        } else if (operation == "delete") {
            // Only a shown window gives the view its model (see viewGetsTheListWhenShown), so the
            // list is shown before row 5 is picked.
            m->show(); // a word is picked in the shown list
            ui.wordList->setCurrentIndex(m->words().index(5, 0));
            ui.deleteWordButton->click();
        } else if (operation == "delete none") {
            // The window was never shown, so nothing can be selected and the click finds no word.
            ui.deleteWordButton->click();
        } else if (operation == "load") {
            m_dialogs->openAnswer = filePath("thousand.txt");
            ui.loadFileButton->click();
        } else if (operation == "load cancel") {
            // openAnswer is still empty, so the Open dialog reports a cancel.
            ui.loadFileButton->click();
        } else if (operation == "load missing") {
            m_dialogs->openAnswer = filePath("vanished.txt");
            ui.loadFileButton->click();
        } else if (operation == "clear ok") {
            // No answer is set here, so the box gets the fake's default reply, which this row
            // expects to confirm the clear.
            ui.clearTableButton->click();
        } else if (operation == "clear cancel") {
            m_dialogs->answer = QMessageBox::Cancel;
            ui.clearTableButton->click();
        } else if (operation == "default") {
            ui.useDefaultListButton->click();
        } else if (operation == "fixit") {
            m->removeWordsWithApostrophes();
        } else if (operation == "sort") {
            ui.sortTableButton->click();
        } else if (operation == "save") {
            m_dialogs->saveAnswer = filePath("saved.txt");
            ui.saveFileButton->click();
        } else {
            QFAIL("unknown operation");
        }
        // Three results are checked per operation: the number of rows, the counter's text, and the
        // size last counted.
        QCOMPARE(m->words().count(), rows);
        QCOMPARE(ui.wordCount->text(), counter);
        QCOMPARE(m->shownCount(), noWords < 0 ? countedBefore : qint64(noWords));
        // A screen reader reads the count as it shows; the caption describes it.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(ui.wordCount);
        QCOMPARE(a->text(QAccessible::Name), counter);
        QCOMPARE(a->text(QAccessible::Description), QStringLiteral("Number of words"));
    }

    // Leading and trailing spaces and capitals are kept, and a word already in the list is added
    // again, so the list ends with four entries and the counter reads 4.
    void addWordKeepsTextExactly() {
        MaintenanceWindow *m = windowWith({"cat", "dog"});
        TestUtil::controls(m).newWord->setText(QStringLiteral("  Hello World "));
        m->addWord();
        TestUtil::controls(m).newWord->setText(QStringLiteral("cat"));
        m->addWord();
        QCOMPARE(wordsOf(m), QStringList({"cat", "dog", "  Hello World ", "cat"}));
        // Add Word empties the field after adding.
        QVERIFY(TestUtil::controls(m).newWord->text().isEmpty());
        QCOMPARE(TestUtil::controls(m).wordCount->text(), QStringLiteral("4"));
    }

    // A word can never hold a line break: text pasted with several lines
    // becomes one word per line, and empty lines are dropped.
    void addWordSplitsPastedLines_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("LF") << "one\ntwo" << QStringList{"one", "two"};
        QTest::newRow("CRLF and blank lines") << "\r\none\r\n\r\ntwo\r\n"
                                              << QStringList{"one", "two"};
        QTest::newRow("lone CR") << "one\rtwo" << QStringList{"one", "two"};
        QTest::newRow("spaces kept") << " a b \n C " << QStringList{" a b ", " C "};
        // Text made only of line breaks adds nothing at all.
        QTest::newRow("only line breaks") << "\n\r\n" << QStringList{};
    }
    void addWordSplitsPastedLines() {
        QFETCH(QString, typed);
        QFETCH(QStringList, added);
        MaintenanceWindow *m = windowWith({"first"});
        TestUtil::controls(m).newWord->setText(typed);
        m->addWord();
        QCOMPARE(wordsOf(m), QStringList{"first"} + added);
        QVERIFY(TestUtil::controls(m).newWord->text().isEmpty());
        // Beyond the word list, no stored row may contain a CR or LF byte.
        for (const std::string &row : rowsOf(m))
            QVERIFY(row.find_first_of("\r\n") == std::string::npos);
    }

    // Clicking a word makes Delete the default button, typing makes Add the
    // default; Return presses it from the list and from the field.
    void defaultButtonFollowsClickAndTyping() {
        // Needs a real exposed window, since the clicks and keys go through the view's viewport.
        MaintenanceWindow *m = windowWith({"apple", "banana", "cherry"});
        const TestUtil::MaintenanceControls ui = TestUtil::controls(m);
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));

        // Row 1 is "banana"; clicking the centre of its cell selects it.
        const QRect second = ui.wordList->visualRect(m->words().index(1, 0));
        QTest::mouseClick(ui.wordList->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(ui.deleteWordButton->isDefault());
        QVERIFY(!ui.addWordButton->isDefault());
        QCOMPARE(ui.wordList->selectionModel()->selectedIndexes().size(), 1);

        // Return in the list presses the default button, here Delete, which removes banana and
        // recounts to 2.
        QTest::keyClick(ui.wordList, Qt::Key_Return);
        QCOMPARE(wordsOf(m), QStringList({"apple", "cherry"}));
        QCOMPARE(ui.wordCount->text(), QStringLiteral("2"));
        // The deleted row took the selection with it: Return does nothing.
        QVERIFY(ui.wordList->selectionModel()->selectedIndexes().isEmpty());
        // With the selection gone, a second Return must leave both remaining words in place.
        QTest::keyClick(ui.wordList, Qt::Key_Return);
        QCOMPARE(m->words().count(), 2);

        // Typing raises the field's change, which makes Add the default button in place of Delete.
        QTest::keyClicks(ui.newWord, QStringLiteral("Date"));
        QVERIFY(ui.addWordButton->isDefault());
        QVERIFY(!ui.deleteWordButton->isDefault());
        QTest::keyClick(ui.newWord, Qt::Key_Return);
        QCOMPARE(wordsOf(m), QStringList({"apple", "cherry", "Date"}));
        QVERIFY(ui.newWord->text().isEmpty());
        // Emptying the field is a change too: Add stays the default, and
        // Return on the empty field adds nothing.
        QVERIFY(ui.addWordButton->isDefault());
        // Return on the now empty field presses Add, which adds no empty word, so the count stays
        // at 3.
        QTest::keyClick(ui.newWord, Qt::Key_Return);
        QCOMPARE(m->words().count(), 3);

        // Calling the click handler directly has the same effect as a mouse click: Delete becomes
        // the default again.
        m->onWordClicked();
        QVERIFY(ui.deleteWordButton->isDefault());
    }

    // In the list, Delete and Backspace delete the selected word, by mouse
    // or by keyboard; with nothing selected they do nothing. In New Word
    // they edit the text.
    void deleteKeysInTheList_data() {
        // The same sequence runs once for each of the two keys.
        QTest::addColumn<int>("key");
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }
    void deleteKeysInTheList() {
        QFETCH(int, key);
        MaintenanceWindow *m = windowWith({"apple", "banana", "cherry"});
        const TestUtil::MaintenanceControls ui = TestUtil::controls(m);
        // The window must be active, not just exposed, so the focus widget check and the key
        // presses reach the list.
        Placement::showWindow(m, nullptr);
        QVERIFY(QTest::qWaitForWindowActive(m));

        const QRect second = ui.wordList->visualRect(m->words().index(1, 0));
        QTest::mouseClick(ui.wordList->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(QApplication::focusWidget(), ui.wordList);
        QTest::keyClick(ui.wordList, Qt::Key(key));
        QCOMPARE(wordsOf(m), QStringList({"apple", "cherry"}));
        QCOMPARE(ui.wordCount->text(), QStringLiteral("2"));
        // The selection left with the deleted row, so a second press deletes nothing.
        QTest::keyClick(ui.wordList, Qt::Key(key));
        QCOMPARE(m->words().count(), 2);

        // The keyboard selects "apple".
        QTest::keyClick(ui.wordList, Qt::Key_Down);
        QTest::keyClick(ui.wordList, Qt::Key_Up);
        QCOMPARE(ui.wordList->selectionModel()->selectedIndexes().size(), 1);
        QTest::keyClick(ui.wordList, Qt::Key(key));
        QCOMPARE(wordsOf(m), QStringList({"cherry"}));

        // In the field the keys edit text: "fig", Backspace gives "fi", Home moves to the start,
        // Delete removes "f", leaving "i".
        ui.newWord->setFocus();
        QTest::keyClicks(ui.newWord, QStringLiteral("fig"));
        QTest::keyClick(ui.newWord, Qt::Key_Backspace);
        QTest::keyClick(ui.newWord, Qt::Key_Home);
        QTest::keyClick(ui.newWord, Qt::Key_Delete);
        QCOMPARE(ui.newWord->text(), QStringLiteral("i"));
        // None of those keys in the field touched the list, which still holds only "cherry".
        QCOMPARE(m->words().count(), 1);
    }

    // NoButton stands for a box closed without choosing; it must keep the table just like Cancel.
    void clearTableAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("OK") << int(QMessageBox::Ok) << 0;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << 3;
        QTest::newRow("box closed") << int(QMessageBox::NoButton) << 3;
    }
    void clearTableAsksFirst() {
        QFETCH(int, answer);
        QFETCH(int, rowsAfter);
        MaintenanceWindow *m = windowWith({"a", "b", "c"});
        m_dialogs->answer = QMessageBox::StandardButton(answer);
        m->clearTable();
        // Exactly one box is shown, whatever the answer.
        QCOMPARE(m_dialogs->seen.size(), 1);
        const auto &box = m_dialogs->seen.first();
        QCOMPARE(box.text, QStringLiteral("Last chance - I'm going to clear the table!"));
        QVERIFY(box.title.isEmpty());
        QCOMPARE(box.icon, QMessageBox::Warning);
        // Two buttons with Cancel as the default, so a stray Return in the box never clears the
        // table.
        QCOMPARE(box.buttons.size(), 2);
        QCOMPARE(box.defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(m->words().count(), rowsAfter);
    }

    // Only the ASCII apostrophe marks a word for removal, wherever it sits in the word, including
    // a word that is nothing but apostrophes.
    void fixitRemovesApostropheWords_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("anywhere in the word")
            << QStringList{"'tis", "cat", "it's", "o'", "dog", "rock'n'roll", "'"}
            << QStringList{"cat", "dog"};
        // Marked words sit next to each other and at both ends, so a removal that skipped the row
        // after each deletion would leave "b'" or "d'" behind.
        QTest::newRow("adjacent rows, first and last")
            << QStringList{"a'", "b'", "keep", "c'", "d'"} << QStringList{"keep"};
        QTest::newRow("typographic quote is not an apostrophe")
            << QStringList{QString::fromUtf8("it\u2019s"), "it`s"}
            << QStringList{QString::fromUtf8("it\u2019s"), "it`s"};
        QTest::newRow("everything goes") << QStringList{"'", "''"} << QStringList{};
    }
    // The counter is compared with QString::number; the counts here are small enough that grouping
    // never shows.
    void fixitRemovesApostropheWords() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, kept);
        MaintenanceWindow *m = windowWith(bytesList(words));
        m->removeWordsWithApostrophes();
        QCOMPARE(wordsOf(m), kept);
        QCOMPARE(TestUtil::controls(m).wordCount->text(), QString::number(kept.size()));
    }

    // The same two rules on a WordList alone, without a window.
    void wordListSplitsEntry_data() { addWordSplitsPastedLines_data(); }
    void wordListSplitsEntry() {
        QFETCH(QString, typed);
        QFETCH(QStringList, added);
        // splitEntry is called without any list or window and must return exactly the words the
        // window would add.
        QCOMPARE(WordList::splitEntry(typed), added);
    }

    void wordListRemovesApostropheWords_data() { fixitRemovesApostropheWords_data(); }
    void wordListRemovesApostropheWords() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, kept);
        // A bare WordList, filled one word at a time with append instead of replaceAll.
        WordList list;
        for (const QString &word : words)
            list.append(word);
        list.removeWordsWithApostrophes();
        QStringList left;
        for (int i = 0; i < list.count(); ++i)
            left.append(list.wordAt(i));
        QCOMPARE(left, kept);
    }

    // Each row gives the list before sorting and the order expected afterwards.
    void sortTable_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("pear apple fig")
            << QStringList{"pear", "apple", "fig"} << QStringList{"apple", "fig", "pear"};
        // Byte order: capitals and spaces before lower case, duplicates kept.
        QTest::newRow("bytes") << QStringList{"b", "a", "B", " z", "a"}
                               << QStringList{" z", "B", "a", "a", "b"};
    }
    void sortTable() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, sorted);
        MaintenanceWindow *m = windowWith(bytesList(words));
        m->sortTable();
        QCOMPARE(wordsOf(m), sorted);
    }

    // A window never shown has no list in its view yet: nothing is selected,
    // and Delete Selected Word deletes nothing. Shown, the view has the list.
    void viewGetsTheListWhenShown() {
        MaintenanceWindow *m = windowWith({"pear", "apple"});
        QVERIFY(!m->isVisible());
        QVERIFY(!TestUtil::controls(m).wordList->model());
        m->deleteSelectedWord();
        QCOMPARE(wordsOf(m), QStringList({"pear", "apple"}));
        m->show();
        // After show the view's model is the window's own word list object, not a copy.
        QCOMPARE(TestUtil::controls(m).wordList->model(), &m->words());
    }

    // After a sort the selection is still on the word the user picked, so
    // Return never deletes a word that merely moved under the selection.
    void sortKeepsSelectionOnItsWord() {
        // Pear is row 0 and selected; sorting gives apple, fig, pear, moving pear to row 2, so
        // deleting must remove pear and not apple, which now sits in row 0.
        MaintenanceWindow *m = windowWith({"pear", "apple", "fig"});
        m->show();
        TestUtil::controls(m).wordList->setCurrentIndex(m->words().index(0, 0)); // pear
        m->onWordClicked();
        m->sortTable();
        m->deleteSelectedWord();
        QCOMPARE(wordsOf(m), QStringList({"apple", "fig"}));
    }

    // Using the default list twice replaces the rows each time instead of appending, so the count
    // is 29,394 and not double, and the rows match DefaultList::words() exactly.
    void useDefaultListTwice() {
        MaintenanceWindow *m = windowWith({"x"});
        m->useDefaultList();
        m->useDefaultList();
        QCOMPARE(m->words().count(), 29394);
        QCOMPARE(rowsOf(m), DefaultList::words());
        // The next Add Word shows the grouped count.
        TestUtil::controls(m).newWord->setText(QStringLiteral("zzz"));
        m->addWord();
        // Adding one word gives 29,395, shown with a thousands separator.
        QCOMPARE(TestUtil::controls(m).wordCount->text(), QStringLiteral("29,395"));
    }

    // ---- Load File and Save File, with real files ----

    void loadFileReplacesTheDictionary() {
        MaintenanceWindow *m =
            windowWith(bytesList({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
        const QString dictionaryFile = m_config->file("tumblewickdictionary.txt");
        // The dictionary file's bytes are recorded before the load, to show a load alone does not
        // write them.
        const QByteArray storedBefore = readBytes(dictionaryFile);
        QVERIFY(writeBytes(filePath("three.txt"), "  Pear \nApple\nfig\n"));
        m_dialogs->openAnswer = filePath("three.txt");
        m->loadFile();
        QCOMPARE(m_dialogs->opened, 1);
        QCOMPARE(m_dialogs->openTitle, QStringLiteral("Select a Text file"));
        // The Open dialog is titled "Select a Text file" and starts where dialogStartFolder
        // points.
        QCOMPARE(m_dialogs->openFolder, MaintenanceWindow::dialogStartFolder());
        QCOMPARE(wordsOf(m), QStringList({"  Pear ", "Apple", "fig"}));
        // A successful load shows no message box.
        QVERIFY(m_dialogs->seen.isEmpty());
        // The dictionary file changes only when the window closes.
        QCOMPARE(readBytes(dictionaryFile), storedBefore);
        // Closing writes the list to the dictionary file, each word followed by one LF.
        m->close();
        QCOMPARE(readBytes(dictionaryFile), QByteArray("  Pear \nApple\nfig\n"));
    }

    // Each row gives a file's raw bytes and the words a load should produce from them.
    void loadFileLineEnds_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("LF") << QByteArray("one\ntwo\nthree\n")
                            << QStringList{"one", "two", "three"};
        QTest::newRow("CRLF") << QByteArray("one\r\ntwo\r\nthree\r\n")
                              << QStringList{"one", "two", "three"};
        QTest::newRow("no final line end") << QByteArray("one\ntwo") << QStringList{"one", "two"};
        QTest::newRow("CR only") << QByteArray("one\rtwo\r") << QStringList{"one", "two"};
        // Empty lines anywhere are skipped without stopping the read, so "three" after several
        // blanks is still loaded.
        QTest::newRow("empty lines skipped, read to the end")
            << QByteArray("\none\n\n\r\ntwo\n\n\nthree\n\n") << QStringList{"one", "two", "three"};
        QTest::newRow("only empty lines") << QByteArray("\n\r\n\n") << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A line of spaces is not empty and is kept as a word; tabs inside a line stay as well.
        QTest::newRow("tabs and spaces kept")
            << QByteArray("a\tb\n  \n") << QStringList{"a\tb", "  "};
    }
    void loadFileLineEnds() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, words);
        MaintenanceWindow *m = windowWith({"old"});
        QVERIFY(writeBytes(filePath("words.txt"), content));
        m_dialogs->openAnswer = filePath("words.txt");
        m->loadFile();
        QCOMPARE(wordsOf(m), words);
        // After a load the counter shows the new number of rows.
        QCOMPARE(TestUtil::controls(m).wordCount->text(), QString::number(words.size()));
    }

    // A file with multi-byte UTF-8 words is loaded and saved unchanged: five words in, and the
    // saved file equal to the loaded one byte for byte.
    void accentedWordsRoundTripByteForByte() {
        const QByteArray content =
            QByteArray("caf\xc3\xa9\nna\xc3\xafve\nZ\xc3\xbcrich\n\xe6\x97\xa5\xe6\x9c\xac\n"
                       "e\xcc\x81t\xc3\xa9\n");
        QVERIFY(writeBytes(filePath("accents.txt"), content));
        MaintenanceWindow *m = windowWith({});
        m_dialogs->openAnswer = filePath("accents.txt");
        m->loadFile();
        QCOMPARE(m->words().count(), 5);
        // wordAt decodes the row as UTF-8, so the first word compares equal to the fromUtf8 form
        // of its bytes.
        QCOMPARE(m->words().wordAt(0), QString::fromUtf8("caf\xc3\xa9"));
        m_dialogs->saveAnswer = filePath("out.txt");
        m->saveFile();
        QCOMPARE(readBytes(filePath("out.txt")), content);
    }

    // Rows with spaces at either end, a duplicate and non-ASCII bytes are saved one per line with
    // LF and read back into exactly the same std::string rows.
    void saveThenLoadGivesTheSameRows() {
        const std::vector<std::string> rows = {"zeta", " alpha", "Beta ", "zeta",
                                               "\xc3\xa9t\xc3\xa9"};
        MaintenanceWindow *m = windowWith(rows);
        m_dialogs->saveAnswer = filePath("saved.txt");
        m->saveFile();
        QCOMPARE(m_dialogs->saved, 1);
        // The Save dialog is opened with an empty title, unlike the Open dialog.
        QVERIFY(m_dialogs->saveTitle.isEmpty());
        QCOMPARE(m_dialogs->saveFolder, MaintenanceWindow::dialogStartFolder());
        QCOMPARE(readBytes(filePath("saved.txt")),
                 QByteArray("zeta\n alpha\nBeta \nzeta\n\xc3\xa9t\xc3\xa9\n"));
        // clearTable gets the fake's default reply here and is expected to empty the list before
        // the reload.
        m->clearTable();
        m_dialogs->openAnswer = filePath("saved.txt");
        m->loadFile();
        QCOMPARE(rowsOf(m), rows);
    }

    // The old file is longer than the new content, so any leftover bytes would show; the file must
    // hold only "new\n".
    void saveReplacesAnExistingFile() {
        QVERIFY(writeBytes(filePath("saved.txt"), "old\ncontent\nlonger than the new one\n"));
        MaintenanceWindow *m = windowWith({"new"});
        m_dialogs->saveAnswer = filePath("saved.txt");
        m->saveFile();
        QCOMPARE(readBytes(filePath("saved.txt")), QByteArray("new\n"));
    }

    // An empty list still makes a file, of zero bytes, rather than writing nothing.
    void emptyDictionarySavesAnEmptyFile() {
        MaintenanceWindow *m = windowWith({});
        m_dialogs->saveAnswer = filePath("empty.txt");
        m->saveFile();
        QCOMPARE(m_dialogs->saved, 1);
        QVERIFY(QFileInfo(filePath("empty.txt")).isFile());
        QCOMPARE(QFileInfo(filePath("empty.txt")).size(), 0);
    }

    // Both answers stay empty, so both dialogs report a cancel: each is shown once, the list
    // stays, no file appears in the scratch folder and no message box is shown.
    void cancelChangesNothing() {
        MaintenanceWindow *m = windowWith({"keep", "these"});
        m->loadFile();
        QCOMPARE(m_dialogs->opened, 1);
        QCOMPARE(wordsOf(m), QStringList({"keep", "these"}));
        m->saveFile();
        QCOMPARE(m_dialogs->saved, 1);
        QVERIFY(QDir(filesPath()).isEmpty());
        QVERIFY(m_dialogs->seen.isEmpty());
    }

    // A file that vanished or cannot be read is reported, naming it with
    // the reason, and the dictionary stays as it was. A pipe or a device is
    // never waited on, a huge file never read, and each is left as it was.
    void unreadableFileKeepsTheDictionary_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("vanished") << "vanished.txt" << QString() << "No such file or directory";
        QTest::newRow("a folder") << "folder"
                                  << "folder"
                                  << "It is a folder, not a file.";
        QTest::newRow("a pipe") << "pipe.txt"
                                << "pipe"
                                << "It is a pipe or a socket, not an ordinary file.";
        QTest::newRow("a link to /dev/zero")
            << "zero.txt"
            << "zero link"
            << "It is a device or another special file, not an ordinary file.";
        QTest::newRow("over 1 GB") << "huge.txt"
                                   << "over 1 GB"
                                   << "It is larger than 1 GB, the most this program reads.";
    }
    // The file's state is recorded before the load and compared afterwards, so reading must
    // neither change nor consume it.
    void unreadableFileKeepsTheDictionary() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        if (!kind.isEmpty())
            QVERIFY(TestUtil::makeBadFile(filePath(name), kind));
        const QString before = TestUtil::fileState(filePath(name));
        MaintenanceWindow *m = windowWith({"keep", "these"});
        m_dialogs->openAnswer = filePath(name);
        m->loadFile();
        QCOMPARE(wordsOf(m), QStringList({"keep", "these"}));
        QCOMPARE(m_dialogs->seen.size(), 1);
        const QString text = m_dialogs->seen.first().text;
        // The message names the file with native separators.
        QVERIFY(text.contains(QDir::toNativeSeparators(filePath(name))));
        QVERIFY(text.contains("could not read"));
        QVERIFY2(text.contains(reason), qPrintable(text));
        // Every such message ends with the same sentence saying the list is unchanged.
        QVERIFY(text.endsWith("The word list is unchanged."));
        QCOMPARE(TestUtil::fileState(filePath(name)), before);
    }

    // New Word takes as many characters as Your Word: a huge paste is cut
    // there at once, and the word added is the cut text.
    void newWordTakesAtMostAWordsLength() {
        MaintenanceWindow *m = windowWith({"first"});
        QCOMPARE(TestUtil::controls(m).newWord->maxLength(), WordBound::MaxLength);
        TestUtil::controls(m).newWord->insert(QString(10 * 1024 * 1024, u'x'));
        QCOMPARE(TestUtil::controls(m).newWord->text(), QString(WordBound::MaxLength, u'x'));
        m->addWord();
        QCOMPARE(wordsOf(m), (QStringList{"first", QString(WordBound::MaxLength, u'x')}));
    }

    // One row names a path under folders that do not exist, the other a path that is itself a
    // folder.
    void saveFailureIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "no/such/folder/words.txt";
        QTest::newRow("a folder") << "folder";
    }
    void saveFailureIsReported() {
        QFETCH(QString, name);
        // The folder is made for every row; only the "folder" row saves onto it.
        QVERIFY(QDir(filesPath()).mkdir("folder"));
        MaintenanceWindow *m = windowWith({"keep"});
        m_dialogs->saveAnswer = filePath(name);
        m->saveFile();
        QCOMPARE(m_dialogs->seen.size(), 1);
        QVERIFY(m_dialogs->seen.first().text.contains(QDir::toNativeSeparators(filePath(name))));
        QVERIFY(m_dialogs->seen.first().text.contains("could not save"));
        // A failed save reports the path and "could not save", and the list is left as it was.
        QCOMPARE(wordsOf(m), QStringList{"keep"});
    }

    // Each dialog starts in the folder of the file chosen last in either of
    // them in this run; cancelling leaves that folder as it was, and a
    // folder that has gone since gives way to the usual start.
    void dialogsStartWhereTheLastOneLeftOff() {
        // The trace: load from loaded starts at start; save to saved starts in loaded; a cancelled
        // load then starts in saved; the next save starts in saved too; once saved is deleted, a
        // load starts at start again.
        MaintenanceWindow *m = windowWith({"word"});
        const QString start = MaintenanceWindow::dialogStartFolder();
        QVERIFY(QDir(filesPath()).mkdir(QStringLiteral("loaded")));
        QVERIFY(QDir(filesPath()).mkdir(QStringLiteral("saved")));
        const QString loaded = filePath(QStringLiteral("loaded"));
        const QString saved = filePath(QStringLiteral("saved"));
        QVERIFY(writeBytes(loaded + QStringLiteral("/words.txt"), "alpha\nbeta\n"));

        m_dialogs->openAnswer = loaded + QStringLiteral("/words.txt");
        m->loadFile();
        QCOMPARE(m_dialogs->openFolder, start);
        m_dialogs->saveAnswer = saved + QStringLiteral("/out.txt");
        m->saveFile();
        QCOMPARE(m_dialogs->saveFolder, loaded);
        QCOMPARE(readBytes(saved + QStringLiteral("/out.txt")), QByteArray("alpha\nbeta\n"));
        m_dialogs->openAnswer.clear(); // cancelled
        m->loadFile();
        QCOMPARE(m_dialogs->openFolder, saved);
        // saveAnswer still names out.txt in saved, so this save writes that file again rather than
        // cancelling.
        m->saveFile();
        QCOMPARE(m_dialogs->saveFolder, saved);
        QCOMPARE(MaintenanceWindow::dialogFolder(), saved);

        // With the remembered folder gone, the dialog falls back to the usual start folder.
        QVERIFY(QDir(saved).removeRecursively());
        m->loadFile();
        QCOMPARE(m_dialogs->openFolder, start);
    }

    // Both file dialogs start in a folder that exists: the documents folder
    // when there is one, else the home folder. Given a missing folder, the
    // Save dialog would offer its last part ("Documents") as the file name,
    // and Return would write the list to a file of that name.
    void dialogsStartInAFolderThatExists_data() {
        // Each row runs with a home folder that either has a Documents folder or has none.
        QTest::addColumn<bool>("documentsExists");
        QTest::newRow("Documents in the home folder") << true;
        QTest::newRow("no Documents folder") << false;
    }
    void dialogsStartInAFolderThatExists() {
        QFETCH(bool, documentsExists);
        // dialogStartFolder is expected to prefer a Documents folder at the file system's root,
        // which would make the expected folder below wrong on such a machine.
        if (QFileInfo(QDir::rootPath() + QStringLiteral("Documents")).isDir())
            QSKIP("a Documents folder at the top of the file system comes first");
        QTemporaryDir home;
        // HOME is pointed at a temporary folder; the scope guard puts the old value back even when
        // a QVERIFY returns early, and it runs before home is deleted because it was declared
        // after it.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const auto restoreHome = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
        const QString documents = home.path() + QStringLiteral("/Documents");
        if (documentsExists)
            QVERIFY(QDir().mkdir(documents));
        const QString expected = documentsExists ? documents : home.path();

        QCOMPARE(MaintenanceWindow::dialogStartFolder(), expected);
        MaintenanceWindow *m = windowWith({"word"});
        m->loadFile();
        QCOMPARE(m_dialogs->openFolder, expected);
        m->saveFile();
        QCOMPARE(m_dialogs->saveFolder, expected);

        // The real Save dialog, read and cancelled from inside: it shows the
        // folder, and its name field is empty.
        m_dialogs->real = true;
        QString shownFolder, shownName = QStringLiteral("(no dialog)");
        // saveFile blocks in the dialog's own event loop, so a 10 ms timer is the way to inspect
        // the dialog from inside and cancel it.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shownFolder = dialog->directory().absolutePath();
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // The marker strings tell "no dialog" and "no name field" apart from an empty name.
            shownName = name ? name->text() : QStringLiteral("(no name field)");
            // Rejecting the dialog is a cancel, so saveFile returns and nothing is written.
            dialog->reject();
        });
        poll.start();
        m->saveFile();
        poll.stop();
        QCOMPARE(shownFolder, expected);
        QCOMPARE(shownName, QString());
        // The cancelled real dialog must leave no file in the home folder, including one named
        // after the folder.
        QVERIFY(QDir(home.path()).entryList(QDir::Files).isEmpty());
    }
};

// QTEST_MAIN supplies main with the QApplication that the widget tests need.
QTEST_MAIN(TestMaintenance)
#include "test_maintenance.moc"
