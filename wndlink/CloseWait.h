#pragma once
#include <functional>

namespace wndlink {

// What the wait after a close request looks at, passed in so that the loop can be
// followed without a display or a real pause.
struct CloseWaitProbes {
    std::function<bool()> windowExists;
    std::function<bool()> programBusy;
    std::function<void()> pause;
    std::function<int()> secondsSinceStart;
};

inline constexpr int kCloseWaitPauseMilliseconds = 200;
inline constexpr int kCloseWaitLimitSeconds = 10;

// Returns as soon as the window is gone and the program is not busy (checked once at
// once, then after every pause), or when the time limit has passed.
void WaitUntilClosed(const CloseWaitProbes& probes);

}  // namespace wndlink
