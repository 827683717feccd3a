#pragma once
#include "wndlink/linux/XConnection.h"

namespace wndlink {

// Brings a window to the front the way a user expects after starting the program a
// second time: restored when minimised, shown in its normal state when hidden, raised
// above the ordinary windows without staying always on top, and activated by the
// window manager when one runs. True when the final repaint request succeeded.
bool ShowWindow(XConnection& connection, Window window);

}  // namespace wndlink
