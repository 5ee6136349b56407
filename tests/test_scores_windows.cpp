// The High Scores and Congratulations windows over the score file: loading,
// saving, editing in place, clearing, and filing the entry of a qualifying
// game through the main window's top-ten test.
#include "testutil.h"

#include "common/core/numbers.h"
#include "game/GameWindow.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoresWindow.h"
#include "scores/ScoreTable.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>

using TestUtil::readBytes;
using TestUtil::writeBytes;

namespace {

// Ten lines "name TAB score" from "name:score|name:score|...".
QByteArray fileOf(const QString &pairsText) {
    // Each pair becomes "name TAB score" plus '\n', in UTF-8, which is the form the program saves.
    // The tests use it both to write input files and to predict the bytes that should be saved.
    QByteArray bytes;
    for (const QString &pair : pairsText.split(u'|'))
        bytes += (pair.section(u':', 0, 0) + u'\t' + pair.section(u':', 1) + u'\n').toUtf8();
    return bytes;
}

// This uses the same "name:score|" form as fileOf takes, so fileOf(rowsOf(g)) gives the bytes the
// window should have saved.
QString rowsOf(const HighScoresWindow *g) {
    QStringList pairs;
    for (int i = 0; i < g->rowCount(); ++i)
        pairs.append(g->nameAt(i) + u':' + g->scoreAt(i));
    return pairs.join(u'|');
}

const QByteArray FirstLaunch = QByteArray(" \t0\n").repeated(10);
// These are the bytes after Clear Scores has been confirmed with OK.
const QByteArray Cleared = QByteArray("\t0\n").repeated(10);
// These are ten distinct descending scores, and the tenth is 5, which the top-ten cases below rely
// on.
const QString Ranked = QStringLiteral("A:90|B:80|C:70|D:60|E:50|F:40|G:30|H:20|I:10|J:5");

} // namespace

class TestScoresWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUtil::ConfigDir> m_config;
    std::unique_ptr<TestUtil::Program> m_program;
    QString scoresPath() const { return m_config->file(QStringLiteral("tumblewickscores.txt")); }

    // A score file in place, and the High Scores window made anew from it.
    HighScoresWindow *scoresFrom(const QByteArray &bytes) {
        if (HighScoresWindow *g = m_program->app.highScoresWindow()) {
            g->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (!bytes.isNull())
            [&] { QVERIFY(writeBytes(scoresPath(), bytes)); }();
        return m_program->highScores();
    }

    // Ends a game the way the turn engine does: the top-ten test, then the
    // window's end of game (the Congratulations window for a qualifying
    // total). Returns whether the total entered the top ten.
    bool endGame(qint32 total) {
        GameWindow *w = m_program->start();
        // The tenth score is passed as a callable, so it is read from the window's current table
        // only if entersTopTen calls it.
        const bool entered =
            Game::entersTopTen(total, [this] { return Val(m_program->highScores()->scoreAt(9)); });
        // The window is told the result through the game's gameOver signal. A Congratulations
        // window appears only when entered is true, as topTenTest checks.
        emit w->game().gameOver(total, entered);
        return entered;
    }

    // The Congratulations window, shown, as a qualifying game shows it.
    CongratulationsWindow *congratulations() {
        // The window is placed through Placement::showWindow against the game window, as a
        // qualifying game does.
        CongratulationsWindow *c = m_program->app.makeCongratulationsWindow();
        Placement::showWindow(c, m_program->app.gameWindow());
        return c;
    }

    // Double-clicks a cell of the list and returns the in-place editor, if any.
    static QLineEdit *editCell(HighScoresWindow *g, int row, int column) {
        QTableView *view = TestUtil::controls(g).scoreTable;
        // The first click selects the cell and the double-click then asks for an editor. findChild
        // returns null when no editor has opened, as happens for the score column.
        const QRect cell = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        return view->findChild<QLineEdit *>();
    }

private slots:
    void init() {
        // A fresh config directory is made before the program, so the program finds its files in
        // that directory.
        m_config = std::make_unique<TestUtil::ConfigDir>();
        m_program = std::make_unique<TestUtil::Program>();
    }
    void cleanup() {
        // The program is reset before its config directory, the reverse of the order in which they
        // were made.
        m_program.reset();
        m_config.reset();
    }

    void firstLaunchCreatesTheFile() {
        QVERIFY(!QFile::exists(scoresPath()));
        HighScoresWindow *g = m_program->highScores();
        QCOMPARE(readBytes(scoresPath()), FirstLaunch);
        QVERIFY(g->isVisible());
        QCOMPARE(rowsOf(g), QStringLiteral(" :0| :0| :0| :0| :0| :0| :0| :0| :0| :0"));
    }

    void readsAnyFileAndSavesItWellFormed_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("rows");
        QTest::newRow("three lines")
            << QByteArray("A\t3\nB\t2\nC\t1\n") << "A:3|B:2|C:1|:|:|:|:|:|:|:";
        // A last line without a line end is still read.
        QTest::newRow("no final line end") << QByteArray("A\t3\nB\t2") << "A:3|B:2|:|:|:|:|:|:|:|:";
        QTest::newRow("twelve lines")
            << QByteArray("A\t12\nB\t11\nC\t10\nD\t9\nE\t8\nF\t7\nG\t6\nH\t5\nI\t4\nJ\t3\n"
                          "K\t2\nL\t1\n")
            << "A:12|B:11|C:10|D:9|E:8|F:7|G:6|H:5|I:4|J:3";
        // A blank line and a lone TAB both become empty rows. Text after a second TAB is dropped,
        // and " 7" keeps its space.
        QTest::newRow("TAB-less, second TAB, not a number, blank")
            << QByteArray("PLAYER3\nX\t4\tjunk\nY\tabc\n\n\t\nZ\t 7\n")
            << "PLAYER3:|X:4|Y:abc|:|:|Z: 7|:|:|:|:";
        // The CR is removed with the line end, so " \t0" is read as a single-space name with a
        // score of 0.
        QTest::newRow("CRLF") << QByteArray("A\t3\r\nB\t2\r\n \t0\r\n")
                              << "A:3|B:2| :0|:|:|:|:|:|:|:";
        QTest::newRow("UTF-8 names")
            << QByteArray("J\xc3\xa9r\xc3\xb4me\t5\n")
            << QString::fromUtf8("J\xc3\xa9r\xc3\xb4me:5|:|:|:|:|:|:|:|:|:");
        // This is an empty file on disk, not a missing one, so no first-launch table is written.
        QTest::newRow("empty file") << QByteArray("") << ":|:|:|:|:|:|:|:|:|:";
    }
    void readsAnyFileAndSavesItWellFormed() {
        QFETCH(QByteArray, file);
        QFETCH(QString, rows);
        HighScoresWindow *g = scoresFrom(file);
        QCOMPARE(rowsOf(g), rows);
        QCOMPARE(g->rowCount(), 10);
        // Loading leaves the file as it is; the next change writes ten lines
        // (here a name changed and changed back, each saved at once).
        QCOMPARE(readBytes(scoresPath()), file);
        QAbstractItemModel &model = g->board().model();
        const QString name = g->nameAt(0);
        // Setting a different name makes a real change, and setting the old name back restores the
        // rows, so the file then shows only the well-formed ten lines of the rows as loaded.
        QVERIFY(model.setData(model.index(0, 0), name + QStringLiteral("x")));
        QVERIFY(model.setData(model.index(0, 0), name));
        QCOMPARE(readBytes(scoresPath()), fileOf(rows));
    }

    // A score file that cannot be read or written is told once; the table
    // goes on in memory.
    void unusableFileIsReported() {
        // With a folder at the file's path, both reading and saving fail.
        QVERIFY(QDir().mkpath(scoresPath())); // a folder where the file should be
        HighScoresWindow *g = m_program->highScores();
        // Only one message box is shown for the failed read.
        QCOMPARE(m_program->boxes.seen.size(), 1);
        QVERIFY(m_program->boxes.seen[0].text.contains(QStringLiteral("could not read")));
        // The table is ten empty rows here, not the first-launch table of single-space names.
        QCOMPARE(rowsOf(g), QStringLiteral(":|:|:|:|:|:|:|:|:|:"));
        // The insertion still changes the table in memory, and the failed save adds a second
        // message box.
        g->board().insert(QStringLiteral("Al"), 3);
        g->board().save();
        QCOMPARE(g->nameAt(0), QStringLiteral("Al"));
        QCOMPARE(m_program->boxes.seen.size(), 2);
        QVERIFY(m_program->boxes.seen[1].text.contains(QStringLiteral("could not save")));
        QVERIFY(QFileInfo(scoresPath()).isDir());
    }

    void uncreatableFileStartsFromScratch() {
        // A plain file is used as the config location, so nothing can be created beneath it.
        const QString blocker = m_config->file(QStringLiteral("blocker"));
        QVERIFY(writeBytes(blocker, "not a folder"));
        TestUtil::ConfigAt config(blocker);
        HighScoresWindow *g = m_program->highScores();
        // The start-up names the other two files as well.
        QStringList told;
        // Only the boxes that name the score file are counted, since other files are reported at
        // start-up too.
        for (const auto &box : m_program->boxes.seen)
            if (box.text.contains(QStringLiteral("tumblewickscores.txt")))
                told << box.text;
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].contains(QStringLiteral("could not save")));
        // Although it could not be saved, the table starts as the first-launch table.
        QCOMPARE(rowsOf(g), QStringLiteral(" :0| :0| :0| :0| :0| :0| :0| :0| :0| :0"));
    }

    void highScoresWindowLayout() {
        HighScoresWindow *g = scoresFrom(fileOf(Ranked));
        QVERIFY(QTest::qWaitForWindowExposed(g));
        QCOMPARE(g->windowTitle(), QStringLiteral("High Scores"));
        QCOMPARE(g->size(), QSize(219, 256));
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(g->minimumSize(), g->maximumSize());
        QVERIFY(
            !(g->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QTableView *list = g->findChild<QTableView *>(QStringLiteral("HighScores"));
        QVERIFY(list);
        QCOMPARE(list->geometry(), QRect(20, 20, 179, 177));
        QAbstractItemModel *m = list->model();
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Score"));
        // Row 3 is an arbitrary row; both columns are centred.
        QCOMPARE(m->data(m->index(3, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(m->data(m->index(3, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QVERIFY(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
        QVERIFY(!(m->flags(m->index(0, 1)) & Qt::ItemIsEditable));
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(list->showGrid());
        QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!list->horizontalHeader()->isHidden());
        QVERIFY(list->verticalHeader()->isHidden());
        // Columns of 65% and 35%, and every row in view without scrolling.
        const int width = list->viewport()->width();
        // Column 0 is within one pixel of 65% of the viewport, and the two columns fill the
        // viewport exactly, so column 1 takes the rest.
        QVERIFY(qAbs(list->columnWidth(0) - qRound(width * 0.65)) <= 1);
        QCOMPARE(list->columnWidth(0) + list->columnWidth(1), width);
        QCOMPARE(list->rowViewportPosition(0), 0);
        // The bottom of the tenth row lies within the viewport, which is why both scroll bars can
        // stay off.
        QVERIFY(list->rowViewportPosition(9) + list->rowHeight(9) <= list->viewport()->height());
        // Rows fit the view without being shrunk below the font's height.
        QVERIFY(list->rowHeight(9) >= list->fontMetrics().height());

        QPushButton *clear = g->findChild<QPushButton *>(QStringLiteral("ClearScores"));
        QVERIFY(clear);
        QCOMPARE(clear->text(), QStringLiteral("Clear Scores"));
        QCOMPARE(clear->geometry(), QRect(59, 216, 100, 20));
        QVERIFY(clear->font().bold());
        QVERIFY(!clear->isDefault());
    }

    void congratulationsWindowLayout() {
        CongratulationsWindow *c = congratulations();
        QVERIFY(c->isVisible());
        QCOMPARE(c->windowTitle(), QStringLiteral("Congratulations!"));
        QCOMPARE(c->size(), QSize(358, 95));
        QCOMPARE(c->minimumSize(), c->maximumSize());
        QVERIFY(!(c->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Unlike the High Scores window, this window keeps its minimize button.
        QVERIFY(c->windowFlags() & Qt::WindowMinimizeButtonHint);
        auto *text = c->findChild<QLabel *>(QStringLiteral("StaticText1"));
        QCOMPARE(text->text(), QStringLiteral("Congratulations!  Your score is in the top ten."));
        QCOMPARE(text->geometry(), QRect(20, 20, 318, 20));
        QVERIFY(text->font().bold());
        auto *name = c->findChild<QLabel *>(QStringLiteral("StaticText2"));
        QCOMPARE(name->text(), QStringLiteral("Name:"));
        QCOMPARE(name->geometry(), QRect(40, 55, 47, 20));
        auto *field = c->findChild<QLineEdit *>(QStringLiteral("NameField"));
        QCOMPARE(field->geometry(), QRect(86, 55, 100, 22));
        QCOMPARE(field->text(), QString());
        auto *enter = c->findChild<QPushButton *>(QStringLiteral("Enter"));
        QCOMPARE(enter->text(), QStringLiteral("Enter"));
        QCOMPARE(enter->geometry(), QRect(234, 55, 80, 20));
        QVERIFY(enter->font().bold());
        QVERIFY(!enter->isDefault());
        // Tab moves from the name field straight to Enter.
        QCOMPARE(field->nextInFocusChain(), enter);
    }

    void clearAsksFirst_data() {
        // answer is what the recorded message box returns when the program asks.
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("OK") << QMessageBox::Ok << Cleared;
        QTest::newRow("Cancel") << QMessageBox::Cancel << fileOf(Ranked);
    }
    void clearAsksFirst() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QByteArray, after);
        HighScoresWindow *g = scoresFrom(fileOf(Ranked));
        m_program->boxes.answer = answer;
        TestUtil::controls(g).clearScoresButton->click();
        QCOMPARE(m_program->boxes.seen.size(), 1);
        // The box shows a warning text with an empty title.
        QCOMPARE(m_program->boxes.seen[0].text,
                 QStringLiteral("Last chance - I'm going to clear the scores!"));
        QCOMPARE(m_program->boxes.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(m_program->boxes.seen[0].title, QString());
        // OK writes the Cleared bytes at once. Cancel leaves the Ranked file untouched.
        QCOMPARE(readBytes(scoresPath()), after);
        // The window's rows always match the file, whichever answer was given.
        QCOMPARE(fileOf(rowsOf(g)), after);
        QCOMPARE(g->rowCount(), 10);
    }

    void nameEditedInPlaceIsSavedAtOnce() {
        HighScoresWindow *g = scoresFrom(fileOf(Ranked));
        // The window is shown and exposed because editCell needs the cells' on-screen rectangles.
        Placement::showWindow(g, m_program->app.gameWindow());
        QVERIFY(QTest::qWaitForWindowExposed(g));

        // The score column does not open an editor.
        QVERIFY(!editCell(g, 2, 1));
        QCOMPARE(readBytes(scoresPath()), fileOf(Ranked));

        QLineEdit *editor = editCell(g, 2, 0);
        QVERIFY(editor);
        // Selecting all first makes the typed text replace "C" instead of joining it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Carla B."));
        QTest::keyClick(editor, Qt::Key_Return);
        // QTRY waits in case the editor's commit reaches the table through the event loop.
        QTRY_COMPARE(g->nameAt(2), QStringLiteral("Carla B."));
        // Only row 2 differs in the saved file.
        QCOMPARE(
            readBytes(scoresPath()),
            fileOf(QString(Ranked).replace(QStringLiteral("C:70"), QStringLiteral("Carla B.:70"))));
    }

    void pastedTabsAndLineBreaksBecomeSpaces() {
        HighScoresWindow *g = scoresFrom(fileOf(Ranked));
        Placement::showWindow(g, m_program->app.gameWindow());
        QVERIFY(QTest::qWaitForWindowExposed(g));
        QLineEdit *editor = editCell(g, 0, 0);
        QVERIFY(editor);
        // setText puts the TAB, CR and LF in at once, as a paste would.
        editor->setText(QStringLiteral("Ann\tB\r\nC"));
        QTest::keyClick(editor, Qt::Key_Return);
        // CR and LF each become a space, which gives the two spaces.
        QTRY_COMPARE(g->nameAt(0), QStringLiteral("Ann B  C"));
        const QByteArray file = readBytes(scoresPath());
        // The file still has ten lines, because no line break got into a name.
        QCOMPARE(file.count('\n'), 10);
        QVERIFY(file.startsWith("Ann B  C\t90\nB\t80\n"));
        // Reloaded, nothing was lost.
        QCOMPARE(rowsOf(scoresFrom(QByteArray())),
                 QString(Ranked).replace(QStringLiteral("A:90"), QStringLiteral("Ann B  C:90")));
    }

    // Typed a character at a time, as keys bring them: what the name
    // cannot hold is refused, the rest stays, up to ten letters and digits.
    void nameFieldTakesTenLettersAndDigits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("punctuation and more than ten")
            << QStringLiteral("ab c-d_e.1234567890XYZ") << QStringLiteral("abcde12345");
        // Non-ASCII letters count. "Jürgen" plus "Müll" makes ten, and the space and the rest are
        // refused.
        QTest::newRow("German") << QStringLiteral("Jürgen Müller") << QStringLiteral("JürgenMüll");
        QTest::newRow("ë") << QStringLiteral("Zoë") << QStringLiteral("Zoë");
        QTest::newRow("ß, é, ñ") << QStringLiteral("Weiß René Nuñez")
                                 << QStringLiteral("WeißRenéNu");
        // The space and the period are refused, leaving six Greek letters.
        QTest::newRow("Greek") << QStringLiteral("Ελένη Π.") << QStringLiteral("ΕλένηΠ");
    }
    void nameFieldTakesTenLettersAndDigits() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QLineEdit *field = TestUtil::controls(congratulations()).nameField;
        for (QChar c : typed) {
            // Each character arrives as its own key press carrying only its text, so the field
            // judges one character at a time.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        QCOMPARE(field->text(), name);
    }

    void topTenTest_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint32>("total");
        // rank is the row the new entry should take.
        QTest::addColumn<int>("rank"); // -1: does not enter
        // A total of 0 does not beat the first-launch zeros, while 1 takes row 0.
        QTest::newRow("first launch, 0") << FirstLaunch << 0 << -1;
        QTest::newRow("first launch, 1") << FirstLaunch << 1 << 0;
        QTest::newRow("negative") << Cleared << -4 << -1;
        // Equalling the tenth score is not enough; the total must be strictly higher.
        QTest::newRow("equal to the tenth") << fileOf(Ranked) << 5 << -1;
        QTest::newRow("one more than the tenth") << fileOf(Ranked) << 6 << 9;
        QTest::newRow("tie ranks below older equal")
            << fileOf("A:90|B:50|C:50|D:50|E:40|F:30|G:20|H:10|I:5|J:1") << 50 << 4;
        QTest::newRow("above all") << fileOf(Ranked) << 91 << 0;
        QTest::newRow("after clear") << Cleared << 1 << 0;
        // "x" counts as 0, so a total of 1 enters as the tenth.
        QTest::newRow("tenth not a number")
            << fileOf("A:9|B:8|C:7|D:6|E:5|F:4|G:3|H:2|I:1|J:x") << 1 << 9;
        // The file's tenth line is 10, but ranked in order the tenth is 1, so 11 tops the table.
        QTest::newRow("hand-edited ascending")
            << fileOf("A:1|B:2|C:3|D:4|E:5|F:6|G:7|H:8|I:9|J:10") << 11 << 0;
    }
    void topTenTest() {
        QFETCH(QByteArray, file);
        QFETCH(qint32, total);
        QFETCH(int, rank);
        // The file is written before start, so the program loads it.
        QVERIFY(writeBytes(scoresPath(), file));
        m_program->start();
        HighScoresWindow *g = m_program->app.highScoresWindow();
        // start makes the High Scores window but leaves it hidden.
        QVERIFY(g && !g->isVisible());
        const QString before = rowsOf(g);

        QCOMPARE(endGame(total), rank >= 0);
        CongratulationsWindow *c = m_program->app.congratulationsWindow();
        // A total that does not enter shows no prompt, keeps the list hidden and leaves the file
        // as it was.
        if (rank < 0) {
            QVERIFY(!c);
            QVERIFY(!g->isVisible());
            QCOMPARE(readBytes(scoresPath()), file);
            return;
        }
        QVERIFY(c && c->isVisible());
        QTest::keyClicks(TestUtil::controls(c).nameField, QStringLiteral("New"));
        QTest::keyClick(TestUtil::controls(c).nameField, Qt::Key_Return);

        // The table is the old one ranked, with the new row in its place and
        // the lowest of the old rows gone; the file holds the same ten rows.
        ScoreTable expected = ScoreTable::fromLines(QString::fromUtf8(file).split(u'\n'));
        expected.insert(QStringLiteral("New"), total);
        QCOMPARE(g->table().rows(), expected.rows());
        QCOMPARE(g->nameAt(rank), QStringLiteral("New"));
        QCOMPARE(g->scoreAt(rank), QString::number(total));
        // The file holds the expected table's ten lines, each ending in '\n'.
        QCOMPARE(readBytes(scoresPath()), (expected.toLines().join(u'\n') + u'\n').toUtf8());
        QVERIFY(rowsOf(g) != before);
    }

    void wholeQualifyingGame() {
        GameWindow *w = m_program->start();
        HighScoresWindow *g = m_program->app.highScoresWindow();
        QVERIFY(g && !g->isVisible());
        // start alone already creates the first-launch file.
        QCOMPARE(readBytes(scoresPath()), FirstLaunch);

        endGame(42);
        CongratulationsWindow *c = m_program->app.congratulationsWindow();
        QVERIFY(c && c->isVisible());
        QCOMPARE(TestUtil::controls(c).nameField->text(), QString());
        QVERIFY(!TestUtil::controls(c).enterButton->isDefault());
        // Until the field has changed, Return does not press Enter.
        QTest::keyClick(TestUtil::controls(c).nameField, Qt::Key_Return);
        QVERIFY(c->isVisible());
        QCOMPARE(readBytes(scoresPath()), FirstLaunch);

        QTest::keyClicks(TestUtil::controls(c).nameField, QStringLiteral("Zed"));
        // Typing makes Enter the default button, so this Return presses it.
        QVERIFY(TestUtil::controls(c).enterButton->isDefault());
        QTest::keyClick(TestUtil::controls(c).nameField, Qt::Key_Return);
        QCOMPARE(m_program->session.scores().lastFiledName(), QStringLiteral("Zed"));
        QVERIFY(!c->isVisible());
        // The window is only hidden, and the app keeps the same object for the next prompt.
        QCOMPARE(m_program->app.congratulationsWindow(), c); // hidden, not closed
        QVERIFY(g->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), g);
        QCOMPARE(g->nameAt(0), QStringLiteral("Zed"));
        // Zed's 42 takes row 0 and the first-launch rows below it remain.
        QCOMPARE(readBytes(scoresPath()), "Zed\t42\n" + QByteArray(" \t0\n").repeated(9));

        // The next qualifying game of the run finds the name typed last, and
        // Return files it at once.
        Placement::showWindow(w, m_program->app.gameWindow());
        endGame(17);
        QVERIFY(c->isVisible());
        // The field is prefilled with the name filed last, so Return files it with no typing.
        QCOMPARE(TestUtil::controls(c).nameField->text(), QStringLiteral("Zed"));
        QTest::keyClick(TestUtil::controls(c).nameField, Qt::Key_Return);
        QVERIFY(!c->isVisible());
        // 17 ranks below 42 and above the zeros, and one blank row drops.
        QCOMPARE(readBytes(scoresPath()), "Zed\t42\nZed\t17\n" + QByteArray(" \t0\n").repeated(8));
        QCOMPARE(g->rowCount(), 10);
    }

    // Filing a name brings the High Scores window to the front where the
    // player left it; only Show Scores takes it back to its home.
    void filingLeavesTheTableWhereThePlayerPutIt() {
        m_program->start();
        HighScoresWindow *g = m_program->app.highScoresWindow();
        Placement::showWindow(g, m_program->app.gameWindow());
        // This is an arbitrary place away from the window's home.
        const QPoint moved(120, 300);
        g->setGeometry(QRect(moved, g->size()));
        // Two filings are checked, so that neither the first nor a later one moves the window.
        for (qint32 total : {42, 17}) {
            endGame(total);
            CongratulationsWindow *c = m_program->app.congratulationsWindow();
            TestUtil::controls(c).nameField->setText(QStringLiteral("Zed"));
            TestUtil::controls(c).enterButton->click();
            QVERIFY(g->isVisible());
            QCOMPARE(g->geometry().topLeft(), moved);
        }
        // showScores is the one call that puts the window back at HomePosition.
        m_program->app.showScores();
        QCOMPARE(g->geometry().topLeft(), HighScoresWindow::HomePosition);
    }

    void gameOfZeroShowsNothing() {
        m_program->start();
        // The window is closed first, to see whether a total of 0 brings it back.
        m_program->app.highScoresWindow()->close();
        QVERIFY(!endGame(0));
        // A total of 0 builds neither the score list nor the prompt.
        QVERIFY(!m_program->app.highScoresWindow());
        QVERIFY(!m_program->app.congratulationsWindow());
    }

    void filesTheTotalOfTheGameThatQualified() {
        m_program->start();
        endGame(30);
        // A new game starts while the window waits for a name.
        TestUtil::controls(m_program->app.gameWindow()).startGameButton->click();
        CongratulationsWindow *c = m_program->app.congratulationsWindow();
        QTest::keyClicks(TestUtil::controls(c).nameField, QStringLiteral("Ann"));
        TestUtil::controls(c).enterButton->click();
        QCOMPARE(m_program->app.highScoresWindow()->nameAt(0), QStringLiteral("Ann"));
        QVERIFY(readBytes(scoresPath()).startsWith("Ann\t30\n \t0\n"));
        // Once filed, the same game is not filed again.
        TestUtil::controls(c).enterButton->click();
        QVERIFY(readBytes(scoresPath()).startsWith("Ann\t30\n \t0\n"));
    }

    void emptyNameIsFiled() {
        m_program->start();
        endGame(8);
        TestUtil::controls(m_program->app.congratulationsWindow()).enterButton->click();
        // The entry is filed with an empty name before the TAB.
        QVERIFY(readBytes(scoresPath()).startsWith("\t8\n \t0\n"));
    }

    void closedHighScoresComesBackOnEnter() {
        QVERIFY(writeBytes(scoresPath(), fileOf(Ranked)));
        m_program->start();
        endGame(65);
        // The window is closed and deleted while the prompt waits.
        m_program->app.highScoresWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_program->app.highScoresWindow());
        CongratulationsWindow *c = m_program->app.congratulationsWindow();
        QTest::keyClicks(TestUtil::controls(c).nameField, QStringLiteral("Bo"));
        QTest::keyClick(TestUtil::controls(c).nameField, Qt::Key_Return);
        // Filing builds the list anew from the file and shows it.
        HighScoresWindow *g = m_program->app.highScoresWindow();
        QVERIFY(g && g->isVisible());
        // 65 goes between C:70 and D:60, and J:5 drops.
        QCOMPARE(rowsOf(g), QStringLiteral("A:90|B:80|C:70|Bo:65|D:60|E:50|F:40|G:30|H:20|I:10"));
        QCOMPARE(readBytes(scoresPath()), fileOf(rowsOf(g)));
    }

    // Each prompt offers the name filed last, selected, with the focus in
    // the field: the next player's name replaces it, also after a click on
    // Enter (which would otherwise keep the focus). The total is there for a
    // screen reader; the visible text stays as it is.
    void namePromptOffersTheLastNameSelected() {
        GameWindow *w = m_program->start();
        for (const auto &[total, name] : {std::pair<qint32, QString>{77, QStringLiteral("Alice")},
                                          {55, QStringLiteral("Bob")}}) {
            // The main window is made active first, so the prompt opens from the game as it would
            // in play.
            Placement::showWindow(w, m_program->app.gameWindow());
            QVERIFY(QTest::qWaitForWindowActive(w));
            endGame(total);
            CongratulationsWindow *c = m_program->app.congratulationsWindow();
            const TestUtil::CongratulationsControls ui = TestUtil::controls(c);
            // Active itself, not only through the main window it belongs to.
            QTRY_COMPARE(QApplication::activeWindow(), c);
            QCOMPARE(QApplication::focusWidget(), ui.nameField);
            // The whole text is selected, so the next name typed replaces it.
            QCOMPARE(ui.nameField->selectedText(), ui.nameField->text());
            QCOMPARE(c->accessibleDescription(),
                     QStringLiteral("Your score of %1 is in the top ten.").arg(total));
            QCOMPARE(ui.messageLabel->text(),
                     QStringLiteral("Congratulations!  Your score is in the top ten."));
            QTest::keyClicks(ui.nameField, name);
            // A mouse click on Enter is used here so that the next pass checks the focus going
            // back to the field.
            QTest::mouseClick(ui.enterButton, Qt::LeftButton);
            QCOMPARE(m_program->session.scores().lastFiledName(), name);
        }
        // Only the first two rows are compared, since the rest are first-launch blanks.
        QCOMPARE(rowsOf(m_program->app.highScoresWindow()).section(u'|', 0, 1),
                 QStringLiteral("Alice:77|Bob:55"));
    }

    // The window belongs to the main window for the window manager, which
    // then opens it over the game: a dialog by kind (on X11 Qt tells the
    // window manager the owner of dialogs only), not modal.
    void namePromptBelongsToTheMainWindow() {
        GameWindow *w = m_program->start();
        endGame(12);
        CongratulationsWindow *c = m_program->app.congratulationsWindow();
        QCOMPARE(c->windowType(), Qt::Dialog);
        QCOMPARE(c->windowModality(), Qt::NonModal);
        // The native window exists once the prompt has been shown.
        QVERIFY(c->windowHandle());
        // The transient parent is the game window's native window.
        QCOMPARE(c->windowHandle()->transientParent(), w->windowHandle());
        QVERIFY(c->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void closingCongratulationsFilesNothing_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("close box") << false;
        QTest::newRow("Escape") << true;
    }

    void closingCongratulationsFilesNothing() {
        QFETCH(bool, byEscape);
        QVERIFY(writeBytes(scoresPath(), fileOf(Ranked)));
        m_program->start();
        // A name filed earlier is set up to appear in the field.
        m_program->session.scores().setLastFiledName(QStringLiteral("Kim"));
        endGame(99);
        QPointer<CongratulationsWindow> c = m_program->app.congratulationsWindow();
        QCOMPARE(TestUtil::controls(c).nameField->text(), QStringLiteral("Kim"));
        // Typing changes the field, so it tests that closing throws away unfiled text.
        QTest::keyClicks(TestUtil::controls(c).nameField, QStringLiteral("X"));
        if (byEscape)
            QTest::keyClick(TestUtil::controls(c).nameField, Qt::Key_Escape);
        else
            c->close();
        // The app drops the window at once, before its deletion has run.
        QVERIFY(!m_program->app.congratulationsWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(readBytes(scoresPath()), fileOf(Ranked));
        QCOMPARE(rowsOf(m_program->app.highScoresWindow()), Ranked);
        // The typed "X" is not kept as the last filed name.
        QCOMPARE(m_program->session.scores().lastFiledName(), QStringLiteral("Kim"));
        // After the deletions run, the QPointer is null, so closing deletes the window rather than
        // hiding it.
        QVERIFY(c.isNull());
        // The next qualifying game makes the window anew from Name.
        endGame(99);
        QVERIFY(m_program->app.congratulationsWindow());
        QCOMPARE(TestUtil::controls(m_program->app.congratulationsWindow()).nameField->text(),
                 QStringLiteral("Kim"));
    }
};

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(TestScoresWindows)
#include "test_scores_windows.moc"
