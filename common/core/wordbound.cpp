#include "common/core/wordbound.h"

namespace WordBound {

// Each UTF-16 code unit takes one to three bytes of UTF-8 (a pair of them,
// four bytes), so a row of at most MaxLength bytes always fits and a row of
// more than three times as many never does.
bool fits(std::string_view utf8) {
    const size_t bytes = utf8.size();
    if (bytes <= size_t(MaxLength))
        return true;
    if (bytes > size_t(3 * MaxLength))
        return false;
    return QString::fromUtf8(utf8.data(), qsizetype(bytes)).size() <= MaxLength;
}

QString decodedIfFits(std::string_view utf8) {
    if (utf8.size() > size_t(3 * MaxLength))
        return QString();
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return text.size() <= MaxLength ? text : QString();
}

} // namespace WordBound
