#pragma once
#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace wndlink::testing {

// The test's own connection to the display run by run-on-xvfb.sh, making real
// top-level windows and waiting (on X events, with a time bound) for the states the
// library or the window manager give them.
class TestDisplay {
public:
    TestDisplay();
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    Display* display() const {
        return display_;
    }
    bool windowManagerRuns() const {
        return windowManager_;
    }

    // A top-level window with the given plain name (WM_NAME) and UTF-8 name
    // (_NET_WM_NAME); an empty text leaves that property unset. Mapped windows are
    // returned once they are on screen (and managed, under a window manager).
    Window create(const std::string& plainName, const std::string& utf8Name = {}, bool mapped = true);
    void destroy(Window window);

    void iconify(Window window);
    void withdraw(Window window);
    void raise(Window window);
    void setAbove(Window window);
    // Asks for the full-screen state or leaves it, as a player does: the window manager
    // sets the state; with none, the window's own property says it. Returns once it shows.
    void setFullscreen(Window window, bool on);
    // Marks the window as one of this process's (_NET_WM_PID).
    void setOwnedByThisProcess(Window window);

    // Top of the stacking order among ordinary windows (the window manager's list
    // when one runs), or None.
    Window topmost();
    bool isViewable(Window window);
    bool isManaged(Window window);
    bool isMinimised(Window window);
    bool isAbove(Window window);
    bool isFullscreen(Window window);
    bool receivedDeleteRequest(Window window);

    // Polls the condition after every X event, for at most the limit.
    bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    bool waitUntilWindowManagerManages();
    std::vector<unsigned long> atoms(Window window, const char* property);
    Atom atom(const char* name) const;
    void drainEvents();

    Display* display_ = nullptr;
    bool windowManager_ = false;
    std::vector<Window> created_;
    std::vector<Window> deleteRequests_;
};

}  // namespace wndlink::testing
