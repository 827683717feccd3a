#pragma once
#include "wndlink/linux/XConnection.h"

#include <array>

namespace wndlink {

// A request about a client window to the window manager (the root window's listeners).
void SendToWindowManager(XConnection& connection, Window window, const char* messageType,
                         const std::array<long, 5>& data);

// The window manager's close request: the owner closes the window as if the user had.
void SendDeleteWindow(XConnection& connection, Window window);

}  // namespace wndlink
