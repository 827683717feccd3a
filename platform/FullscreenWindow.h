#pragma once
#include <memory>

namespace movara::platform {

// Whether the window the user works in fills the screen: a presentation, a film, a call
// shown full screen. Every failure is quiet and counts as not full screen.
class FullscreenWindow {
public:
    virtual ~FullscreenWindow() = default;
    // True when the desktop's active window, another program's, is in the full-screen state.
    virtual bool activeWindowFullscreen() = 0;
};

// The desktop's own (the X server named by DISPLAY); without one, nothing is full screen.
std::unique_ptr<FullscreenWindow> CreateFullscreenWindow();

}  // namespace movara::platform
