#pragma once
#include "wndlink/linux/XConnection.h"

#include <string>

namespace wndlink {

// A window's title as its owner set it: the UTF-8 name, else the plain name, at most
// kTitleMaxBytes (the rest of a longer title is not read). Empty when there is none.
std::string WindowTitle(XConnection& connection, Window window);

}  // namespace wndlink
