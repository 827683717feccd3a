#pragma once
#include <windows.h>

namespace wndlink {

// Brings a window to the front the way a user expects after starting the program a
// second time: restored when minimised, shown in its normal state when hidden, placed
// above every ordinary window without staying always on top, and activated. False for
// anything that is not a window; else whether the final repaint request succeeded.
bool BringToFront(HWND window);

}  // namespace wndlink
