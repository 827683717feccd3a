#include "movara/scheduler/BreakClock.h"

#include <algorithm>
#include <cmath>

#include "common/UtilityLibrary.h"

namespace movara::scheduler {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int32_t kSlotSeconds = kSecondsPerDay / kHalfHours;

int64_t SecondsOf(const QDateTime& when) {
    return static_cast<int64_t>(DayNumberOf(when.date())) * kSecondsPerDay + when.time().msecsSinceStartOfDay() / 1000;
}

// Left seconds as the break clock reports them: -1 once the break is past.
int32_t LeftOrPast(int64_t left, bool past) {
    return past ? -1 : static_cast<int32_t>(left);
}

}  // namespace

BreakClock::BreakClock(const platform::Clock& clock, const Settings& settings) : clock_(clock), settings_(settings) {}

void BreakClock::StartCountdown(int minutes, bool useClock) {
    const QDateTime now = clock_.now();
    inCountdown_ = true;
    countdownDay_ = DayNumberOf(now.date());
    countdownStart_ = now.time().msecsSinceStartOfDay() / 1000;
    // A length below a minute would make the countdown fall due at once, for ever.
    minutesToBreak_ = std::max(1, minutes);
    useClock_ = useClock;
    SetNextBreakFullSeconds(std::max(0, SecondsToBreak()), true);
}

void BreakClock::StopCountdown() {
    inCountdown_ = false;
}

void BreakClock::ShiftCountdownStart(int32_t seconds) {
    const int64_t start = startSeconds() + seconds;
    countdownDay_ = static_cast<int32_t>(start / kSecondsPerDay);
    countdownStart_ = static_cast<int32_t>(start % kSecondsPerDay);
}

bool BreakClock::ScheduleInUse() const {
    return std::any_of(settings_.TimeToStretch.begin(), settings_.TimeToStretch.end(), [](bool on) { return on; });
}

bool BreakClock::BreakDue() {
    if (!inCountdown_)
        return false;
    if (!plainCount())
        return ScheduledBreakDue();
    return nowAfterRestart() - startSeconds() > int64_t{minutesToBreak_} * 60;
}

int32_t BreakClock::SecondsToBreak() {
    if (!inCountdown_)
        return 0;
    if (!plainCount())
        return SecondsToNextSlot();
    const int64_t now = nowAfterRestart();
    const int64_t left = startSeconds() + int64_t{minutesToBreak_} * 60 - now;
    return LeftOrPast(left, left < 0);
}

int BreakClock::SlotAtOrBefore(int32_t secondsOfDay) const {
    for (int slot = kHalfHours - 1; slot >= 0; --slot) {
        if (settings_.TimeToStretch[slot] && slot * kSlotSeconds <= secondsOfDay)
            return slot;
    }
    return -1;
}

// One rule for every schedule: the break falls due once the first ticked half hour after
// the countdown's start has begun, counted in seconds across days. So one ticked half hour
// brings a break every day, and a countdown started before every ticked half hour of the
// day falls due at the first of them (rather than never, until restarted by hand).
bool BreakClock::ScheduledBreakDue() {
    if (!inCountdown_)
        return false;
    const std::optional<int64_t> latest = latestSlotAtOrBefore(nowAfterRestart());
    return latest && *latest > startSeconds();
}

int32_t BreakClock::SecondsToNextSlot() {
    if (!ScheduleInUse() || !inCountdown_)
        return 0;
    const int64_t now = nowAfterRestart();
    const int64_t left = *firstSlotAfter(startSeconds()) - now;
    return LeftOrPast(left, left <= 0);
}

int BreakClock::MinutesToNextBreak() const {
    if (!ScheduleInUse())
        return minutesToBreak_;
    const int64_t now = nowSeconds();
    return static_cast<int>(std::lround(static_cast<double>(*firstSlotAfter(now) - now) / 60.0));
}

void BreakClock::SetNextBreakFullSeconds(int32_t seconds, bool force) {
    if (force || seconds > nextBreakFullSeconds_)
        nextBreakFullSeconds_ = seconds;
}

int64_t BreakClock::nowSeconds() const {
    return SecondsOf(clock_.now());
}

int64_t BreakClock::startSeconds() const {
    return static_cast<int64_t>(countdownDay_) * kSecondsPerDay + countdownStart_;
}

int64_t BreakClock::nowAfterRestart() {
    // Read once per question: the break timer asks every second while the reminder waits.
    const int64_t now = nowSeconds();
    // The clock was set back: counting from a start still to come would hold the break
    // back by as long as the clock went back, or by days.
    if (startSeconds() > now)
        StartCountdown(minutesToBreak_, useClock_);
    return now;
}

bool BreakClock::plainCount() const {
    return useClock_ || !ScheduleInUse();
}

std::optional<int64_t> BreakClock::firstSlotAfter(int64_t seconds) const {
    const int64_t day = seconds / kSecondsPerDay;
    const int64_t ofDay = seconds % kSecondsPerDay;
    for (int slot = static_cast<int>(ofDay / kSlotSeconds) + 1; slot < kHalfHours; ++slot) {
        if (settings_.TimeToStretch[slot])
            return day * kSecondsPerDay + slot * kSlotSeconds;
    }
    for (int slot = 0; slot < kHalfHours; ++slot) {
        if (settings_.TimeToStretch[slot])
            return (day + 1) * kSecondsPerDay + slot * kSlotSeconds;
    }
    return std::nullopt;
}

std::optional<int64_t> BreakClock::latestSlotAtOrBefore(int64_t seconds) const {
    const int64_t day = seconds / kSecondsPerDay;
    const int today = SlotAtOrBefore(static_cast<int32_t>(seconds % kSecondsPerDay));
    if (today >= 0)
        return day * kSecondsPerDay + today * kSlotSeconds;
    const int yesterday = SlotAtOrBefore(kSecondsPerDay - 1);
    if (yesterday < 0)
        return std::nullopt;
    return (day - 1) * kSecondsPerDay + yesterday * kSlotSeconds;
}

}  // namespace movara::scheduler
