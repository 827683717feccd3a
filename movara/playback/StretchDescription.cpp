/*
 * Reads and writes the settings trailer at the end of an exercise description field.
 * SplitDescription accepts a trailer only when the field's first "|" stands exactly kTrailerSize
 * characters from its end; otherwise it looks for a lone final "Y". ComposeDescription blank-pads
 * the text and appends a trailer in the form SplitDescription reads.
 */
#include "movara/playback/StretchDescription.h"

#include <algorithm>
#include <cstdio>

#include "common/TextHelpers.h"

namespace movara::playback {

namespace {

constexpr int kNumberWidth = 5;

// A number field of the trailer, within 0 … highest.
template <typename Int>
Int numberField(std::string_view trailer, int field, int highest) {
    // Fields are five characters each: field 2 is trailer characters 10 … 14, and "00030" there
    // gives 30.
    return static_cast<Int>(
        std::clamp<int>(LeadingNumber(trailer.substr(field * kNumberWidth, kNumberWidth)), 0, highest));
}

}  // namespace

StretchDescription SplitDescription(std::string_view field) {
    StretchDescription result;
    const size_t bar = field.find('|');
    // find returns the first "|", so one inside the text makes the field count as trailerless.
    // That is why ComposeDescription refuses such texts.
    if (field.size() >= kTrailerSize && bar == field.size() - kTrailerSize) {
        const std::string_view trailer = field.substr(bar + 1);
        result.settings.pausePoint1 = numberField<int16_t>(trailer, 0, INT16_MAX);
        result.settings.pausePoint2 = numberField<int16_t>(trailer, 1, INT16_MAX);
        result.settings.pauseSeconds = numberField<uint16_t>(trailer, 2, kMaxPauseSeconds);
        result.settings.standing = trailer[3 * kNumberWidth] == 'Y';
        field = field.substr(0, bar);
    } else if (!field.empty() && field.back() == 'Y') {
        result.settings.standing = true;
        field.remove_suffix(1);
    }
    result.text = std::string(TrimmedBlanks(field, TrimmedEnds::TrailingOnly));
    return result;
}

std::optional<std::string> ComposeDescription(std::string_view text, const StretchSettings& settings, int fieldSize) {
    if (text.find('|') != std::string_view::npos || static_cast<int>(text.size()) > fieldSize - kTrailerSize)
        return std::nullopt;
    std::string field(text);
    // Padding puts the trailer in the last 17 characters.
    field.resize(static_cast<size_t>(fieldSize - kTrailerSize), ' ');
    char trailer[kTrailerSize + 1];
    // Clamping to five digits makes each %05d exactly five characters, so the 17 characters plus
    // the terminator fill the buffer.
    std::snprintf(trailer, sizeof trailer, "|%05d%05d%05d%c", std::clamp<int>(settings.pausePoint1, 0, 99999),
                  std::clamp<int>(settings.pausePoint2, 0, 99999), std::clamp<int>(settings.pauseSeconds, 0, 99999),
                  settings.standing ? 'Y' : ' ');
    return field + trailer;
}

}  // namespace movara::playback
