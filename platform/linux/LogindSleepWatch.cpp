#include "platform/SystemSleep.h"
#include "platform/linux/LoginManagerProxy.h"

#include <QDBusConnection>

#include <utility>

namespace movara::platform {

namespace {

// Listens only: the reminder has nothing to finish before the computer sleeps, so it
// takes no inhibitor lock that would delay the sleep.
class LogindSleepWatch final : public SystemSleepWatch {
public:
    LogindSleepWatch(std::function<void()> goingToSleep, std::function<void()> wokenUp)
        : proxy_(QDBusConnection::systemBus()) {
        QObject::connect(&proxy_, &LoginManagerProxy::PrepareForSleep, &proxy_,
                         [goingToSleep = std::move(goingToSleep), wokenUp = std::move(wokenUp)](bool start) {
                             if (start)
                                 goingToSleep();
                             else
                                 wokenUp();
                         });
    }

private:
    LoginManagerProxy proxy_;
};

class NoSleepWatch final : public SystemSleepWatch {};

}  // namespace

std::unique_ptr<SystemSleepWatch> WatchSystemSleep(std::function<void()> goingToSleep, std::function<void()> wokenUp) {
    // Without a system bus (a container, a minimal system) nothing announces sleep.
    if (!QDBusConnection::systemBus().isConnected())
        return std::make_unique<NoSleepWatch>();
    return std::make_unique<LogindSleepWatch>(std::move(goingToSleep), std::move(wokenUp));
}

}  // namespace movara::platform
