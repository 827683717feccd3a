#pragma once
// Numbers typed into the options dialog for settings of 16 bits.
#include <QString>
#include <cstdint>
#include <optional>

namespace movara {

// The largest number a 16-bit setting holds.
inline constexpr int kLargestSetting = INT16_MAX;

// The typed text read as a whole decimal number (blanks around it ignored); nothing for
// an empty text, letters, or a number beyond what an int holds.
std::optional<int> ReadTypedNumber(const QString& text);

// The typed number when it lies from `lowest` up to kLargestSetting; nothing otherwise,
// so that a value is refused rather than stored wrapped or cut.
std::optional<int16_t> TypedSetting(const QString& text, int lowest);

}  // namespace movara
