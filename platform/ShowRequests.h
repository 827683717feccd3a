#pragma once
#include <functional>
#include <memory>

class QWidget;

namespace movara::platform {

// A second start of the program shows the running copy's hidden application window
// (through the window-finder library) instead of starting anew. The running copy hears of
// it here: the window goes back to hidden, and the handler (which brings the main window
// up) runs from the event loop, once for every such request.
class ShowRequests {
public:
    virtual ~ShowRequests() = default;
    // Watches the window (giving it its native window when it has none yet) from now
    // until this object ends.
    virtual void watch(QWidget& applicationWindow, std::function<void()> handler) = 0;
};

// Needs a QApplication; on a window system where nothing can show the window from outside,
// it never calls the handler.
std::unique_ptr<ShowRequests> CreateShowRequests();

}  // namespace movara::platform
