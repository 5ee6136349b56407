/*
 * Keeps the High Scores table in a ScoreModel and keeps the score file in step with it through the
 * Store base. load fills both the model and m_saved from the file, so nothing counts as changed
 * right after a read. Edits go through the model. changedSinceSaved, markSaved and mergedWith all
 * measure against m_saved, which serves as the common base of the three-way merge when another
 * copy has rewritten the file.
 */
#include "scores/ScoreBoard.h"

#include "common/core/numbers.h"

#include <QCoreApplication>

ScoreBoard::ScoreBoard(QObject *parent)
    : QObject(parent), Store(Storage::ScoresFile), m_model(new ScoreModel(this)) {
    // A name edited in place is saved at once.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { save(); });
}

double ScoreBoard::tenthScore() const {
    const int last = ScoreTable::Size - 1;
    // With last = 9, a table of ten rows whose bottom score is "120" gives 120.0; a table of fewer
    // rows gives 0.0 rather than reading past its end.
    return last < table().count() ? Val(table().at(last).score) : 0.0;
}

void ScoreBoard::takeFromFile(const ScoreTable &table) {
    // Setting m_saved and the model from the same table keeps changedSinceSaved false until the
    // next edit.
    m_saved = table;
    m_model->setTable(table);
}

void ScoreBoard::load() {
    // The Store base decides this; when it holds a table whose save failed, the file is not read
    // and that table stays.
    if (keptAfterFailedSave())
        return;
    PackedLines lines;
    QString error;
    switch (file().readLines(lines, &error, TextFile::EmptyLines::Keep, ScoreTable::Size)) {
    case StoreFile::Read::Done:
        takeFromFile(ScoreTable::fromFileLines(lines));
        break;
    case StoreFile::Read::Missing:
        // First launch: the table starts from what the save writes, whether
        // or not the file could be created (the save says so when not).
        takeFromFile(ScoreTable::firstLaunch());
        // Unlike insert, this path saves by itself.
        save();
        break;
    case StoreFile::Read::Unreadable:
        if (reporter())
            reporter()->readFailed(file().path(), error,
                                   unreadableConsequence(QCoreApplication::translate(
                                       "ScoreBoard", "The table starts empty.")));
        takeFromFile(ScoreTable::fromLines({}));
        break;
    }
}

int ScoreBoard::insert(const QString &name, qint32 total) {
    m_lastFiledName = name;
    return m_model->insert(name, total);
}

void ScoreBoard::clear() {
    m_model->clear();
    // Unlike insert, clear saves by itself.
    save();
}

QByteArray ScoreBoard::serialized() const {
    return table().fileBytes();
}

bool ScoreBoard::changedSinceSaved() const {
    return table().rows() != m_saved.rows();
}

void ScoreBoard::markSaved() {
    m_saved = table();
}

Store::Merged ScoreBoard::mergedWith(std::string fileBytes) {
    const ScoreTable theirs = ScoreTable::fromFileLines(
        StoreFile::linesOf(std::move(fileBytes), TextFile::EmptyLines::Keep, ScoreTable::Size));
    const ScoreTable merged = ScoreTable::merged(m_saved, table(), theirs);
    // The model takes the merged table only when the returned function is run.
    return {merged.fileBytes(), [this, merged] { m_model->setTable(merged); }};
}
