#pragma once
#include <windows.h>

namespace wndlink {

// The first top-level window, top of the window order first, titled exactly as sought
// (hidden and minimised ones included); nullptr when there is none.
HWND FindTitleSought();

}  // namespace wndlink
