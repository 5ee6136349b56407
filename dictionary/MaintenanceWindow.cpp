#include "dictionary/MaintenanceWindow.h"

#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/textfile.h"
#include "common/core/wordbound.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/desktop.h"
#include "common/widgets/escapecloses.h"
#include "common/widgets/filemessages.h"
#include "common/widgets/msgbox.h"
#include "dictionary/DictionaryFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>

// The folder of the file chosen last in either dialog, in this run.
static QString &lastDialogFolder() {
    static QString folder;
    return folder;
}

QString MaintenanceWindow::dialogFolder() {
    const QString &last = lastDialogFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return dialogStartFolder();
}

static void rememberDialogFolder(const QString &chosenFile) {
    lastDialogFolder() = QFileInfo(chosenFile).absolutePath();
}

// Every file can be chosen; the text files are offered as a second choice.
static QString dialogFilters() {
    return MaintenanceWindow::tr("All files (*)") + QStringLiteral(";;") +
           MaintenanceWindow::tr("Text files (*.txt)");
}

QString MaintenanceWindow::dialogStartFolder() {
    // Only a folder that exists: given a missing path, the file dialog would
    // take its last part ("Documents") for the file name.
    for (const QString &folder :
         {QDir::rootPath() + QStringLiteral("Documents"),
          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

MaintenanceWindow::MaintenanceWindow(Dictionary &dictionary, Desktop &desktop)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_dictionary(dictionary), m_desktop(desktop) {
    setObjectName(QStringLiteral("Maintenance"));
    setWindowTitle(tr("Maintenance"));
    setFixedSize(300, 471);

    QFont bold = font();
    bold.setBold(true);

    // A table of one column rather than a QListView: a list view lays every
    // row out again after each insert or removal (50 ms and more with a
    // million words), a table only keeps one fixed row height.
    m_wordList = new QTableView(this);
    m_wordList->setObjectName(QStringLiteral("Wordwell"));
    m_wordList->setGeometry(18, 16, 262, 178);
    // The list is given to the view when the window is first shown (see
    // showEvent).
    m_wordList->horizontalHeader()->hide();
    m_wordList->horizontalHeader()->setStretchLastSection(true);
    m_wordList->verticalHeader()->hide();
    m_wordList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_wordList->verticalHeader()->setDefaultSectionSize(m_wordList->fontMetrics().height() + 4);
    m_wordList->setShowGrid(false);
    m_wordList->setWordWrap(false);
    m_wordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_wordList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_wordList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_wordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_wordList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_wordList->setAccessibleName(tr("Words"));
    // Tab leaves the list for New Word and the buttons; the arrow keys move
    // between the words.
    m_wordList->setTabKeyNavigation(false);

    m_wordCountCaption = new QLabel(tr("Number of words:"), this);
    m_wordCountCaption->setObjectName(QStringLiteral("StaticText1"));
    m_wordCountCaption->setGeometry(55, 205, 122, 20);
    m_wordCountCaption->setFont(bold);

    m_wordCount = new QLabel(this);
    m_wordCount->setObjectName(QStringLiteral("NumWords"));
    m_wordCount->setGeometry(189, 205, 65, 20);
    m_wordCount->setFont(bold);
    m_wordCount->setTextFormat(Qt::PlainText);
    // A screen reader reads the count itself; the caption describes it.
    m_wordCount->setAccessibleDescription(tr("Number of words"));

    const auto button = [this, &bold](const char *name, const QString &caption, int x, int y, int w,
                                      int h) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        b->setFont(bold);
        b->setAutoDefault(false);
        return b;
    };

    m_deleteWordButton = button("DeleteWord", tr("Delete Selected Word"), 69, 287, 157, 20);
    m_addWordButton = button("AddWord", tr("Add Word"), 196, 247, 85, 20);
    // A click on Add Word leaves the focus in New Word, so the next word can
    // be typed at once; Tab still reaches the button.
    m_addWordButton->setFocusPolicy(Qt::TabFocus);

    m_newWord = new QLineEdit(this);
    m_newWord->setObjectName(QStringLiteral("NewWord"));
    m_newWord->setGeometry(18, 247, 166, 22);
    m_newWord->setMaxLength(WordBound::MaxLength);
    m_newWord->setAccessibleName(tr("New word"));

    m_loadFileButton = button("AddFile", tr("Load File"), 38, 350, 80, 20);

    m_separator = new QFrame(this);
    m_separator->setObjectName(QStringLiteral("Separator1"));
    m_separator->setFrameShape(QFrame::HLine);
    m_separator->setFrameShadow(QFrame::Sunken);
    m_separator->setGeometry(22, 323, 251, 10);

    m_saveFileButton = button("SaveFile", tr("Save File"), 178, 350, 80, 20);
    m_clearTableButton = button("ClearTable", tr("Clear Table"), 30, 390, 96, 20);
    m_sortTableButton = button("SortTable", tr("Sort Table"), 170, 390, 96, 20);
    m_useDefaultListButton = button("UseDefaultList", tr("Use Default List"), 85, 431, 125, 20);

    // The tab order is the creation order above.

    connect(m_wordList, &QAbstractItemView::pressed, this, &MaintenanceWindow::onWordClicked);
    connect(m_newWord, &QLineEdit::textChanged, this, &MaintenanceWindow::onNewWordEdited);
    connect(m_addWordButton, &QPushButton::clicked, this, &MaintenanceWindow::addWord);
    connect(m_deleteWordButton, &QPushButton::clicked, this,
            &MaintenanceWindow::deleteSelectedWord);
    connect(m_loadFileButton, &QPushButton::clicked, this, &MaintenanceWindow::loadFile);
    connect(m_saveFileButton, &QPushButton::clicked, this, &MaintenanceWindow::saveFile);
    connect(m_clearTableButton, &QPushButton::clicked, this, &MaintenanceWindow::clearTable);
    connect(m_sortTableButton, &QPushButton::clicked, this, &MaintenanceWindow::sortTable);
    connect(m_useDefaultListButton, &QPushButton::clicked, this,
            &MaintenanceWindow::useDefaultList);
    // In the list, Delete and Backspace delete the selected word.
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace})
        new QShortcut(QKeySequence(key), m_wordList, this, &MaintenanceWindow::deleteSelectedWord,
                      Qt::WidgetShortcut);

    // Return presses the current default button (the list and the entry
    // field leave Return to the window).
    DefaultButtonFilter::install(this);
    // Escape closes the window like its close box, which saves the
    // dictionary.
    EscapeClosesFilter::install(this);
    showCountGrouped();
}

