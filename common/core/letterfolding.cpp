#include "common/core/letterfolding.h"

namespace {

struct Row {
    const char *language;
    const char16_t *letter;
    const char16_t *typed;
};

// Every language's letters and what may be typed for them. A language with
// no row folds nothing. The capital sharp s is there for a word typed in
// capitals on a keyboard that has it.
constexpr Row Table[] = {
    {"de", u"ß", u"ss"},
    {"de", u"ẞ", u"SS"},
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
    QString out = text;
    for (const Pair &pair : m_pairs)
        out.replace(pair.letter, pair.typed);
    return out;
}
