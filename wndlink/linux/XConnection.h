#pragma once
#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wndlink {

// One call's own connection to the display, with every protocol error of that call
// caught and counted instead of ending the program (Xlib's default). The previous
// error handler comes back when the connection ends; errors of other connections
// still go to it.
class XConnection {
public:
    XConnection();
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool isOpen() const {
        return display_ != nullptr;
    }
    Display* display() const {
        return display_;
    }
    Atom atom(const char* name) const;

    // Waits until the server has handled every request so far; true when none of
    // them failed since the previous check.
    bool syncWithoutErrors();
    // After a request whose reply has come back: its error, if any, is already counted
    // and of no further interest.
    void forgetErrors();

    // A window's property as 32-bit items (format 32) or bytes (format 8); empty when
    // the window or the property is missing.
    std::vector<unsigned long> cardinals(Window window, Atom property, long maxItems = 4096);
    std::string bytes(Window window, Atom property, long maxBytes);

    // True when the window exists; its attributes go to *attributes when given.
    bool windowExists(Window window, XWindowAttributes* attributes = nullptr);

    // The window manager's check window, when a window manager runs; else None.
    Window windowManager();

private:
    Display* display_ = nullptr;
    XErrorHandler previousHandler_ = nullptr;
};

}  // namespace wndlink
