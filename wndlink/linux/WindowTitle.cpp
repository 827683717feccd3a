/*
 * Reads a window's title, preferring the UTF-8 _NET_WM_NAME and falling back to WM_NAME when that
 * is empty or missing.
 */
#include "wndlink/linux/WindowTitle.h"

#include "wndlink/TitleSought.h"

#include <X11/Xatom.h>

namespace wndlink {

std::string WindowTitle(XConnection& connection, Window window) {
    std::string title = connection.bytes(window, connection.atom("_NET_WM_NAME"), kTitleMaxBytes);
    if (title.empty())
        title = connection.bytes(window, XA_WM_NAME, kTitleMaxBytes);
    return title;
}

}  // namespace wndlink
