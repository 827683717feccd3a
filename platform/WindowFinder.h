#pragma once
#include <QString>

#include <cstdint>
#include <memory>

namespace movara::platform {

// A top-level window as the window-finder library sees it; 0 is no window.
using WindowHandle = std::int32_t;

// The window-finder library (wndlink), loaded by file name on the first call. It is
// optional: when it or one of its functions cannot be loaded, nothing is found and
// nothing is shown, and the program goes on as if no other copy ran.
class WindowFinder {
public:
    virtual ~WindowFinder() = default;
    // The running copy's application window (titled "Movara"), or 0 (or less) when there is none.
    virtual WindowHandle findRunningApp(const QString& programFolder) = 0;
    // Brings a window to the front; false when the library could not (callers may ignore it).
    virtual bool showWindow(WindowHandle window) = 0;
};

// The library from the program's own folder, else from the system's library search.
std::unique_ptr<WindowFinder> CreateWindowFinder();

}  // namespace movara::platform
