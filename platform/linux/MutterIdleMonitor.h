#pragma once
#include <optional>

#include "platform/InputActivity.h"

namespace movara::platform {

// Milliseconds since the user's last input as GNOME's idle monitor counts them on the
// session bus; nothing when it does not answer.
std::optional<double> MutterIdleTimeMs();

// Input told by GNOME's idle monitor: its idle time shorter than the time since the
// previous sample means input came in between.
class MutterIdleInputActivity final : public InputActivity {
public:
    explicit MutterIdleInputActivity(const Clock& clock);
    Sample inputSincePreviousSample() override;

private:
    const Clock& clock_;
    bool started_ = false;
    double previousSampleAt_ = 0;  // monotonic seconds
};

}  // namespace movara::platform
