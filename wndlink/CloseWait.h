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

// The same wait in real time: pauses of kCloseWaitPauseMilliseconds, seconds counted on
// a clock that setting the time by hand does not move.
void WaitUntilClosed(std::function<bool()> windowExists, std::function<bool()> programBusy);

}  // namespace wndlink
