#include "dictionary/MaintenanceWindow.h"

#include "common/core/numbers.h"
#include "common/core/textfile.h"
#include "common/widgets/defaultbutton.h"
#include "common/widgets/msgbox.h"
#include "common/widgets/storage.h"
#include "dictionary/DefaultList.h"
#include "dictionary/DictionaryFile.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

static MaintenanceWindow::FileChooser &openChooser() {
    static MaintenanceWindow::FileChooser chooser;
    return chooser;
}

static MaintenanceWindow::FileChooser &saveChooser() {
    static MaintenanceWindow::FileChooser chooser;
    return chooser;
}

void MaintenanceWindow::setOpenFileChooser(FileChooser chooser) {
    openChooser() = std::move(chooser);
}
void MaintenanceWindow::setSaveFileChooser(FileChooser chooser) {
    saveChooser() = std::move(chooser);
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

MaintenanceWindow::MaintenanceWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_words(new WordList(this)) {
    setObjectName(QStringLiteral("Maintenance"));
    setWindowTitle(QStringLiteral("Maintenance"));
    setFixedSize(300, 471);

    QFont bold = font();
    bold.setBold(true);

    // A table of one column rather than a QListView: a list view lays every
    // row out again after each insert or removal (50 ms and more with a
    // million words), a table only keeps one fixed row height.
    wordList = new QTableView(this);
    wordList->setObjectName(QStringLiteral("Wordwell"));
    wordList->setGeometry(18, 16, 262, 178);
    // The list is given to the view when the window is first shown (see
    // showEvent).
    wordList->horizontalHeader()->hide();
    wordList->horizontalHeader()->setStretchLastSection(true);
    wordList->verticalHeader()->hide();
    wordList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    wordList->verticalHeader()->setDefaultSectionSize(wordList->fontMetrics().height() + 4);
    wordList->setShowGrid(false);
    wordList->setWordWrap(false);
    wordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    wordList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wordList->setSelectionMode(QAbstractItemView::SingleSelection);
    wordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wordList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    wordList->setAccessibleName(QStringLiteral("Words"));
    // Tab leaves the list for New Word and the buttons; the arrow keys move
    // between the words.
    wordList->setTabKeyNavigation(false);

    wordCountCaption = new QLabel(QStringLiteral("Number of words:"), this);
    wordCountCaption->setObjectName(QStringLiteral("StaticText1"));
    wordCountCaption->setGeometry(55, 205, 122, 20);
    wordCountCaption->setFont(bold);

    wordCount = new QLabel(this);
    wordCount->setObjectName(QStringLiteral("NumWords"));
    wordCount->setGeometry(189, 205, 65, 20);
    wordCount->setFont(bold);
    wordCount->setTextFormat(Qt::PlainText);
    // A screen reader reads the count itself; the caption describes it.
    wordCount->setAccessibleDescription(QStringLiteral("Number of words"));

    const auto button = [this, &bold](const char *name, const QString &caption, int x, int y, int w,
                                      int h) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        b->setFont(bold);
        b->setAutoDefault(false);
        return b;
    };

    deleteWordButton =
        button("DeleteWord", QStringLiteral("Delete Selected Word"), 69, 287, 157, 20);
    addWordButton = button("AddWord", QStringLiteral("Add Word"), 196, 247, 85, 20);
    // A click on Add Word leaves the focus in New Word, so the next word can
    // be typed at once; Tab still reaches the button.
    addWordButton->setFocusPolicy(Qt::TabFocus);

    newWord = new QLineEdit(this);
    newWord->setObjectName(QStringLiteral("NewWord"));
    newWord->setGeometry(18, 247, 166, 22);
    newWord->setMaxLength(int(WordList::kMaxWordBytes));
    newWord->setAccessibleName(QStringLiteral("New word"));

    loadFileButton = button("AddFile", QStringLiteral("Load File"), 38, 350, 80, 20);

    separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(22, 323, 251, 10);

    saveFileButton = button("SaveFile", QStringLiteral("Save File"), 178, 350, 80, 20);
    clearTableButton = button("ClearTable", QStringLiteral("Clear Table"), 30, 390, 96, 20);
    sortTableButton = button("SortTable", QStringLiteral("Sort Table"), 170, 390, 96, 20);
    useDefaultListButton =
        button("UseDefaultList", QStringLiteral("Use Default List"), 85, 431, 125, 20);

    // The tab order is the creation order above.

    connect(wordList, &QAbstractItemView::pressed, this, &MaintenanceWindow::onWordClicked);
    connect(newWord, &QLineEdit::textChanged, this, &MaintenanceWindow::onNewWordEdited);
    connect(addWordButton, &QPushButton::clicked, this, &MaintenanceWindow::addWord);
    connect(deleteWordButton, &QPushButton::clicked, this, &MaintenanceWindow::deleteSelectedWord);
    connect(loadFileButton, &QPushButton::clicked, this, &MaintenanceWindow::loadFile);
    connect(saveFileButton, &QPushButton::clicked, this, &MaintenanceWindow::saveFile);
    connect(clearTableButton, &QPushButton::clicked, this, &MaintenanceWindow::clearTable);
    connect(sortTableButton, &QPushButton::clicked, this, &MaintenanceWindow::sortTable);
    connect(useDefaultListButton, &QPushButton::clicked, this, &MaintenanceWindow::useDefaultList);

    // Return presses the current default button (the list and the entry
    // field leave Return to the window).
    DefaultButtonFilter::install(this);

    const auto changed = [this] {
        m_keepUnreadableFile = false;
        m_loadedStamp.clear();
    };
    connect(m_words, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_words, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_words, &QAbstractItemModel::modelReset, this, changed);
    connect(m_words, &QAbstractItemModel::layoutChanged, this, changed);
}

