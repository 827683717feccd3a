/*
 * Reads a window's title from its name properties and compares it with the compiled-in title.
 */
#include "wndlink/WindowTitle.h"

#include <X11/Xatom.h>

namespace wndlink {

namespace {
constexpr long kTitleBufferBytes = 128;
constexpr long kTitleMaxBytes = kTitleBufferBytes - 2;
}  // namespace

std::string WindowTitle(XConnection& connection, Window window) {
    std::string title = connection.bytes(window, connection.atom("_NET_WM_NAME"), kTitleMaxBytes);
    // An empty UTF-8 name counts as unset, so the plain WM_NAME decides.
    if (title.empty())
        title = connection.bytes(window, XA_WM_NAME, kTitleMaxBytes);
    return title;
}

bool IsTitleSought(std::string_view title) {
    return title == kTitleSought;
}

}  // namespace wndlink
