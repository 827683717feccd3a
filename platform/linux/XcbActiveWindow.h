#pragma once
#include "platform/ActiveWindow.h"
#include "platform/FullscreenWindow.h"

#include <xcb/xcb.h>

namespace movara::platform {

// The active window read from the window manager's _NET_ACTIVE_WINDOW (or, with no
// window manager, the X server's input focus), over a connection of its own that is
// opened on first use and again after the server went away. It also tells whether that
// window is full screen (_NET_WM_STATE_FULLSCREEN).
class XcbActiveWindow final : public ActiveWindow, public FullscreenWindow {
public:
    XcbActiveWindow() = default;
    ~XcbActiveWindow() override;
    XcbActiveWindow(const XcbActiveWindow&) = delete;
    XcbActiveWindow& operator=(const XcbActiveWindow&) = delete;

    DesktopWindowId activeWindow() override;
    void giveFocusTo(DesktopWindowId window) override;
    bool activeWindowFullscreen() override;

private:
    bool connected();
    xcb_atom_t atom(const char* name);
    xcb_window_t windowProperty(xcb_window_t window, xcb_atom_t property);
    bool windowExists(xcb_window_t window);
    bool managerPresent();
    bool ownWindow(xcb_window_t window);
    bool hasState(xcb_window_t window, xcb_atom_t state);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t netActiveWindow_ = XCB_NONE;
};

}  // namespace movara::platform