void MaintenanceWindow::onOpen() {
    loadDictionary();
    showCountGrouped();
}

// The view gets the word list the first time the window shows. The list is
// the dictionary from start-up on, but a table keeps data for every row it
// shows (with a million words, 25 ms and 8 MB at start-up) that a window
// nobody opens does not need.
void MaintenanceWindow::showEvent(QShowEvent *event) {
    if (!wordList->model())
        wordList->setModel(m_words);
    QWidget::showEvent(event);
}

void MaintenanceWindow::closeEvent(QCloseEvent *event) {
    saveDictionary();
    event->accept();
}

// Size and modification time: a file with the same stamp is taken to hold
// what it held when the stamp was taken.
static QString stampOf(const QFileInfo &file) {
    return QStringLiteral("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
}

void MaintenanceWindow::loadDictionary() {
    const QString name = QString::fromLatin1(Storage::DictionaryFile);
    const QString path = Storage::filePath(name);
    // Words whose save failed are kept until a save succeeds.
    if (PackedLines kept; Storage::unsaved(name, kept)) {
        m_words->replaceAll(std::move(kept));
        return;
    }
    const QFileInfo info(path);
    if (info.exists()) {
        const QString stamp = stampOf(info);
        if (!m_loadedStamp.isEmpty() && stamp == m_loadedStamp)
            return;
        // A file that exists but cannot be read leaves the dictionary empty
        // rather than bringing back the default list, and is not overwritten
        // at close unless the user fills the list anew.
        PackedLines rows;
        QString error;
        const bool ok = Storage::readLines(name, rows, &error, DictionaryFile::EmptyLines);
        const bool reported = m_keepUnreadableFile;
        m_words->replaceAll(std::move(rows));
        if (!ok && !reported)
            Storage::tellReadFailure(path, error);
        m_keepUnreadableFile = !ok;
        if (ok)
            m_loadedStamp = stamp;
    } else {
        useDefaultList();
        // Once saved, the file holds the list as it is: a second load
        // (start-up asks for one) has nothing to read.
        if (saveDictionary())
            m_loadedStamp = stampOf(QFileInfo(path));
    }
}

bool MaintenanceWindow::saveDictionary() {
    if (m_keepUnreadableFile)
        return false;
    return Storage::save(QString::fromLatin1(Storage::DictionaryFile), m_words->packed());
}

void MaintenanceWindow::useDefaultList() {
    m_words->replaceAll(DefaultList::packed());
    showCountPlain();
}

void MaintenanceWindow::showCountGrouped() {
    m_shownCount = m_words->count();
    wordCount->setText(formatGrouped(m_shownCount));
}

void MaintenanceWindow::showCountPlain() {
    wordCount->setText(Str(m_words->count()));
}

bool MaintenanceWindow::onWordClicked() {
    addWordButton->setDefault(false);
    deleteWordButton->setDefault(true);
    return false;
}

void MaintenanceWindow::onNewWordEdited() {
    deleteWordButton->setDefault(false);
    addWordButton->setDefault(true);
}

void MaintenanceWindow::addWord() {
    const QString text = newWord->text();
    if (text.isEmpty())
        return;
    for (const QString &word : WordList::splitEntry(text))
        m_words->append(word);
    showCountGrouped();
    newWord->clear();
}

void MaintenanceWindow::deleteSelectedWord() {
    if (!wordList->selectionModel())
        return; // never shown: nothing can be selected
    const QModelIndexList selected = wordList->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    m_words->removeAt(selected.first().row());
    // The list would move the selection to the next word; a second Return
    // must not delete that one too.
    wordList->selectionModel()->clearSelection();
    showCountGrouped();
}

void MaintenanceWindow::clearTable() {
    if (MsgBox::confirm(QStringLiteral("Last chance - I'm going to clear the table!")) !=
        MsgBox::OK)
        return;
    m_words->clear();
    showCountPlain();
}

void MaintenanceWindow::sortTable() {
    m_words->sortAscending();
}

void MaintenanceWindow::removeWordsWithApostrophes() {
    m_words->removeWordsWithApostrophes();
    showCountPlain();
}

void MaintenanceWindow::loadFile() {
    replaceWordsFromChosenFile();
    showCountGrouped();
}

void MaintenanceWindow::replaceWordsFromChosenFile() {
    const QString title = QStringLiteral("Select a Text file");
    const QString path = openChooser()
                             ? openChooser()(this, title, dialogStartFolder())
                             : QFileDialog::getOpenFileName(this, title, dialogStartFolder());
    if (path.isEmpty())
        return;
    // The file is read before anything is removed: a file that cannot be
    // read leaves the dictionary as it was.
    PackedLines rows;
    QString error;
    if (!DictionaryFile::readWordFile(path, rows, &error)) {
        Storage::tellReadFailure(path, error, QStringLiteral("The word list is unchanged."));
        return;
    }
    m_words->replaceAll(std::move(rows));
}

void MaintenanceWindow::saveFile() {
    const QString path = saveChooser()
                             ? saveChooser()(this, QString(), dialogStartFolder())
                             : QFileDialog::getSaveFileName(this, QString(), dialogStartFolder());
    if (path.isEmpty())
        return;
    QString error;
    if (!TextFile::writeLines(path, m_words->packed(), &error)) {
        Storage::tellSaveFailure(path, error);
    }
}
