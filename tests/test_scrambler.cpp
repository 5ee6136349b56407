/*
 * Tests the word scrambler: drawing a random dictionary row that can be rearranged, producing a
 * different order of its user-perceived characters, and deciding which raw rows are playable.
 * Scrambler::draw takes a row count, a callback that returns the word at an index, and a seeded
 * Random. It returns a Draw whose found, word and scramble fields the tests check. Fixed seeds
 * keep each run repeatable.
 */
#include "common/core/wordbound.h"
#include "dictionary/WordList.h"
#include "game/Scrambler.h"

#include <QTest>
#include <algorithm>

namespace {
// Sorts grapheme clusters rather than UTF-16 units, so equal results mean the same characters in
// another order, with accents and emoji kept whole.
QString sorted(const QString &w) {
    QStringList c = Scrambler::characters(w);
    c.sort();
    return c.join(QString());
}

// Adapts a list to the draw interface; the lambda captures the list by reference, and the list
// outlives the call.
Scrambler::Draw drawFrom(const QStringList &words, Random &r) {
    return Scrambler::draw(
        int(words.size()), [&](int i) { return words[i]; }, r);
}
} // namespace

class TestScrambler : public QObject {
    Q_OBJECT
private slots:
    void scrambleIsAnotherArrangement_data() {
        QTest::addColumn<QStringList>("dictionary");
        QTest::addColumn<QString>("onlyWord");
        QTest::newRow("cat and a") << QStringList{"cat", "a"} << "cat";
        // Rows like "a" and "aa" have no other arrangement, so the draw must skip them and land on
        // the one word that has one.
        QTest::newRow("aa and stop") << QStringList{"aa", "stop"} << "stop";
        QTest::newRow("added") << QStringList{"added"} << "added";
        QTest::newRow("accents") << QStringList{QString::fromUtf8("été")}
                                 << QString::fromUtf8("été");
        QTest::newRow("sharp s") << QStringList{QString::fromUtf8("straße")}
                                 << QString::fromUtf8("straße");
        // e + combining acute accent, and a family emoji of several code points
        QTest::newRow("combining accent")
            << QStringList{QString::fromUtf8("cafe\u0301s")} << QString::fromUtf8("cafe\u0301s");
        QTest::newRow("emoji") << QStringList{QString::fromUtf8(
                                      "a\U0001F468\u200D\U0001F469\u200D\U0001F467b")}
                               << QString::fromUtf8("a\U0001F468\u200D\U0001F469\u200D\U0001F467b");
    }
    void scrambleIsAnotherArrangement() {
        QFETCH(QStringList, dictionary);
        QFETCH(QString, onlyWord);
        // Seed 7 makes the 300 draws repeatable, and repeating the draw catches a scramble that
        // only sometimes equals the word or splits a character.
        Random r(7);
        for (int i = 0; i < 300; ++i) {
            const Scrambler::Draw d = drawFrom(dictionary, r);
            QVERIFY(d.found);
            QCOMPARE(d.word, onlyWord);
            // Together these checks demand a real rearrangement: not the word itself, the same
            // characters, and no lone surrogate left by cutting an emoji apart.
            QVERIFY(d.scramble != d.word);
            QCOMPARE(sorted(d.scramble), sorted(d.word));
            QVERIFY(d.scramble.isValidUtf16());
        }
    }

    void graphemeCharacters() {
        // The combining accent belongs to its e, so "cafe" plus U+0301 is four characters; the
        // emoji counts as one, giving length 3.
        QCOMPARE(Scrambler::characters(QString::fromUtf8("cafe\u0301")).size(), 4);
        QCOMPARE(Scrambler::length(QString::fromUtf8("a\U0001F600b")), 3);
        QCOMPARE(Scrambler::length(QString()), 0);
        // Three identical characters have only one arrangement, so this cannot scramble even
        // though it is longer than one.
        QVERIFY(!Scrambler::canScramble(QString::fromUtf8("ééé")));
        QVERIFY(!Scrambler::canScramble("a"));
        QVERIFY(Scrambler::canScramble("ab"));
    }

    void everyArrangementCanAppear() {
        // cat has five other arrangements; each shows up.
        Random r(1);
        QSet<QString> seen;
        for (int i = 0; i < 500; ++i)
            seen.insert(drawFrom({"cat"}, r).scramble);
        // The set holds every permutation except "cat" itself, and with seed 1 all five appear in
        // 500 draws.
        QCOMPARE(seen, (QSet<QString>{"cta", "act", "atc", "tca", "tac"}));
    }

