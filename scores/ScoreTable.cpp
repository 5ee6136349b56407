#include "scores/ScoreTable.h"

#include "common/core/numbers.h"

#include <map>
#include <optional>

QByteArray ScoreRow::nameBytes() const {
    if (!nameAsRead.isNull() && QString::fromUtf8(nameAsRead) == name)
        return nameAsRead;
    return ScoreTable::cleanName(name).toUtf8();
}

QByteArray ScoreRow::scoreBytes() const {
    if (!scoreAsRead.isNull() && QString::fromUtf8(scoreAsRead) == score)
        return scoreAsRead;
    return score.toUtf8();
}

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

ScoreTable ScoreTable::fromFileLines(const PackedLines &lines) {
    ScoreTable t;
    for (int i = 0; i < Size; ++i) {
        ScoreRow row;
        if (size_t(i) < lines.size()) {
            const std::string_view line = lines[size_t(i)];
            const size_t tab = line.find('\t');
            const std::string_view name = line.substr(0, tab);
            std::string_view score;
            if (tab != std::string_view::npos) {
                score = line.substr(tab + 1);
                score = score.substr(0, score.find('\t'));
            }
            row.nameAsRead = QByteArray(name.data(), qsizetype(name.size()));
            row.scoreAsRead = QByteArray(score.data(), qsizetype(score.size()));
            row.name = QString::fromUtf8(row.nameAsRead);
            row.score = QString::fromUtf8(row.scoreAsRead);
        }
        t.m_rows.append(row);
    }
    return t;
}

QByteArray ScoreTable::fileBytes() const {
    QByteArray bytes;
    for (int i = 0; i < Size && i < count(); ++i)
        bytes += m_rows.at(i).nameBytes() + '\t' + m_rows.at(i).scoreBytes() + '\n';
    return bytes;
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
    m_rows[row].nameAsRead.clear();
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

// An entry of a table is known by the value of its score and its place
// among the rows of that value. Filing adds a row below the others of its
// value, rows pushed off leave from the bottom, a rename changes a row in
// its place, and the ranking sort keeps the order of rows of equal value:
// so the rows of a value in a later table begin with the entries of that
// value in an earlier one, as many as are left, and go on with new ones. (A
// clear makes every row a new empty one of value 0.)
ScoreTable ScoreTable::merged(const ScoreTable &saved, const ScoreTable &ours,
                              const ScoreTable &theirs) {
    using Places = std::map<double, QList<qsizetype>>;
    const auto placesOf = [](const QList<ScoreRow> &rows) {
        Places places;
        for (qsizetype i = 0; i < rows.size(); ++i)
            places[Val(rows.at(i).score)].append(i);
        return places;
    };
    const Places was = placesOf(saved.m_rows), now = placesOf(ours.m_rows),
                 file = placesOf(theirs.m_rows);
    const auto of = [](const Places &places, double value) {
        const auto it = places.find(value);
        return it == places.end() ? QList<qsizetype>() : it->second;
    };
    Places values = was;
    values.insert(now.begin(), now.end());

    QList<std::optional<ScoreRow>> rows(theirs.m_rows.cbegin(), theirs.m_rows.cend());
    QList<ScoreRow> added;
    for (const auto &[value, unused] : values) {
        Q_UNUSED(unused);
        const QList<qsizetype> before = of(was, value), after = of(now, value),
                               there = of(file, value);
        for (qsizetype k = 0; k < std::max(before.size(), after.size()); ++k) {
            if (k >= before.size()) {
                added.append(ours.m_rows.at(after.at(k))); // filed by this copy
                continue;
            }
            const ScoreRow &entry = saved.m_rows.at(before.at(k));
            if (k >= there.size() || theirs.m_rows.at(there.at(k)) != entry)
                continue; // gone from the other copy's table, or changed there
            if (k >= after.size())
                rows[there.at(k)].reset(); // dropped by this copy
            else
                rows[there.at(k)] = ours.m_rows.at(after.at(k)); // as this copy has it
        }
    }
    ScoreTable out;
    for (const std::optional<ScoreRow> &row : rows)
        if (row)
            out.m_rows.append(*row);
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
