#pragma once
// Text helpers that movara, tallyrep and the tools share, so that each rule lives once.
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace movara {

// Blanks are spaces and NULs, the padding of fixed-width texts; tabs and other white
// space are kept.
enum class TrimmedEnds { Both, TrailingOnly };
std::string_view TrimmedBlanks(std::string_view text, TrimmedEnds ends = TrimmedEnds::Both);
QStringView TrimmedBlanks(QStringView text, TrimmedEnds ends = TrimmedEnds::Both);

// The whole number at the start of a text after leading blanks: an optional sign, then
// digits up to the first other character (" 12abc" gives 12); 0 when there is none. A
// number beyond 16 bits gives the nearest value that fits.
int16_t LeadingNumber(std::string_view text);

// A numbered name: the stem followed by the decimal number ("Sequence", 12 gives "Sequence12").
QString NumberedName(QStringView stem, int number);

// The longest start of a UTF-8 text that fits maxBytes and does not end inside a character.
std::string_view CutOnCharacterBoundary(std::string_view text, std::size_t maxBytes);

}  // namespace movara
