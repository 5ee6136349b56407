#include "scores/ScoreTable.h"

#include "common/core/numbers.h"

ScoreTable ScoreTable::firstLaunch() {
    ScoreTable t;
    for (int i = 0; i < Size; ++i)
        t.m_rows.append({QStringLiteral(" "), QStringLiteral("0")});
    return t;
}

ScoreTable ScoreTable::fromLines(const QStringList &lines) {
    ScoreTable t;
    for (int i = 0; i < Size; ++i) {
        const QString line = i < lines.size() ? lines.at(i) : QString();
        t.m_rows.append({line.section(u'\t', 0, 0), line.section(u'\t', 1, 1)});
    }
    return t;
}

QStringList ScoreTable::toLines() const {
    QStringList lines;
    for (int i = 0; i < Size && i < count(); ++i)
        lines.append(cleanName(m_rows.at(i).name) + u'\t' + m_rows.at(i).score);
    return lines;
}

bool ScoreTable::setName(int row, const QString &name) {
    const QString clean = cleanName(name);
    if (row < 0 || row >= count() || m_rows.at(row).name == clean)
        return false;
    m_rows[row].name = clean;
    return true;
}

int ScoreTable::insert(const QString &name, qint32 total) {
    const ScoreRow row{cleanName(name), Str(total)};
    m_rows.append(row);
    sortScores(m_rows);
    // The new row ranks below every older row of its score: of identical
    // rows it is the last.
    const qsizetype at = m_rows.lastIndexOf(row);
    while (count() > Size)
        m_rows.removeLast();
    return at < Size ? int(at) : -1;
}

void ScoreTable::clear() {
    m_rows.clear();
    for (int i = 0; i < Size; ++i)
        m_rows.append({QString(), QStringLiteral("0")});
}

ScoreTable ScoreTable::merged(const ScoreTable &saved, const ScoreTable &ours,
                              const ScoreTable &theirs) {
    // Rows this copy dropped (a clear, a rename, a row pushed off) and rows
    // it added, each counted as often as it occurs.
    QList<ScoreRow> dropped = saved.m_rows;
    QList<ScoreRow> added;
    for (const ScoreRow &row : ours.m_rows) {
        const qsizetype k = dropped.indexOf(row);
        if (k >= 0)
            dropped.removeAt(k);
        else
            added.append(row);
    }
    ScoreTable out;
    for (const ScoreRow &row : theirs.m_rows) {
        const qsizetype k = dropped.indexOf(row);
        if (k >= 0)
            dropped.removeAt(k);
        else
            out.m_rows.append(row);
    }
    for (const ScoreRow &row : added) {
        out.m_rows.append(row);
        sortScores(out.m_rows);
    }
    while (out.count() > Size)
        out.m_rows.removeLast();
    while (out.count() < Size)
        out.m_rows.append({QString(), QStringLiteral("0")});
    return out;
}

void ScoreTable::sortScores(QList<ScoreRow> &rows) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (qsizetype j = rows.size() - 1; j >= 1; --j) {
            if (Val(rows.at(j - 1).score) < Val(rows.at(j).score)) {
                rows.swapItemsAt(j - 1, j);
                exchanged = true;
            }
        }
    }
}

QString ScoreTable::cleanName(const QString &name) {
    QString clean = name;
    for (QChar &c : clean) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return clean;
}
