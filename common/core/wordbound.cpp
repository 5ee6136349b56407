#include "common/core/wordbound.h"

namespace WordBound {

// Each UTF-16 code unit takes one to three bytes of UTF-8 (a pair of them,
// four bytes), so a row of more than three times MaxLength bytes never fits.
QString decodedIfFits(std::string_view utf8) {
    if (utf8.size() > size_t(3 * MaxLength))
        return QString();
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return text.size() <= MaxLength ? text : QString();
}

} // namespace WordBound
