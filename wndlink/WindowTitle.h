#pragma once
#include "wndlink/XConnection.h"

#include <string_view>

namespace wndlink {

// The title the running copy's application window carries; compiled in, no argument changes it.
inline constexpr std::string_view kTitleSought = "Movara";

// A window's title as its owner set it: the UTF-8 name, else the plain name, at most
// 126 bytes (the rest of a longer title is not read). Empty when there is none.
std::string WindowTitle(XConnection& connection, Window window);

// Whole title, byte for byte, letter case included.
bool IsTitleSought(std::string_view title);

}  // namespace wndlink
