#pragma once
// The notification balloon's one outcome: clicked (1), closed without an answer (7), or
// left alone for more than 15 seconds (6), whichever comes first. Later events of the same
// balloon record nothing, so one balloon never counts twice.
#include <cstdint>
#include <optional>

#include "platform/Clock.h"

namespace movara::scheduler {

class BalloonWatch {
public:
    // The clock outlives the watch.
    explicit BalloonWatch(const platform::Clock& clock);

    // A balloon has appeared.
    void Shown();
    // Each gives the tracker code to record, or none once this balloon has its outcome.
    // A late click still opens the main window: that is the caller's to do.
    std::optional<int16_t> Clicked();
    std::optional<int16_t> ClosedWithoutAnswer();
    // The activity timer's look at a balloon still waiting.
    std::optional<int16_t> Check();

private:
    std::optional<int16_t> settle(int16_t code);

    const platform::Clock& clock_;
    bool waiting_ = false;
    double shownAt_ = 0;  // monotonic seconds: midnight does not lose the balloon
};

}  // namespace movara::scheduler
