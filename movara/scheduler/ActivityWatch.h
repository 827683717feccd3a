#pragma once
// The activity timer's work: telling whether the user is at the desk. A break nobody
// would see is passed over (the away skip), and with the smart timer on, time away
// from a hibernating reminder is given back to the countdown.
#include <optional>

#include "movara/scheduler/BreakClock.h"
#include "movara/settings/Settings.h"
#include "platform/Clock.h"
#include "platform/IdleInhibitors.h"
#include "platform/InputActivity.h"

namespace movara::scheduler {

class ActivityWatch {
public:
    // Starts the input watch, so that input from before now does not count. Everything
    // passed in outlives the watch; the settings give SmartTimer.
    ActivityWatch(const platform::Clock& clock, platform::InputActivity& input, platform::IdleInhibitors& inhibitors,
                  const Settings& settings, BreakClock& breakClock);

    // One tick of the activity timer (every 5 seconds, never stopped). hibernating: the
    // main window is minimised and the countdown runs.
    void Tick(bool hibernating);

    // The break cycle shows a prompt now.
    void NotePromptShown();
    // True when a prompt was shown, no input came since and no program keeps the desktop
    // from going idle now: the user is away.
    bool UserAway();

private:
    void noteActivity(double now);
    void giveAwayTimeBack(double now);

    const platform::Clock& clock_;
    platform::InputActivity& input_;
    platform::IdleInhibitors& inhibitors_;
    const Settings& settings_;
    BreakClock& breakClock_;
    // Monotonic seconds, so that setting the clock by hand or a change of daylight
    // saving time neither makes an active user look away nor an absence vanish.
    std::optional<double> lastActivity_;
    std::optional<double> lastPop_;
    double activityMark_ = 0;  // idle time is measured from here
};

}  // namespace movara::scheduler
