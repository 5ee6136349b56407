#pragma once
#include "common/core/packedlines.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One row of the score table: the player's name and the score as text.
struct ScoreRow {
    ScoreRow() = default;
    ScoreRow(const QString &name, const QString &score) : name(name), score(score) {}

    QString name;
    QString score;
    // The name and the score as a score file held them, for a row read from
    // one. A name that is not UTF-8 reads with U+FFFD in place of its stray
    // bytes; these bytes, not that text, are written back, as long as the
    // text is still what they read as.
    QByteArray nameAsRead;
    QByteArray scoreAsRead;

    // What the score file holds for the name and for the score.
    QByteArray nameBytes() const;
    QByteArray scoreBytes() const;
    // Rows are the same when the file would hold the same for them.
    bool operator==(const ScoreRow &other) const {
        return nameBytes() == other.nameBytes() && scoreBytes() == other.scoreBytes();
    }
    bool operator!=(const ScoreRow &other) const { return !(*this == other); }
};

// The ten best game totals, best first, in the form the High Scores window
// shows them and the score file stores them (one line per row: name, TAB,
// score). Scores are kept as text and compared by their numeric value (Val),
// so a hand-edited score that is not a number counts as 0 and is kept as is.
class ScoreTable {
public:
    static constexpr int Size = 10;

    // Ten vacant rows of a table made from scratch: name " ", score "0".
    static ScoreTable firstLaunch();

    // The table from the lines of a score file. Always ten rows: a missing line
    // gives an empty name and an empty score, a line without a TAB is all name,
    // text after a second TAB and lines after the tenth are ignored.
    static ScoreTable fromLines(const QStringList &lines);
    // The same from the file's lines as bytes, which the rows keep.
    static ScoreTable fromFileLines(const PackedLines &lines);

    // The ten lines of the score file (rows 0 to 9).
    QStringList toLines() const;
    // The bytes of the score file: the ten lines, each ended by LF, with the
    // bytes each row was read from where it is unchanged.
    QByteArray fileBytes() const;

    int count() const { return int(m_rows.size()); }
    const ScoreRow &at(int row) const { return m_rows.at(row); }
    const QList<ScoreRow> &rows() const { return m_rows; }

    // Renames a row (names go through cleanName). Returns whether it changed.
    bool setName(int row, const QString &name);

    // Files a new entry: it joins as an eleventh row, the ranking sort carries
    // it to its place (below every older entry of the same score) and the row
    // then left at the bottom is dropped. Returns the new row's place (0 to
    // 9), or -1 when it was the row dropped.
    int insert(const QString &name, qint32 total);

    // Ten rows of empty name and score "0".
    void clear();

    // The table when two copies of the program both changed it: `theirs`
    // (what the other copy saved) with this copy's changes since `saved`:
    // the entries it renamed renamed, those it dropped (pushed off the
    // bottom, cleared) gone, and those it filed ranked in (each below the
    // older entries of its score), then cut back to ten rows. A change
    // applies to an entry only while `theirs` holds it as `saved` did: an
    // entry the other copy renamed, dropped or cleared meanwhile stays as
    // the other copy left it.
    static ScoreTable merged(const ScoreTable &saved, const ScoreTable &ours,
                             const ScoreTable &theirs);

    // The ranking sort: bubble passes from the bottom up, exchanging two rows
    // only when the upper score is strictly lower, so equal scores keep their
    // order. Stops after a pass without exchange.
    static void sortScores(QList<ScoreRow> &rows);

    // What the player may type as a name when filing a new entry (a regular
    // expression): at most ten ASCII letters and digits. A name edited in
    // the table itself only goes through cleanName.
    static constexpr const char *TypedName = "[A-Za-z0-9]{0,10}";

    // A name as it may be stored: a TAB or line break would split or shift
    // the score file's lines, so each becomes a space.
    static QString cleanName(const QString &name);

private:
    QList<ScoreRow> m_rows;
};
