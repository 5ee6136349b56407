#include "scores/HighScoresWindow.h"

#include "common/core/textfile.h"
#include "common/widgets/escapecloses.h"
#include "common/widgets/msgbox.h"
#include "common/widgets/storage.h"
#include "scores/ScoreModel.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

HighScoresWindow::HighScoresWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_model(new ScoreModel(this)) {
    setObjectName(QStringLiteral("GameScores"));
    setWindowTitle(QStringLiteral("High Scores"));
    setFixedSize(219, 256);

    scoreTable = new QTableView(this);
    scoreTable->setObjectName(QStringLiteral("HighScores"));
    scoreTable->setAccessibleName(QStringLiteral("High Scores"));
    scoreTable->setGeometry(20, 20, 179, 177);
    scoreTable->setModel(m_model);
    scoreTable->setShowGrid(true);
    scoreTable->setGridStyle(Qt::SolidLine);
    scoreTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scoreTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scoreTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    scoreTable->setSelectionMode(QAbstractItemView::SingleSelection);
    scoreTable->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed);
    scoreTable->setDragEnabled(false);
    scoreTable->setSortingEnabled(false);
    scoreTable->setWordWrap(false);
    // Tab leaves the table for Clear Scores.
    scoreTable->setTabKeyNavigation(false);

    // The ten rows share the height below the heading, so all are in view
    // without scroll bars.
    QHeaderView *rows = scoreTable->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Stretch);

    // Columns of 65% and 35% of the list's width, not resizable, not movable.
    QHeaderView *heading = scoreTable->horizontalHeader();
    heading->setSectionsMovable(false);
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    const int inner = scoreTable->width() - 2 * scoreTable->frameWidth();
    heading->resizeSection(0, qRound(inner * 0.65));
    heading->resizeSection(1, inner - heading->sectionSize(0));

    clearScoresButton = new QPushButton(QStringLiteral("Clear Scores"), this);
    clearScoresButton->setObjectName(QStringLiteral("ClearScores"));
    clearScoresButton->setGeometry(59, 216, 100, 20);
    clearScoresButton->setAutoDefault(false);
    QFont bold = clearScoresButton->font();
    bold.setBold(true);
    clearScoresButton->setFont(bold);

    setTabOrder(scoreTable, clearScoresButton);

    connect(clearScoresButton, &QPushButton::clicked, this, &HighScoresWindow::clearScores);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &HighScoresWindow::onNameEdited);
    EscapeClosesFilter::install(this);
}

void HighScoresWindow::onOpen() {
    // The columns are centred and column 0 alone is editable (ScoreModel).
    loadScores();
}

QString HighScoresWindow::nameAt(int row) const {
    return row >= 0 && row < rowCount() ? table().at(row).name : QString();
}

QString HighScoresWindow::scoreAt(int row) const {
    return row >= 0 && row < rowCount() ? table().at(row).score : QString();
}

int HighScoresWindow::rowCount() const {
    return m_model->table().count();
}

const ScoreTable &HighScoresWindow::table() const {
    return m_model->table();
}

void HighScoresWindow::loadScores() {
    const QString name = QString::fromLatin1(Storage::ScoresFile);
    const QString path = Storage::filePath(name);
    // A table whose save failed is kept until a save succeeds.
    if (QStringList kept; Storage::unsaved(name, kept)) {
        m_model->setTable(ScoreTable::fromLines(kept));
        return;
    }
    if (!QFileInfo::exists(path)) {
        // First launch: the table starts from what the save writes, whether
        // or not the file could be created (the save says so when not).
        const ScoreTable fresh = ScoreTable::firstLaunch();
        Storage::save(name, fresh.toLines());
        m_model->setTable(fresh);
        return;
    }
    QStringList lines;
    QString error;
    if (!Storage::readLines(name, lines, &error, TextFile::EmptyLines::Keep, ScoreTable::Size)) {
        // An unreadable file gives ten vacant rows; it is replaced only when
        // the table next changes.
        Storage::tellReadFailure(path, error,
                                 QStringLiteral("The table starts empty. The file is left as it "
                                                "is until the table changes."));
        lines.clear();
    }
    m_model->setTable(ScoreTable::fromLines(lines));
}

void HighScoresWindow::saveScores() {
    Storage::save(QString::fromLatin1(Storage::ScoresFile), table().toLines());
}

void HighScoresWindow::fileEntry(const QString &name, qint32 total) {
    m_model->insert(name, total);
    SharedWindows::showAt(this, HomePosition);
    saveScores();
}

void HighScoresWindow::onNameEdited() {
    saveScores();
}

void HighScoresWindow::clearScores() {
    if (MsgBox::confirm(QStringLiteral("Last chance - I'm going to clear the scores!")) !=
        MsgBox::OK)
        return;
    m_model->clear();
    saveScores();
}
