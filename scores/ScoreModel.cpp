/*
 * Presents a ScoreTable as a flat, two-column Qt model. Whole-table changes (setTable, insert,
 * clear) run between beginResetModel and endResetModel, so attached views re-read every row.
 * setData alone changes one cell and announces it with dataChanged, which ScoreBoard answers with
 * a save.
 */
#include "scores/ScoreModel.h"

void ScoreModel::setTable(const ScoreTable &table) {
    beginResetModel();
    m_table = table;
    endResetModel();
}

int ScoreModel::insert(const QString &name, qint32 total) {
    beginResetModel();
    // Filing can move every row and drop the bottom one, so the whole model is reset rather than
    // one row announced.
    const int rank = m_table.insert(name, total);
    endResetModel();
    return rank;
}

void ScoreModel::clear() {
    beginResetModel();
    m_table.clear();
    endResetModel();
}

int ScoreModel::rowCount(const QModelIndex &parent) const {
    // A valid parent means a child level, which this flat table does not have.
    return parent.isValid() ? 0 : m_table.count();
}

int ScoreModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ScoreModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_table.count())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const ScoreRow &row = m_table.at(index.row());
    // A vacant row's name is blank (often a single space, which a screen
    // reader would read as "space").
    if (role == Qt::AccessibleTextRole && index.column() == 0 && row.name.trimmed().isEmpty())
        return tr("no name");
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
        return QVariant();
    // The score goes out as its stored text, so a hand-edited score that is not a number shows as
    // typed.
    return index.column() == 0 ? row.name : row.score;
}

QVariant ScoreModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    return section == 0 ? tr("Name") : tr("Score");
}

Qt::ItemFlags ScoreModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ScoreModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0)
        return false;
    if (m_table.setName(index.row(), value.toString()))
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    // Returns true even when setName changed nothing (the same cleaned name), so the edit is
    // accepted without a dataChanged and hence without a save.
    return true;
}
