// The score table's rules without any window: reading the score file's lines,
// writing them back, the ranking sort and the insertion of a new entry. (How
// two copies' tables merge is in test_stores.)
#include "scores/ScoreTable.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// "name:score" pairs separated by "|", for compact tables of rows.
QList<ScoreRow> rowsOf(const QString &pairsText) {
    // The name is the text before the first colon and the score is all the text after it, so
    // "g:1e1" gives "g" and "1e1", and ":0" gives an empty name with "0". An empty pairsText still
    // yields one row, with an empty name and an empty score.
    QList<ScoreRow> rows;
    for (const QString &pair : pairsText.split(u'|'))
        rows.append({pair.section(u':', 0, 0), pair.section(u':', 1)});
    return rows;
}

// This is the inverse of rowsOf, so a whole table compares as one string of "name:score" pairs.
QString textOf(const QList<ScoreRow> &rows) {
    QStringList pairs;
    for (const ScoreRow &r : rows)
        pairs.append(r.name + u':' + r.score);
    return pairs.join(u'|');
}

// The pairs are turned into "name TAB score" lines and read through fromLines, so the tables used
// in ranksNewEntry pass through the same reading path as a loaded file.
ScoreTable tableOf(const QString &pairsText) {
    QStringList lines;
    for (const ScoreRow &r : rowsOf(pairsText))
        lines.append(r.name + u'\t' + r.score);
    return ScoreTable::fromLines(lines);
}

} // namespace

