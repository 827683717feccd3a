#pragma once
#include "wndlink/linux/XConnection.h"

#include <vector>

namespace wndlink {

// The top-level client windows of the display, top of the stacking order first:
// the window manager's stacking list when one runs, then every other child of the
// root window (or the client window inside it), so that hidden windows, which the
// window manager no longer lists, are found too.
std::vector<Window> TopLevelWindows(XConnection& connection);

}  // namespace wndlink
