#pragma once
// Time the computer spends asleep (suspended or hibernated) is time the user is away, so
// waking up brings no prompt for a break that fell due meanwhile. The system announces
// sleep and wake; where it announces the wake late or not at all, the date and time
// running ahead of the monotonic clock (which stands still while the computer sleeps)
// tells of it.
#include <QtGlobal>
#include <optional>

#include "movara/scheduler/BreakClock.h"
#include "movara/settings/Settings.h"
#include "platform/Clock.h"

namespace movara::scheduler {

class TimeAsleep {
public:
    // Everything passed in outlives this; the settings give SmartTimer and Interval.
    TimeAsleep(const platform::Clock& clock, const Settings& settings, BreakClock& breakClock);

    // The system's announcements.
    void GoingToSleep();
    void WokenUp();
    // At every tick of the timers, and before the break timer asks whether the break is
    // due: a wake nobody announced (yet) counts all the same, once.
    void CheckForWake();

private:
    // The running countdown after secondsAsleep away: with the smart timer on, the time
    // asleep is given back, as time away is, so the countdown goes on where it stood;
    // otherwise the time counts, and a break that fell due meanwhile is passed over as
    // the away skip passes one over: a full countdown starts now.
    void resumeAfter(qint64 secondsAsleep);
    qint64 dateAheadOfMonotonicMs() const;

    const platform::Clock& clock_;
    const Settings& settings_;
    BreakClock& breakClock_;
    std::optional<qint64> asleepSinceMs_;  // UTC milliseconds, from the announcement
    qint64 dateAheadMs_ = 0;               // at the previous check
};

}  // namespace movara::scheduler
