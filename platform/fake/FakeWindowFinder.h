#pragma once
#include "platform/WindowFinder.h"

#include <functional>
#include <vector>

namespace movara::platform {

// A finder that reports the window the test chose and records what it was asked.
class FakeWindowFinder final : public WindowFinder {
public:
    explicit FakeWindowFinder(WindowHandle running = 0) : running_(running) {}

    WindowHandle findRunningApp(const QString& programFolder) override {
        searchedFolders.push_back(programFolder);
        if (onFind)
            onFind();
        return running_;
    }
    bool showWindow(WindowHandle window) override {
        shownWindows.push_back(window);
        return true;
    }

    // Runs during each search, to look at the caller's state at that moment.
    std::function<void()> onFind;
    std::vector<QString> searchedFolders;
    std::vector<WindowHandle> shownWindows;

private:
    WindowHandle running_;
};

}  // namespace movara::platform