// The view gets the word list the first time the window shows. The list is
// the dictionary from start-up on, but a table keeps data for every row it
// shows (with a million words, 25 ms and 8 MB at start-up) that a window
// nobody opens does not need.
void MaintenanceWindow::showEvent(QShowEvent *event) {
    if (!m_wordList->model())
        m_wordList->setModel(&words());
    QWidget::showEvent(event);
}

void MaintenanceWindow::closeEvent(QCloseEvent *event) {
    const Desktop::Owner owner(m_desktop, this);
    m_dictionary.save();
    event->accept();
}

void MaintenanceWindow::useDefaultList() {
    m_dictionary.useDefaultList();
    showCountPlain();
}

void MaintenanceWindow::showCountGrouped() {
    m_shownCount = words().count();
    m_wordCount->setText(formatGrouped(m_shownCount));
}

void MaintenanceWindow::showCountPlain() {
    m_wordCount->setText(Str(words().count()));
}

void MaintenanceWindow::onWordClicked() {
    m_addWordButton->setDefault(false);
    m_deleteWordButton->setDefault(true);
}

void MaintenanceWindow::onNewWordEdited() {
    m_deleteWordButton->setDefault(false);
    m_addWordButton->setDefault(true);
}

void MaintenanceWindow::addWord() {
    const QString text = m_newWord->text();
    if (text.isEmpty())
        return;
    for (const QString &word : WordList::splitEntry(text))
        words().append(word);
    showCountGrouped();
    m_newWord->clear();
}

void MaintenanceWindow::deleteSelectedWord() {
    if (!m_wordList->selectionModel())
        return; // never shown: nothing can be selected
    const QModelIndexList selected = m_wordList->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    words().removeAt(selected.first().row());
    // The list would move the selection to the next word; a second Return
    // must not delete that one too.
    m_wordList->selectionModel()->clearSelection();
    showCountGrouped();
}

void MaintenanceWindow::clearTable() {
    if (MsgBox::confirm(m_desktop, tr("Last chance - I'm going to clear the table!")) != MsgBox::OK)
        return;
    words().clear();
    showCountPlain();
}

// In the alphabetical order of the language in use: by byte value in
// English, "ä" with "a" in German.
void MaintenanceWindow::sortTable() {
    words().sortAscending(Language::current());
}

void MaintenanceWindow::removeWordsWithApostrophes() {
    words().removeWordsWithApostrophes();
    showCountPlain();
}

void MaintenanceWindow::loadFile() {
    replaceWordsFromChosenFile();
    showCountGrouped();
}

void MaintenanceWindow::replaceWordsFromChosenFile() {
    // A failure is told over this window once the file dialog has gone.
    const Desktop::Owner owner(m_desktop, this);
    const QString title = tr("Select a Text file");
    const QString folder = dialogFolder();
    const QString path = m_desktop.fileToOpen(this, title, folder, dialogFilters());
    if (path.isEmpty())
        return;
    rememberDialogFolder(path);
    // The file is read before anything is removed: a file that cannot be
    // read leaves the dictionary as it was.
    PackedLines rows;
    QString error;
    if (!DictionaryFile::readWordFile(path, rows, &error)) {
        FileMessages::tellReadFailure(m_desktop, path, error, tr("The word list is unchanged."));
        return;
    }
    words().replaceAll(std::move(rows));
}

void MaintenanceWindow::saveFile() {
    const Desktop::Owner owner(m_desktop, this);
    const QString folder = dialogFolder();
    const QString path = m_desktop.fileToSave(this, QString(), folder, dialogFilters());
    if (path.isEmpty())
        return;
    rememberDialogFolder(path);
    QString error;
    if (!TextFile::writeLines(path, words().packed(), &error)) {
        FileMessages::tellSaveFailure(m_desktop, path, error);
    }
}
