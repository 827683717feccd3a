#include "platform/linux/IdleNotificationState.h"

#include <algorithm>

namespace movara::platform {

namespace {

// How late an idled event may be read after the timeout and still tell of no input since
// the notification was made: the compositor's timer and our reading both lag a little.
constexpr double kLagSeconds = 0.5;

}  // namespace

IdleNotificationState::IdleNotificationState(double timeout, double createdAt)
    : timeout_(timeout), createdAt_(createdAt) {}

void IdleNotificationState::idled(double now) {
    idle_ = true;
    // Idle a timeout after the last input: that input may have come after the previous
    // sample without any resumed event, when the user was still busy at that sample.
    const double lastInput = now - timeout_;
    if (lastInput > createdAt_ + kLagSeconds)
        lastInputAt_ = std::max(lastInputAt_.value_or(lastInput), lastInput);
}

void IdleNotificationState::resumed(double now) {
    idle_ = false;
    lastInputAt_ = now;
}

bool IdleNotificationState::inputBetween(double previousSample, double now) const {
    if (lastInputAt_ && *lastInputAt_ > previousSample)
        return true;
    if (idle_)
        return false;
    // Not idle now: input within the last timeout. Never idle since it was made and older
    // than a timeout, it must have had input too.
    return lastInputAt_.has_value() || now - createdAt_ > timeout_ + kLagSeconds;
}

}  // namespace movara::platform
