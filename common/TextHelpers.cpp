#include "common/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace movara {

namespace {

constexpr std::string_view kBlanks(" \0", 2);

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c.isNull();
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

}  // namespace

std::string_view TrimmedBlanks(std::string_view text, TrimmedEnds ends) {
    const size_t last = text.find_last_not_of(kBlanks);
    if (last == std::string_view::npos)
        return {};
    const size_t first = ends == TrimmedEnds::Both ? text.find_first_not_of(kBlanks) : 0;
    return text.substr(first, last - first + 1);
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
