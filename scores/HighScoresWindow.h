#pragma once
#include <QWidget>

class Desktop;
class QPushButton;
class QTableView;
class ScoreBoard;
class ScoreTable;

// High Scores: a view of the score board, the ten best totals, names edited
// in place, and Clear Scores. The board rewrites its file after every change.
class HighScoresWindow : public QWidget {
    Q_OBJECT
public:
    // Where the window's content area goes each time the program shows it.
    static constexpr QPoint HomePosition{475, 70};
    // Clear Scores asks its question through `desktop`.
    HighScoresWindow(ScoreBoard &board, Desktop &desktop);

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
    Desktop &m_desktop;
    QTableView *m_scoreTable = nullptr;
    QPushButton *m_clearScoresButton = nullptr;
};
