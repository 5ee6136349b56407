/*
 * Presents the score board's model in a fixed table with a Clear Scores button below it. The view
 * edits through that model, while nameAt, scoreAt and rowCount read the board's ScoreTable
 * directly. The window holds references to the board and the desktop, which must outlive it, and
 * it keeps no copy of the scores.
 */
#include "scores/HighScoresWindow.h"

#include "common/widgets/escapecloses.h"
#include "common/widgets/msgbox.h"
#include "scores/ScoreBoard.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

HighScoresWindow::HighScoresWindow(ScoreBoard &board, Desktop &desktop)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_board(board), m_desktop(desktop) {
    setObjectName(QStringLiteral("GameScores"));
    setWindowTitle(tr("High Scores"));
    setFixedSize(219, 256);

    m_scoreTable = new QTableView(this);
    m_scoreTable->setObjectName(QStringLiteral("HighScores"));
    m_scoreTable->setAccessibleName(tr("High Scores"));
    m_scoreTable->setGeometry(20, 20, 179, 177);
    // The columns are centred and column 0 alone is editable (ScoreModel).
    m_scoreTable->setModel(&m_board.model());
    m_scoreTable->setShowGrid(true);
    m_scoreTable->setGridStyle(Qt::SolidLine);
    m_scoreTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scoreTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scoreTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_scoreTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts only on a double click or the platform's edit key, not on typing or a single
    // click.
    m_scoreTable->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed);
    m_scoreTable->setDragEnabled(false);
    m_scoreTable->setSortingEnabled(false);
    m_scoreTable->setWordWrap(false);
    // Tab leaves the table for Clear Scores.
    m_scoreTable->setTabKeyNavigation(false);

    // The ten rows share the height below the heading, so all are in view
    // without scroll bars.
    QHeaderView *rows = m_scoreTable->verticalHeader();
    rows->hide();
    // A minimum of 1 lets the stretched rows shrink below the style's default section height to
    // fit the table.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Stretch);

    // Columns of 65% and 35% of the list's width, not resizable, not movable.
    QHeaderView *heading = m_scoreTable->horizontalHeader();
    heading->setSectionsMovable(false);
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    // Both sides of the frame are subtracted: with a 1-pixel frame, inner is 177, column 0 gets
    // qRound(115.05) = 115 and column 1 the remaining 62, so the two columns always sum to inner.
    const int inner = m_scoreTable->width() - 2 * m_scoreTable->frameWidth();
    heading->resizeSection(0, qRound(inner * 0.65));
    heading->resizeSection(1, inner - heading->sectionSize(0));

    m_clearScoresButton = new QPushButton(tr("Clear Scores"), this);
    m_clearScoresButton->setObjectName(QStringLiteral("ClearScores"));
    m_clearScoresButton->setGeometry(59, 216, 100, 20);
    // The button is not auto-default, so taking the focus does not make it the default button for
    // Return.
    m_clearScoresButton->setAutoDefault(false);
    QFont bold = m_clearScoresButton->font();
    bold.setBold(true);
    m_clearScoresButton->setFont(bold);

    setTabOrder(m_scoreTable, m_clearScoresButton);

    connect(m_clearScoresButton, &QPushButton::clicked, this, &HighScoresWindow::clearScores);
    EscapeClosesFilter::install(this);
}

QString HighScoresWindow::nameAt(int row) const {
    // Rows out of range, negative or past the count, give an empty string instead of calling at().
    return row >= 0 && row < rowCount() ? table().at(row).name : QString();
}

QString HighScoresWindow::scoreAt(int row) const {
    return row >= 0 && row < rowCount() ? table().at(row).score : QString();
}

int HighScoresWindow::rowCount() const {
    return table().count();
}

const ScoreTable &HighScoresWindow::table() const {
    return m_board.table();
}

void HighScoresWindow::clearScores() {
    // Any answer other than OK leaves the scores untouched.
    if (MsgBox::confirm(m_desktop, tr("Last chance - I'm going to clear the scores!")) !=
        MsgBox::OK)
        return;
    m_board.clear();
}
