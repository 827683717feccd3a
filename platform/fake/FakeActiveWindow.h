#pragma once
#include "platform/ActiveWindow.h"

#include <vector>

namespace movara::platform {

// Reports the window the test chose as active and records where the focus was given.
class FakeActiveWindow final : public ActiveWindow {
public:
    DesktopWindowId activeWindow() override {
        return active;
    }
    void giveFocusTo(DesktopWindowId window) override {
        focusGivenTo.push_back(window);
        if (window != 0)
            active = window;
    }

    DesktopWindowId active = 0;
    std::vector<DesktopWindowId> focusGivenTo;
};

}  // namespace movara::platform
