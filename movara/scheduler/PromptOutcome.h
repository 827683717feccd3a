#pragma once
// What the break timer does with a prompt's answer.
#include <cstdint>

namespace movara::scheduler {

struct PromptOutcome {
    // Begin: the countdown stops and the main window starts a session.
    bool beginSession = false;
    // Otherwise the countdown restarts with this many minutes.
    int minutes = 0;
    // The restarted countdown counts plain minutes even with half hours ticked.
    bool useClock = false;
};

// The outcome of answer promptResult with the user's Interval. Begin starts a session; a
// delay restarts the countdown with one minute, or five (Interval when that is shorter);
// cancel, no answer and any code not known restart it with Interval, so that no answer
// leaves the reminder without a countdown.
PromptOutcome DecidePromptOutcome(int16_t promptResult, int interval);

}  // namespace movara::scheduler
