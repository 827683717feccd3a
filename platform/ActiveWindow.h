#pragma once
#include <cstdint>
#include <memory>

namespace movara::platform {

// A top-level window of the desktop, any program's; 0 is no window. X11 ids are 32 bits
// today, but the type leaves room, so callers test for non-zero, never for positive.
using DesktopWindowId = std::uint64_t;

// The window the user is working in, and giving the focus back to it after a window of
// ours has taken it. Every failure is quiet: no display, a window that has gone.
class ActiveWindow {
public:
    virtual ~ActiveWindow() = default;
    // The desktop's active window, or 0 when none can be told.
    virtual DesktopWindowId activeWindow() = 0;
    // Shows and raises the window and gives it the focus; 0 or a window that has gone
    // does nothing.
    virtual void giveFocusTo(DesktopWindowId window) = 0;
};

// The desktop's own (the X server named by DISPLAY); without one, it finds no window.
std::unique_ptr<ActiveWindow> CreateActiveWindow();

}  // namespace movara::platform
