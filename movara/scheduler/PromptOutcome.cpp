/*
 * Maps a prompt's answer code to the break timer's next step, reading no state.
 */
#include "movara/scheduler/PromptOutcome.h"

#include <algorithm>

#include "movara/settings/STR_LOG.h"

namespace movara::scheduler {

PromptOutcome DecidePromptOutcome(int16_t promptResult, int interval) {
    switch (promptResult) {
        case kActionStretchNow:
            return {.beginSession = true};
        case kActionStretchInOne:
            return {.minutes = 1, .useClock = true};
        case kActionStretchInFive:
            // With Interval 3, a five-minute delay restarts the countdown with 3 minutes.
            return {.minutes = std::min(5, interval), .useClock = true};
        default:
            return {.minutes = interval};
    }
}

}  // namespace movara::scheduler
