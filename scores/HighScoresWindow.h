#pragma once
#include "common/widgets/sharedwindow.h"

#include <QWidget>

class QPushButton;
class QTableView;
class ScoreModel;
class ScoreTable;

// High Scores: the ten best totals, names edited in place, and Clear Scores.
// The table lives in this window's list; the score file is rewritten after
// every change (a name edit, a clear, a new entry).
class HighScoresWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr bool VisibleWhenCreated = true;
    // Where the window's content area goes each time the program shows it.
    static constexpr QPoint HomePosition{475, 70};
    static HighScoresWindow *instance() { return Shared<HighScoresWindow>::instance(); }
    static HighScoresWindow *existing() { return Shared<HighScoresWindow>::existing(); }

    HighScoresWindow();
    void onOpen();

    QTableView *scoreTable = nullptr;
    QPushButton *clearScoresButton = nullptr;

    // Cells of the score table (row 0 to 9): name and score text.
    QString nameAt(int row) const;
    QString scoreAt(int row) const;
    int rowCount() const;
    const ScoreTable &table() const;

    // Loads the table from the score file, creating the file when missing.
    void loadScores();
    // Writes rows 0 to 9 to the score file.
    void saveScores();

    // Files a new entry in its ranked place, brings this window to the front
    // and saves; the row pushed off the bottom leaves the table.
    void fileEntry(const QString &name, qint32 total);

    // A name edited in place: the file is rewritten at once.
    void onNameEdited();
    // Asks first; clears and saves only on OK.
    void clearScores();

private:
    ScoreModel *m_model = nullptr;
};
