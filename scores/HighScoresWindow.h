#pragma once
#include "common/widgets/sharedwindow.h"

#include <QWidget>

class QPushButton;
class QTableView;
class ScoreBoard;
class ScoreTable;

// High Scores: a view of the score board, the ten best totals, names edited
// in place, and Clear Scores. Opening the window loads the score file; the
// board rewrites it after every change.
class HighScoresWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = true;
    // Where the window's content area goes each time the program shows it.
    static constexpr QPoint HomePosition{475, 70};
    static HighScoresWindow *existing() { return Shared<HighScoresWindow>::existing(); }

    explicit HighScoresWindow(ScoreBoard &board);
    // Loads the score file (see ScoreBoard::load).
    void onOpen();

    ScoreBoard &board() { return m_board; }
    // Cells of the score table (row 0 to 9): name and score text.
    QString nameAt(int row) const;
    QString scoreAt(int row) const;
    int rowCount() const;
    const ScoreTable &table() const;

    // Asks first; clears and saves only on OK.
    void clearScores();

private:
    ScoreBoard &m_board;
    QTableView *m_scoreTable = nullptr;
    QPushButton *m_clearScoresButton = nullptr;
};
