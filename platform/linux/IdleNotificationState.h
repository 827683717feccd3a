#pragma once
#include <optional>

namespace movara::platform {

// Input between two samples, told by a compositor's idle notification: it turns idle
// after `timeout` seconds without input and reports the first input after that (resumed).
// The events carry no time, so each is stamped with the moment it is read; times are
// monotonic seconds.
class IdleNotificationState {
public:
    IdleNotificationState(double timeout, double createdAt);

    void idled(double now);
    void resumed(double now);
    // Input between the previous sample and now.
    bool inputBetween(double previousSample, double now) const;

private:
    double timeout_;
    double createdAt_;
    bool idle_ = false;
    std::optional<double> lastInputAt_;
};

}  // namespace movara::platform
