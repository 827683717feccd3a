#pragma once
// The description field of an exercise file and the settings it may carry at its end:
// either a trailer "|ppppprrrrrsssssY" (pause points 1 and 2, pause seconds, standing)
// in the last 17 characters, or a final "Y" alone for a standing exercise.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace movara::playback {

inline constexpr int kTrailerSize = 17;
// Holds and overrides longer than this are not taken.
inline constexpr int kMaxPauseSeconds = 600;

struct StretchSettings {
    int16_t pausePoint1 = 0;  // animation frames to hold at; 0 = none
    int16_t pausePoint2 = 0;
    uint16_t pauseSeconds = 0;
    bool standing = false;
};

struct StretchDescription {
    std::string text;  // the description without its settings, trailing blanks and NULs removed
    StretchSettings settings;
};

// Splits a deciphered description field (its full, padded length) into text and settings.
// Numbers that do not fit are clamped: pause points to 0 … 32767, pause seconds to 0 … 600.
StretchDescription SplitDescription(std::string_view field);

// The description field with a trailer for these settings, fieldSize characters long.
// None when the text holds a "|" or does not fit before the trailer.
std::optional<std::string> ComposeDescription(std::string_view text, const StretchSettings& settings, int fieldSize);

}  // namespace movara::playback
