#pragma once
#include <QString>
#include <vector>

// Letters a player's keyboard may lack, and what the player types for them
// instead: one table per language, all in letterfolding.cpp. German: ß may
// be typed ss (Swiss keyboards have no ß); French and Spanish accented
// letters may be typed bare ("ecole" for "école"), French œ as oe; Spanish ñ
// never folds. A typed word is judged after both it and the drawn word are
// folded, so "strasse" and "straße" are the same word. English folds
// nothing.
class LetterFolding {
public:
    struct Pair {
        QString letter; // as the word list writes it: "ß"
        QString typed;  // what may be typed for it: "ss"
    };

    // Folds nothing.
    LetterFolding() = default;
    explicit LetterFolding(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}

    // The table of a language, by its two-letter code ("de"); an empty
    // table for a language that has none ("en").
    static LetterFolding forLanguage(const QString &language);

    bool isEmpty() const { return m_pairs.empty(); }
    const std::vector<Pair> &pairs() const { return m_pairs; }

    // The text with each letter of the table replaced by what is typed for
    // it ("Straße" -> "Strasse"); the text itself when the table is empty.
    QString fold(const QString &text) const;

private:
    std::vector<Pair> m_pairs;
};
