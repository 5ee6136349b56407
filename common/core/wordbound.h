#pragma once
#include <QString>
#include <string_view>

// The longest word the program plays, in one unit everywhere: characters as
// the entry fields count them (UTF-16 code units, one per letter of every
// alphabet the word lists use, so 256 "é" fit as well as 256 "e"). New Word
// and Your Word take at most this many; a dictionary row longer than this
// stays in the dictionary, byte for byte, but is never drawn. That is far
// more than the Letter Pot shows, and a huge paste costs nothing.
namespace WordBound {

inline constexpr int MaxLength = 256;

// The row (UTF-8 bytes) decoded, when it is within the bound; an empty
// string otherwise. A row of more than three bytes per allowed character
// cannot be, and is not decoded at all.
QString decodedIfFits(std::string_view utf8);

} // namespace WordBound
