/*
 * Splits words into grapheme clusters and rearranges them. The draw function picks random rows
 * through wordAt until a shuffle differs from the word. Failing that, it scans the rows once,
 * wrapping around, for a word with two distinct characters, which scrambleDifferent then reorders.
 * The caller's Random drives both the row choice and every shuffle.
 */
#include "game/Scrambler.h"

#include "common/core/wordbound.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace Scrambler {

QStringList characters(const QString &word) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    // Each boundary after the current start closes one cluster, so joining the pieces gives the
    // word back.
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        out.append(word.mid(start, end - start));
        start = end;
    }
    return out;
}

int length(const QString &text) {
    return int(characters(text).size());
}

bool canScramble(const QString &word) {
    const QStringList chars = characters(word);
    // Every character is compared with the first: "aaa" gives false, "aab" gives true.
    for (qsizetype i = 1; i < chars.size(); ++i)
        if (chars[i] != chars[0])
            return true;
    return false;
}

QString shuffle(const QString &word, Random &r) {
    QStringList chars = characters(word);
    std::shuffle(chars.begin(), chars.end(), r.engine());
    return chars.join(QString());
}

QString playable(std::string_view row) {
    return WordBound::decodedIfFits(row);
}

// A word known to hold two different characters: shuffle until the order
// differs; a rotation by one is the bounded fallback (it always differs).
static QString scrambleDifferent(const QString &word, Random &r) {
    for (int i = 0; i < 64; ++i) {
        const QString s = shuffle(word, r);
        if (s != word)
            return s;
    }
    QStringList chars = characters(word);
    // Rotating "abc" gives "bca"; a one-step rotation equals the original only when all characters
    // are equal, which the caller has ruled out.
    std::rotate(chars.begin(), chars.begin() + 1, chars.end());
    return chars.join(QString());
}

Draw draw(int count, const std::function<QString(int)> &wordAt, Random &r, int maxAttempts) {
    Draw d;
    if (count <= 0)
        return d;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const QString word = wordAt(r.InRange(0, count - 1));
        const QString s = shuffle(word, r);
        if (s != word) {
            d.found = true;
            d.word = word;
            d.scramble = s;
            return d;
        }
    }
    const int start = r.InRange(0, count - 1);
    // (start + k) % count visits every index exactly once; with count 3 and start 2 the order is
    // 2, 0, 1.
    for (int k = 0; k < count; ++k) {
        const QString word = wordAt((start + k) % count);
        if (canScramble(word)) {
            d.found = true;
            d.word = word;
            d.scramble = scrambleDifferent(word, r);
            return d;
        }
    }
    return d;
}

} // namespace Scrambler
