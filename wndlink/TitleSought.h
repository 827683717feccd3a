#pragma once
#include <string_view>

namespace wndlink {

// The title the running copy's application window carries; compiled in, no argument changes it.
inline constexpr std::string_view kTitleSought = "Movara";

// At most this many bytes of a window's title are read; the rest of a longer title is not.
inline constexpr int kTitleMaxBytes = 126;

// Whole title, byte for byte, letter case included.
inline bool IsTitleSought(std::string_view title) {
    return title == kTitleSought;
}

}  // namespace wndlink
