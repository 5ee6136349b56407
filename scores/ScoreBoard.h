#pragma once
#include "common/core/storage.h"
#include "scores/ScoreModel.h"

#include <QObject>

// The High Scores table as the program keeps it: the ten best totals (a
// model the High Scores window shows and edits in place) and the score file
// "tumblewickscores.txt", rewritten after every change (a name filed, a name
// edited, a clear). It lives as long as the program, whatever windows come
// and go.
class ScoreBoard : public QObject, public Store {
    Q_OBJECT
public:
    explicit ScoreBoard(QObject *parent = nullptr);

    ScoreModel &model() { return *m_model; }
    const ScoreTable &table() const { return m_model->table(); }

    // The tenth score, as a number: what a game's total must beat.
    double tenthScore() const;

    // Reads the score file (start-up and the High Scores window opening ask
    // for it): a table whose save failed is kept until a save succeeds; a
    // missing file is created with ten vacant rows; a file that cannot be
    // read gives ten vacant rows and is not replaced while it cannot be read.
    void load();

    // Files a new entry in its ranked place; the row pushed off the bottom
    // leaves the table. The name is remembered for the next entry of this
    // run. Saving is the caller's next step (the table is shown first).
    // Returns the new row's place (0 to 9), or -1 when it did not stay.
    int insert(const QString &name, qint32 total);
    // Ten vacant rows, saved.
    void clear();

    // The name filed with the last entry of this run, which the next
    // qualifying game offers.
    const QString &lastFiledName() const { return m_lastFiledName; }
    void setLastFiledName(const QString &name) { m_lastFiledName = name; }

protected:
    QByteArray serialized() const override;
    bool changedSinceSaved() const override;
    void markSaved() override;
    Merged mergedWith(std::string fileBytes) override;

private:
    void takeFromFile(const ScoreTable &table);

    ScoreModel *m_model;
    ScoreTable m_saved; // the table as the file held it when last read or saved
    QString m_lastFiledName;
};
