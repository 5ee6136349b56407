#include "common/core/letterfolding.h"

namespace {

struct Row {
    const char *language;
    const char16_t *letter;
    const char16_t *typed;
};

// Every language's letters and what may be typed for them. A language with
// no row folds nothing (English). Each letter has a row in capitals too,
// for a word typed in capitals (the capital sharp s on a keyboard that has
// it).
constexpr Row Table[] = {
    {"de", u"ß", u"ss"},
    {"de", u"ẞ", u"SS"},
    // French: every accented letter may be typed bare (école as ecole), and
    // the ligatures as their two letters (cœur as coeur): few keyboards
    // have œ. Such a word is as long as it is drawn: cœur has four letters
    // and scores 14, typed either way.
    {"fr", u"à", u"a"},
    {"fr", u"â", u"a"},
    {"fr", u"ä", u"a"},
    {"fr", u"é", u"e"},
    {"fr", u"è", u"e"},
    {"fr", u"ê", u"e"},
    {"fr", u"ë", u"e"},
    {"fr", u"î", u"i"},
    {"fr", u"ï", u"i"},
    {"fr", u"ô", u"o"},
    {"fr", u"ö", u"o"},
    {"fr", u"ù", u"u"},
    {"fr", u"û", u"u"},
    {"fr", u"ü", u"u"},
    {"fr", u"ÿ", u"y"},
    {"fr", u"ç", u"c"},
    {"fr", u"œ", u"oe"},
    {"fr", u"æ", u"ae"},
    {"fr", u"À", u"A"},
    {"fr", u"Â", u"A"},
    {"fr", u"Ä", u"A"},
    {"fr", u"É", u"E"},
    {"fr", u"È", u"E"},
    {"fr", u"Ê", u"E"},
    {"fr", u"Ë", u"E"},
    {"fr", u"Î", u"I"},
    {"fr", u"Ï", u"I"},
    {"fr", u"Ô", u"O"},
    {"fr", u"Ö", u"O"},
    {"fr", u"Ù", u"U"},
    {"fr", u"Û", u"U"},
    {"fr", u"Ü", u"U"},
    {"fr", u"Ÿ", u"Y"},
    {"fr", u"Ç", u"C"},
    {"fr", u"Œ", u"OE"},
    {"fr", u"Æ", u"AE"},
    // Spanish: the accented vowels may be typed bare (camión as camion); ñ is
    // a letter of its own and is never typed n.
    {"es", u"á", u"a"},
    {"es", u"é", u"e"},
    {"es", u"í", u"i"},
    {"es", u"ó", u"o"},
    {"es", u"ú", u"u"},
    {"es", u"ü", u"u"},
    {"es", u"Á", u"A"},
    {"es", u"É", u"E"},
    {"es", u"Í", u"I"},
    {"es", u"Ó", u"O"},
    {"es", u"Ú", u"U"},
    {"es", u"Ü", u"U"},
};

} // namespace

LetterFolding LetterFolding::forLanguage(const QString &language) {
    std::vector<Pair> pairs;
    for (const Row &row : Table)
        if (language == QLatin1String(row.language))
            pairs.push_back({QString::fromUtf16(row.letter), QString::fromUtf16(row.typed)});
    return LetterFolding(std::move(pairs));
}

QString LetterFolding::fold(const QString &text) const {
    if (m_pairs.empty())
        return text;
    // An accent typed as a letter of its own (e and a combining acute) is
    // the accented letter the table holds.
    QString out = text.normalized(QString::NormalizationForm_C);
    for (const Pair &pair : m_pairs)
        out.replace(pair.letter, pair.typed);
    return out;
}
