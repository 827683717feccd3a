/*
 * Sleep is measured two ways. GoingToSleep stamps the wall-clock time and WokenUp measures from
 * it, while CheckForWake watches how far the wall clock runs ahead of the monotonic clock. Each
 * path clears the stamp and re-bases that offset before calling resumeAfter, so a sleep is handled
 * once.
 */
#include "movara/scheduler/TimeAsleep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace movara::scheduler {

namespace {

// Shorter jumps are the clock being corrected, not a sleep worth acting on.
constexpr qint64 kLeastSleepMs = 60'000;

}  // namespace

TimeAsleep::TimeAsleep(const platform::Clock& clock, const Settings& settings, BreakClock& breakClock)
    : clock_(clock), settings_(settings), breakClock_(breakClock), dateAheadMs_(dateAheadOfMonotonicMs()) {}

void TimeAsleep::GoingToSleep() {
    CheckForWake();
    asleepSinceMs_ = clock_.now().toMSecsSinceEpoch();
}

void TimeAsleep::WokenUp() {
    if (!asleepSinceMs_) {
        // The sleep was not announced, or the check has already seen this wake.
        CheckForWake();
        return;
    }
    const qint64 asleepMs = clock_.now().toMSecsSinceEpoch() - *asleepSinceMs_;
    asleepSinceMs_.reset();
    // Re-based here so that the next CheckForWake does not count this same sleep again.
    dateAheadMs_ = dateAheadOfMonotonicMs();
    resumeAfter(asleepMs / 1000);
}

void TimeAsleep::CheckForWake() {
    const qint64 dateAhead = dateAheadOfMonotonicMs();
    const qint64 jumpMs = dateAhead - dateAheadMs_;
    dateAheadMs_ = dateAhead;
    // A 10-minute sleep moves the offset by 600000 ms, giving 600 seconds away. A 30-second
    // correction is ignored but still becomes the new baseline.
    if (jumpMs < kLeastSleepMs)
        return;
    asleepSinceMs_.reset();
    resumeAfter(jumpMs / 1000);
}

void TimeAsleep::resumeAfter(qint64 secondsAsleep) {
    if (!breakClock_.InCountdown() || secondsAsleep < 1)
        return;
    if (settings_.SmartTimer) {
        breakClock_.ShiftCountdownStart(static_cast<int32_t>(std::min<qint64>(secondsAsleep, INT32_MAX)));
        return;
    }
    if (breakClock_.BreakDue())
        breakClock_.StartCountdown(settings_.Interval, false);
}

qint64 TimeAsleep::dateAheadOfMonotonicMs() const {
    return clock_.now().toMSecsSinceEpoch() - std::llround(clock_.monotonicSeconds() * 1000.0);
}

}  // namespace movara::scheduler
