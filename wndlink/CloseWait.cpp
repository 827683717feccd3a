/*
 * Waits after a close request until the window is gone and the program is not busy, or until
 * kCloseWaitLimitSeconds have passed. The loop takes its checks, its pause and its clock as
 * functions, so it can be run without a display. The second overload fills them in with real
 * sleeps and a steady clock started when it is called.
 */
#include "wndlink/CloseWait.h"

#include <chrono>
#include <thread>
#include <utility>

namespace wndlink {

void WaitUntilClosed(const CloseWaitProbes& probes) {
    for (;;) {
        if (!probes.windowExists() && !probes.programBusy())
            return;
        probes.pause();
        // The limit is checked after each pause, so with 200 ms pauses and 10 seconds the probes
        // run about 50 times, and after the last pause the loop returns without checking them
        // again.
        if (probes.secondsSinceStart() >= kCloseWaitLimitSeconds)
            return;
    }
}

void WaitUntilClosed(std::function<bool()> windowExists, std::function<bool()> programBusy) {
    const auto start = std::chrono::steady_clock::now();
    WaitUntilClosed({
        .windowExists = std::move(windowExists),
        .programBusy = std::move(programBusy),
        .pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(kCloseWaitPauseMilliseconds)); },
        .secondsSinceStart =
            [start] {
                const auto elapsed = std::chrono::steady_clock::now() - start;
                // Truncating to whole seconds means 9.9 seconds still counts as 9.
                return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
            },
    });
}

}  // namespace wndlink
