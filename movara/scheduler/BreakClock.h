#pragma once
// The break clock: when the running countdown falls due, either a plain number of
// minutes after its start or at the start of a half hour the user has ticked.
#include <cstdint>
#include <optional>

#include "movara/settings/Settings.h"
#include "platform/Clock.h"

namespace movara::scheduler {

class BreakClock {
public:
    // The settings give the ticked half hours (TimeToStretch); both outlive the clock.
    BreakClock(const platform::Clock& clock, const Settings& settings);

    // Starts the countdown now, `minutes` long (at least 1); useClock counts plain minutes
    // even with half hours ticked (after a delay). The full length shown by the next-break
    // window is set afresh.
    void StartCountdown(int minutes, bool useClock);
    // No countdown runs until the next start (the break timer is off).
    void StopCountdown();
    // Moves the countdown's start later by `seconds` (time the user was away), into the
    // next day when it passes midnight.
    void ShiftCountdownStart(int32_t seconds);

    bool InCountdown() const {
        return inCountdown_;
    }
    int32_t CountdownDay() const {
        return countdownDay_;
    }
    int32_t CountdownStart() const {
        return countdownStart_;
    }
    int MinutesToBreak() const {
        return minutesToBreak_;
    }
    bool UseClock() const {
        return useClock_;
    }
    int32_t NextBreakFullSeconds() const {
        return nextBreakFullSeconds_;
    }

    // True when any half hour of the day is ticked.
    bool ScheduleInUse() const;
    // True when the running countdown has fallen due. A countdown whose start lies in the
    // future (the clock was set back) restarts now.
    bool BreakDue();
    // Seconds left until the break; -1 once it is due, 0 without a countdown. Restarts a
    // countdown whose start lies in the future, as BreakDue does.
    int32_t SecondsToBreak();

    // The latest ticked half hour whose start is at or before secondsOfDay; -1 when none.
    int SlotAtOrBefore(int32_t secondsOfDay) const;
    // BreakDue for the half-hour schedule.
    bool ScheduledBreakDue();
    // Seconds until the start of the ticked half hour the countdown waits for; -1 when no
    // half hour is ticked or once it has begun, 0 when the schedule is not in use.
    int32_t SecondsToNextSlot();
    // Minutes shown in the tray tip right after a hibernation: to the next ticked half hour,
    // or the countdown's length.
    int MinutesToNextBreak() const;

    // Stores seconds as the next-break window's full length when force is set or when it is
    // longer than the stored one.
    void SetNextBreakFullSeconds(int32_t seconds, bool force);

private:
    // Seconds from the origin of the day numbers: comparable across midnight.
    int64_t nowSeconds() const;
    int64_t startSeconds() const;
    // The time now, in the seconds of nowSeconds(); a countdown whose start lies in the
    // future (the clock was set back) restarts first.
    int64_t nowAfterRestart();
    bool plainCount() const;
    // The start of the first ticked half hour after `seconds`; none when nothing is ticked.
    std::optional<int64_t> firstSlotAfter(int64_t seconds) const;
    // The start of the latest ticked half hour at or before `seconds`.
    std::optional<int64_t> latestSlotAtOrBefore(int64_t seconds) const;

    const platform::Clock& clock_;
    const Settings& settings_;
    // Its own flag: a countdown started at 00:00:00 has start 0 and runs all the same.
    bool inCountdown_ = false;
    int32_t countdownDay_ = 0;
    int32_t countdownStart_ = 0;  // seconds since midnight
    int minutesToBreak_ = 0;
    bool useClock_ = false;
    int32_t nextBreakFullSeconds_ = 0;
};

}  // namespace movara::scheduler