    void givesUpWhenNothingCanScramble_data() {
        QTest::addColumn<QStringList>("dictionary");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("single letters and repeats")
            << QStringList{"a", "aa", QString::fromUtf8("ééé"), QString()};
    }
    void givesUpWhenNothingCanScramble() {
        QFETCH(QStringList, dictionary);
        Random r(3);
        const Scrambler::Draw d = drawFrom(dictionary, r);
        QVERIFY(!d.found);
        QVERIFY(d.word.isEmpty());
        QVERIFY(d.scramble.isEmpty());
    }

    void rareScramblableWordIsFound() {
        // 100,000 rows of which one can be scrambled: the bounded random
        // attempts give way to a scan, which finds it.
        QStringList words(100000, QStringLiteral("zz"));
        // "go" has exactly one other arrangement, so the scramble must be "og" whatever the random
        // state.
        words[76543] = QStringLiteral("go");
        Random r(5);
        const Scrambler::Draw d = drawFrom(words, r);
        QVERIFY(d.found);
        QCOMPARE(d.word, QStringLiteral("go"));
        QCOMPARE(d.scramble, QStringLiteral("og"));
    }

    // A row longer than the bound is never drawn; up to the bound, the row is
    // the word, whatever the script. The bound counts characters, as the
    // entry fields do: 256 "é" fit as well as 256 "e".
    void playableRowsAreBounded_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("playable");
        const qsizetype bound = WordBound::MaxLength;
        QTest::newRow("short") << QByteArray("cat") << true;
        // bound - 1 letters plus "b" make exactly bound characters and stay playable; the next row
        // has bound + 1 and is dropped.
        QTest::newRow("at the bound") << QByteArray(bound - 1, 'a') + 'b' << true;
        QTest::newRow("one byte over") << QByteArray(bound, 'a') + 'b' << false;
        const QByteArray accents = QByteArray("\xc3\xa9").repeated(bound); // é, two bytes
        QTest::newRow("two-byte letters at the bound") << accents << true;
        QTest::newRow("two-byte letters over it") << accents + "\xc3\xa9" << false;
        const QByteArray cjk = QByteArray("\xe6\xbc\xa2").repeated(bound); // 漢, three bytes
        QTest::newRow("three-byte letters at the bound") << cjk << true;
        QTest::newRow("three-byte letters over it") << cjk + "\xe6\xbc\xa2" << false;
        QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, 'x') << false;
    }
    void playableRowsAreBounded() {
        QFETCH(QByteArray, row);
        QFETCH(bool, playable);
        const QString word =
            Scrambler::playable(std::string_view(row.constData(), size_t(row.size())));
        QCOMPARE(word, playable ? QString::fromUtf8(row) : QString());
    }

    void overlongRowsAreNeverDrawn() {
        const std::vector<QByteArray> rows = {QByteArray(10 * 1024 * 1024, 'x') + 'y', "cat",
                                              QByteArray(WordBound::MaxLength, 'a') + 'b'};
        const auto rowAt = [&rows](int i) {
            return Scrambler::playable(
                std::string_view(rows[size_t(i)].constData(), size_t(rows[size_t(i)].size())));
        };
        Random r(17);
        for (int i = 0; i < 200; ++i) {
            const Scrambler::Draw d = Scrambler::draw(int(rows.size()), rowAt, r);
            QVERIFY(d.found);
            QCOMPARE(d.word, QStringLiteral("cat"));
        }
        // Only overlong rows: nothing is drawn, and the draw still returns.
        const auto hugeOnly = [&rowAt](int) { return rowAt(0); };
        // Every index yields the overlong row, so nothing is playable; the draw must still report
        // not found rather than retry forever.
        QVERIFY(!Scrambler::draw(3, hugeOnly, r).found);
    }

    void duplicatesAreDrawnMoreOften() {
        Random r(11);
        int cat = 0;
        for (int i = 0; i < 3000; ++i)
            cat += drawFrom({"cat", "cat", "cat", "dog"}, r).word == "cat";
        // Three of four rows are "cat", so about 2250 of 3000 draws should pick it; the window
        // rejects a draw that treats the two distinct words evenly, which gives about 1500.
        QVERIFY2(cat > 2000 && cat < 2500, qPrintable(QString::number(cat)));
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestScrambler)
#include "test_scrambler.moc"
