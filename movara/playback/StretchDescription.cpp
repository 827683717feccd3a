#include "playback/StretchDescription.h"

#include <algorithm>
#include <cstdio>

namespace movara::playback {

namespace {

constexpr int kNumberWidth = 5;

// Reads a number the forgiving way old data needs: leading blanks, an optional sign,
// then digits up to the first other character; garbage reads as 0.
long leadingNumber(std::string_view text) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), 99999L);
    return negative ? -value : value;
}

std::string withoutTrailingBlanks(std::string_view text) {
    const size_t end = text.find_last_not_of(std::string_view(" \0", 2));
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

}  // namespace

StretchDescription SplitDescription(std::string_view field) {
    StretchDescription result;
    const size_t bar = field.find('|');
    if (field.size() >= kTrailerSize && bar == field.size() - kTrailerSize) {
        const std::string_view trailer = field.substr(bar + 1);
        result.settings.pausePoint1 = static_cast<int16_t>(std::clamp(leadingNumber(trailer.substr(0, kNumberWidth)), 0L, 32767L));
        result.settings.pausePoint2 = static_cast<int16_t>(std::clamp(leadingNumber(trailer.substr(kNumberWidth, kNumberWidth)), 0L, 32767L));
        result.settings.pauseSeconds = static_cast<uint16_t>(std::clamp(leadingNumber(trailer.substr(2 * kNumberWidth, kNumberWidth)), 0L, static_cast<long>(kMaxPauseSeconds)));
        result.settings.standing = trailer[3 * kNumberWidth] == 'Y';
        field = field.substr(0, bar);
    } else if (!field.empty() && field.back() == 'Y') {
        result.settings.standing = true;
        field.remove_suffix(1);
    }
    result.text = withoutTrailingBlanks(field);
    return result;
}

std::optional<std::string> ComposeDescription(std::string_view text, const StretchSettings& settings, int fieldSize) {
    if (text.find('|') != std::string_view::npos || static_cast<int>(text.size()) > fieldSize - kTrailerSize)
        return std::nullopt;
    std::string field(text);
    field.resize(static_cast<size_t>(fieldSize - kTrailerSize), ' ');
    char trailer[kTrailerSize + 1];
    std::snprintf(trailer, sizeof trailer, "|%05d%05d%05d%c", std::clamp<int>(settings.pausePoint1, 0, 99999),
                  std::clamp<int>(settings.pausePoint2, 0, 99999), std::clamp<int>(settings.pauseSeconds, 0, 99999),
                  settings.standing ? 'Y' : ' ');
    return field + trailer;
}

}  // namespace movara::playback
