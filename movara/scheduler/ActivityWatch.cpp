#include "movara/scheduler/ActivityWatch.h"

#include <cmath>

namespace movara::scheduler {

namespace {

// Shorter absences are not given back: a user reading at the desk touches nothing for
// a while.
constexpr int32_t kIdleSeconds = 180;

}  // namespace

ActivityWatch::ActivityWatch(const platform::Clock& clock, platform::InputActivity& input,
                             platform::IdleInhibitors& inhibitors, const Settings& settings, BreakClock& breakClock)
    : clock_(clock), input_(input), inhibitors_(inhibitors), settings_(settings), breakClock_(breakClock) {
    input_.inputSincePreviousSample();
    activityMark_ = clock_.monotonicSeconds();
}

void ActivityWatch::Tick(bool hibernating) {
    const double now = clock_.monotonicSeconds();
    switch (input_.inputSincePreviousSample()) {
        case platform::InputActivity::Sample::Input:
        // A desktop that does not tell: the user counts as present, so that breaks keep
        // coming rather than all being passed over.
        case platform::InputActivity::Sample::CannotTell:
            noteActivity(now);
            return;
        case platform::InputActivity::Sample::NoInput:
            if (hibernating && settings_.SmartTimer)
                giveAwayTimeBack(now);
            return;
    }
}

void ActivityWatch::NotePromptShown() {
    lastPop_ = clock_.monotonicSeconds();
}

bool ActivityWatch::UserAway() {
    const bool noInputSincePrompt = lastPop_ && (!lastActivity_ || *lastActivity_ < *lastPop_);
    return noInputSincePrompt && !inhibitors_.held();
}

void ActivityWatch::noteActivity(double now) {
    activityMark_ = now;
    lastActivity_ = now;
}

void ActivityWatch::giveAwayTimeBack(double now) {
    auto idle = static_cast<int32_t>(std::floor(now - activityMark_));
    if (idle < kIdleSeconds)
        return;
    const int32_t length = breakClock_.MinutesToBreak() * 60;
    const int32_t left = breakClock_.SecondsToBreak();
    if (left < 1)
        return;
    // Never beyond the full length: the break comes one interval after the user returns.
    if (idle + left > length)
        idle = length - left;
    if (idle < 1)
        return;
    // Asked only now, when time would be given back, rather than at every sample.
    if (inhibitors_.held()) {
        noteActivity(now);
        return;
    }
    breakClock_.ShiftCountdownStart(idle);
    activityMark_ = now;
}

}  // namespace movara::scheduler
