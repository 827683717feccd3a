/*
 * Walks the top-level windows with EnumWindows and stops at the first whose text passes
 * IsTitleSought, storing it through the LPARAM pointer.
 */
#include "wndlink/windows/FindTitleSought.h"

#include "wndlink/TitleSought.h"

#include <string_view>

namespace wndlink {

namespace {

BOOL CALLBACK StopAtTitleSought(HWND window, LPARAM found) {
    char title[kTitleMaxBytes + 2] = {};
    // Up to one byte more than kTitleMaxBytes is read, so an overlong title arrives longer than
    // the maximum and is refused instead of being cut to fit.
    const int length = GetWindowTextA(window, title, kTitleMaxBytes + 1);
    if (length <= 0 || !IsTitleSought(std::string_view(title, static_cast<std::size_t>(length))))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

HWND FindTitleSought() {
    HWND found = nullptr;
    EnumWindows(StopAtTitleSought, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace wndlink
