#pragma once
#include <functional>
#include <memory>

namespace movara::platform {

// The computer going to sleep (suspend, hibernation) and waking up, as the system
// announces them. While a watch lives, its handlers run from the event loop of the
// user-interface thread: goingToSleep just before the computer sleeps, wokenUp once it
// is awake again. A system that announces nothing never calls them.
class SystemSleepWatch {
public:
    virtual ~SystemSleepWatch() = default;
};

// Needs a QCoreApplication.
std::unique_ptr<SystemSleepWatch> WatchSystemSleep(std::function<void()> goingToSleep, std::function<void()> wokenUp);

}  // namespace movara::platform