class TestScoresTable : public QObject {
    Q_OBJECT
private slots:
    void readsLines_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("rows");
        // Dropping the leading "|" from seven "|:" leaves ":|:|:|:|:|:|:", which is seven empty
        // rows. It is meant to follow a row list that ends in "|".
        const QString sevenEmpty = QStringLiteral("|:|:|:|:|:|:|:").mid(1);
        QTest::newRow("well formed") << QStringList{"A\t9", "B\t8", "C\t7", "D\t6", "E\t5",
                                                    "F\t4", "G\t3", "H\t2", "I\t1", "J\t0"}
                                     << "A:9|B:8|C:7|D:6|E:5|F:4|G:3|H:2|I:1|J:0";
        // Three rows, then "|" and seven empty rows, make ten rows in all.
        QTest::newRow("three lines: seven rows of empty name and score")
            << QStringList{"A\t3", "B\t2", "C\t1"} << "A:3|B:2|C:1|" + sevenEmpty;
        QTest::newRow("twelve lines: the first ten")
            << QStringList{"A\t12", "B\t11", "C\t10", "D\t9", "E\t8", "F\t7",
                           "G\t6",  "H\t5",  "I\t4",  "J\t3", "K\t2", "L\t1"}
            << "A:12|B:11|C:10|D:9|E:8|F:7|G:6|H:5|I:4|J:3";
        // A line without a TAB is all name. Text after a second TAB is dropped. Spaces and
        // non-numeric scores are kept as written: " 7 " stays " 7 " and "abc" stays "abc".
        QTest::newRow("no TAB: all name, empty score")
            << QStringList{"PLAYER3",  "",       "\t",   "\t5", "X\t1\tjunk\tmore",
                           "a b\t 7 ", "Z\tabc", " \t0", "\t0", "Q\t-3"}
            << "PLAYER3:|:|:|:5|X:1|a b: 7 |Z:abc| :0|:0|Q:-3";
        // ":|" plus seven empty rows plus "|:|:" is 1 + 7 + 2 = 10 empty rows.
        QTest::newRow("empty file") << QStringList{} << ":|" + sevenEmpty + "|:|:";
    }
    void readsLines() {
        QFETCH(QStringList, lines);
        QFETCH(QString, rows);
        const ScoreTable t = ScoreTable::fromLines(lines);
        // Whatever the number of input lines (0, 3, 10 or 12 here), the table always holds ten
        // rows.
        QCOMPARE(t.count(), 10);
        QCOMPARE(textOf(t.rows()), rows);
        // Written back, it is ten well-formed lines: name, TAB, score.
        const QStringList out = t.toLines();
        QCOMPARE(out.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(out.at(i), t.at(i).name + u'\t' + t.at(i).score);
    }

    // Read from the file's bytes, the rows keep them: written back, a name
    // or a score that is not UTF-8 is the same bytes again, while the table
    // shows it with U+FFFD for each stray byte.
    void keepsTheFilesBytes_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("first");    // row 0 as "name:score"
        QTest::addColumn<QByteArray>("saved"); // the first line written back
        // The "first" column is the text the table shows for row 0, and the "saved" column is that
        // row's raw bytes, without the line end, because the test cuts the output at its first
        // '\n'.
        QTest::newRow("name not UTF-8")
            << QByteArray("N\xe9me\t90\n") << "N\ufffdme:90" << QByteArray("N\xe9me\t90");
        QTest::newRow("score not UTF-8")
            << QByteArray("Ann\t9\xff\n") << "Ann:9\ufffd" << QByteArray("Ann\t9\xff");
        QTest::newRow("UTF-8 name")
            << QByteArray("Zo\xc3\xab\t7\n") << "Zo\u00eb:7" << QByteArray("Zo\xc3\xab\t7");
        // With no TAB, the whole line is the name, and it is written back with a TAB after it and
        // an empty score.
        QTest::newRow("no TAB") << QByteArray("PLAYER\xff\n")
                                << "PLAYER\ufffd:" << QByteArray("PLAYER\xff\t");
        QTest::newRow("text after a second TAB dropped")
            << QByteArray("X\xff\t1\tjunk\xff\n") << "X\ufffd:1" << QByteArray("X\xff\t1");
        // An empty file gives an empty first row, which is written back as a lone TAB.
        QTest::newRow("empty file") << QByteArray() << ":" << QByteArray("\t");
    }
    void keepsTheFilesBytes() {
        QFETCH(QByteArray, file);
        QFETCH(QString, first);
        QFETCH(QByteArray, saved);
        const ScoreTable t =
            ScoreTable::fromFileLines(PackedLines::split(file.toStdString(), false));
        QCOMPARE(t.count(), 10);
        QCOMPARE(t.at(0).name + u':' + t.at(0).score, first);
        const QByteArray bytes = t.fileBytes();
        // Ten '\n' means ten lines, each ending in a line break, whatever the input held.
        QCOMPARE(bytes.count('\n'), 10);
        QCOMPARE(bytes.left(bytes.indexOf('\n')), saved);
        // Renamed, the row is the new text, in UTF-8.
        ScoreTable renamed = t;
        QVERIFY(renamed.setName(0, QStringLiteral("\u00e9")));
        QVERIFY(renamed.fileBytes().startsWith("\xc3\xa9\t"));
    }

    void firstLaunchAndClear() {
        // The first-launch table has a single space as the name and a score of 0 in every row. A
        // cleared table has empty names, so the two tables can be told apart.
        QCOMPARE(ScoreTable::firstLaunch().toLines(), QStringList(10, QStringLiteral(" \t0")));
        ScoreTable t = tableOf("A:9|B:8|C:7|D:6|E:5|F:4|G:3|H:2|I:1|J:1");
        t.clear();
        QCOMPARE(t.toLines(), QStringList(10, QStringLiteral("\t0")));
    }

    void ranksNewEntry_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<qint32>("total");
        QTest::addColumn<QString>("after");
        QTest::newRow("above all: row 0, old tenth dropped")
            << "A:90|B:80|C:70|D:60|E:50|F:40|G:30|H:20|I:10|J:5" << 100
            << "NEW:100|A:90|B:80|C:70|D:60|E:50|F:40|G:30|H:20|I:10";
        // The new 50 goes after B, C and D, which also have 50, and before E:40. J:1 is pushed
        // out.
        QTest::newRow("tie: below every older equal score")
            << "A:90|B:50|C:50|D:50|E:40|F:30|G:20|H:10|I:5|J:1" << 50
            << "A:90|B:50|C:50|D:50|NEW:50|E:40|F:30|G:20|H:10|I:5";
        QTest::newRow("one above the tenth: becomes the tenth")
            << "A:90|B:80|C:70|D:60|E:50|F:40|G:30|H:20|I:10|J:5" << 6
            << "A:90|B:80|C:70|D:60|E:50|F:40|G:30|H:20|I:10|NEW:6";
        // Of the eight rows scored 3, J is the last, so it is the one that leaves.
        QTest::newRow("of several lowest equal scores the bottom one leaves")
            << "A:9|B:3|C:3|D:3|E:3|F:3|G:3|H:3|I:3|J:3" << 4
            << "A:9|NEW:4|B:3|C:3|D:3|E:3|F:3|G:3|H:3|I:3";
        QTest::newRow("numeric, not text order")
            << "A:100|B:99|C:20|D:9|E:8|F:7|G:6|H:5|I:4|J:3" << 10
            << "A:100|B:99|C:20|NEW:10|D:9|E:8|F:7|G:6|H:5|I:4";
        // The file's rows are put in descending order before the insertion, so A:1 is the row
        // dropped rather than J:10.
        QTest::newRow("hand-edited ascending file sorted whole")
            << "A:1|B:2|C:3|D:4|E:5|F:6|G:7|H:8|I:9|J:10" << 11
            << "NEW:11|J:10|I:9|H:8|G:7|F:6|E:5|D:4|C:3|B:2";
        // As traced here, " 5" ranks above 4 and "3x" ranks between 4 and 0. "abc" and "" rank
        // with the zeros in their file order, and J:0, the last of those, drops.
        QTest::newRow("scores that are not numbers count as 0, kept as written")
            << "A:7|B:abc|C: 5|D:|E:3x|F:0|G:0|H:0|I:0|J:0" << 4
            << "A:7|C: 5|NEW:4|E:3x|B:abc|D:|F:0|G:0|H:0|I:0";
        QTest::newRow("first launch table") << " :0| :0| :0| :0| :0| :0| :0| :0| :0| :0" << 1
                                            << "NEW:1| :0| :0| :0| :0| :0| :0| :0| :0| :0";
    }
    // Whatever the case, the insertion leaves exactly ten rows and ten lines.
    void ranksNewEntry() {
        QFETCH(QString, before);
        QFETCH(qint32, total);
        QFETCH(QString, after);
        ScoreTable t = tableOf(before);
        t.insert(QStringLiteral("NEW"), total);
        QCOMPARE(textOf(t.rows()), after);
        QCOMPARE(t.toLines().size(), 10);
    }

    void sortIsStableAndDescending() {
        // sortScores takes a list of any length (eleven rows here), not only a table of ten.
        QList<ScoreRow> rows = rowsOf("a:1|b:5|c:1|d:5|e:x|f:5.5|g:1e1|h:-2|i:0|j:5|k:1");
        ScoreTable::sortScores(rows);
        // Equal values keep their input order: b, d and j at 5; a, c and k at 1; and e:x before
        // i:0, since e came first. "1e1" ranks above "5.5", and -2 comes last.
        QCOMPARE(textOf(rows), "g:1e1|f:5.5|b:5|d:5|j:5|a:1|c:1|k:1|e:x|i:0|h:-2");
    }

    void namesNeverBreakTheFile() {
        ScoreTable t = ScoreTable::firstLaunch();
        // TAB, CR and LF each become a space, so "\r\n" gives the two spaces in "B  C".
        QVERIFY(t.setName(2, QStringLiteral("Ann\tB\r\nC")));
        QCOMPARE(t.at(2).name, QStringLiteral("Ann B  C"));
        QVERIFY(!t.setName(2, QStringLiteral("Ann B  C")));
        // insert cleans the name the same way setName does.
        t.insert(QStringLiteral("X\nY"), 5);
        QCOMPARE(t.at(0).name, QStringLiteral("X Y"));
        const QStringList lines = t.toLines();
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.at(0), QStringLiteral("X Y\t5"));
        // The renamed row 2 is now row 3, because the insertion at row 0 moved it down.
        QCOMPARE(lines.at(3), QStringLiteral("Ann B  C\t0"));
        // Reading the written lines back gives identical rows, so cleaned names survive a save and
        // a load.
        QCOMPARE(ScoreTable::fromLines(lines).rows(), t.rows());
    }

    void typedNameIsTenLettersOrDigits() {
        const QRegularExpression typed(
            QRegularExpression::anchoredPattern(QString::fromLatin1(ScoreTable::TypedName)));
        QVERIFY(typed.match(QString()).hasMatch());
        QVERIFY(typed.match(QStringLiteral("Zed")).hasMatch());
        QVERIFY(typed.match(QStringLiteral("abcde12345")).hasMatch());
        QVERIFY(!typed.match(QStringLiteral("abcde123456")).hasMatch());
        QVERIFY(!typed.match(QStringLiteral("a b")).hasMatch());
        QVERIFY(!typed.match(QStringLiteral("a_b")).hasMatch());
        // By these checks, é does not match this pattern.
        QVERIFY(!typed.match(QStringLiteral("\u00e9")).hasMatch());
    }
};

// No QApplication is created, which these widget-free checks do not need.
QTEST_APPLESS_MAIN(TestScoresTable)
#include "test_scores_table.moc"
