/*
 * Pins down the built-in English word list and the German, French and Spanish lists loaded from
 * files beside the program. rawText is one string of rows separated by CR alone, and words() holds
 * its 29394 rows. Exact counts, a length histogram, byte order, the duplicate count and the end
 * rows fix the content, so any change to the list shows here. packedFor returns a language's own
 * list, or the English list that packed() returns when the language has none.
 */
#include "dictionary/DefaultList.h"
#include "game/Scrambler.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

class TestDefaultList : public QObject {
    Q_OBJECT
private slots:
    void storedForm() {
        const std::string &raw = DefaultList::rawText();
        // There is no CR after the last row, so 29394 rows need 29393 separators.
        QCOMPARE(raw.size(), size_t(219625));
        QCOMPARE(std::count(raw.begin(), raw.end(), '\r'), std::ptrdiff_t(29393));
        QVERIFY(raw.find('\n') == std::string::npos);
        QVERIFY(raw.find('\t') == std::string::npos);
        QVERIFY(raw.back() != '\r');
    }

    void rows() {
        const auto &w = DefaultList::words();
        QCOMPARE(w.size(), size_t(29394));

        std::map<size_t, int> byLength;
        std::vector<std::string> punctuated;
        for (const std::string &s : w) {
            QVERIFY2(!s.empty(), "no empty row");
            ++byLength[s.size()];
            bool letters = true;
            for (unsigned char c : s) {
                QVERIFY2(c < 128, s.c_str());
                QVERIFY2(!(c >= 'A' && c <= 'Z'), s.c_str());
                if (c < 'a' || c > 'z')
                    letters = false;
            }
            if (!letters)
                punctuated.push_back(s);
        }
        // Only lengths 4 to 8 occur, and the counts add up to every row: 2521 + 4509 + 6634 + 8041
        // + 7689 = 29394.
        const std::map<size_t, int> expected{{4, 2521}, {5, 4509}, {6, 6634}, {7, 8041}, {8, 7689}};
        QVERIFY(byLength == expected);
        // Five rows hold something other than a to z, listed in the list's own sorted order.
        QVERIFY(punctuated ==
                (std::vector<std::string>{"at&t", "it&t", "ph.d", "u.s.a", "usc&gs"}));
    }

    void orderAndDuplicates() {
        const auto &w = DefaultList::words();
        QVERIFY(std::is_sorted(w.begin(), w.end())); // byte order
        int adjacentPairs = 0;
        for (size_t i = 1; i < w.size(); ++i) {
            if (w[i] == w[i - 1]) {
                ++adjacentPairs;
                // No word occurs three times, so each of the 161 adjacent pairs is one word stored
                // twice. That leaves 29394 - 161 = 29233 distinct words, which the set counts.
                QVERIFY2(i < 2 || w[i - 2] != w[i], "no word three times");
            }
        }
        QCOMPARE(adjacentPairs, 161);
        QCOMPARE(std::set<std::string>(w.begin(), w.end()).size(), size_t(29233));
    }

    void ends() {
        const auto &w = DefaultList::words();
        const std::vector<std::string> head(w.begin(), w.begin() + 5);
        const std::vector<std::string> tail(w.end() - 5, w.end());
        QVERIFY(head == (std::vector<std::string>{"aaas", "aarhus", "aaron", "ababa", "aback"}));
        QVERIFY(tail ==
                (std::vector<std::string>{"zorn", "zounds", "zucchini", "zurich", "zygote"}));
        // binary_search gives a valid answer only because the order was checked above.
        QVERIFY(std::binary_search(w.begin(), w.end(), std::string("africa")));
        QVERIFY(std::binary_search(w.begin(), w.end(), std::string("alabama")));
    }

    // The German, French and Spanish lists, files beside the program:
    // lower-case words of four to eight letters, the language's own letters
    // as letters, each in its composed form, each with two different letters
    // (so it scrambles), sorted, no word twice.
    void languageLists_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("own");
        QTest::newRow("de") << "de" << QStringLiteral("äöüß");
        QTest::newRow("fr") << "fr" << QStringLiteral("àâäéèêëîïôöùûüÿçœæ");
        QTest::newRow("es") << "es" << QStringLiteral("áéíóúüñ");
    }
    void languageLists() {
        QFETCH(QString, language);
        QFETCH(QString, own);
        const PackedLines &rows = DefaultList::packedFor(language);
        // More than 10000 rows shows the file was found, and an address other than packed() shows
        // the call did not fall back to the English list.
        QVERIFY2(rows.size() > 10000, "the list is found beside the program");
        QVERIFY(&rows != &DefaultList::packed());
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz") + own;
        int withOwnLetter = 0;
        std::string previous;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string row(rows[i]);
            const QString word = QString::fromStdString(row);
            // A strict less-than checks sorting and the absence of duplicates at once; the first
            // row is compared with the empty string.
            QVERIFY2(previous < row, row.c_str());
            previous = row;
            QVERIFY2(word == word.normalized(QString::NormalizationForm_C), row.c_str());
            const int length = Scrambler::length(word);
            QVERIFY2(length >= 4 && length <= 8, row.c_str());
            bool hasOwn = false;
            for (QChar c : word) {
                QVERIFY2(letters.contains(c), row.c_str());
                hasOwn = hasOwn || own.contains(c);
            }
            QVERIFY2(Scrambler::canScramble(word), row.c_str());
            withOwnLetter += hasOwn;
        }
        // Requiring over 1000 words that use one of the language's own letters keeps a list with
        // lost accents from passing.
        QVERIFY(withOwnLetter > 1000);
    }

    // A language without a list of its own plays with the English one.
    void otherLanguagesHaveTheEnglishList() {
        // For "en", packedFor returns the very object packed() returns; an unknown code only has
        // to give equal rows.
        QCOMPARE(&DefaultList::packedFor(QStringLiteral("en")), &DefaultList::packed());
        QVERIFY(DefaultList::packedFor(QStringLiteral("xx")) == DefaultList::packed());
    }
};

QTEST_GUILESS_MAIN(TestDefaultList)
#include "test_defaultlist.moc"
