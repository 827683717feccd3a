#include "common/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace movara {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\0';
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c.isNull();
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

}  // namespace

// Fixed-width fields are mostly padding and a tracker holds millions of them, so the
// padding is passed over eight bytes at a time: a byte is a blank or a NUL exactly when
// it has no bit outside 0x20.
std::string_view TrimmedBlanks(std::string_view text, TrimmedEnds ends) {
    constexpr uint64_t kNotBlankBits = 0xDFDFDFDFDFDFDFDFULL;
    uint64_t word = 0;
    while (text.size() >= sizeof word) {
        std::memcpy(&word, text.data() + text.size() - sizeof word, sizeof word);
        if ((word & kNotBlankBits) != 0)
            break;
        text.remove_suffix(sizeof word);
    }
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    while (ends == TrimmedEnds::Both && !text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

QStringView TrimmedBlanks(QStringView text, TrimmedEnds ends) {
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    while (ends == TrimmedEnds::Both && !text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    return text;
}

int16_t LeadingNumber(std::string_view text) {
    text = TrimmedBlanks(text);
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        value = text.starts_with('-') ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    else if (error != std::errc())
        return 0;
    return static_cast<int16_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

QString NumberedName(QStringView stem, int number) {
    return stem.toString() + QString::number(number);
}

std::string_view CutOnCharacterBoundary(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    size_t end = maxBytes;
    // Back off to the lead byte of a character that does not fit whole.
    while (end > 0 && isUtf8Continuation(text[end]))
        --end;
    return text.substr(0, end);
}

}  // namespace movara
