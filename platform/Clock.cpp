/*
 * Derives time-of-day values from now() and measures the seconds between two readings when
 * midnight falls between them.
 */
#include "platform/Clock.h"

#include "common/UtilityLibrary.h"

namespace movara::platform {

namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

}  // namespace

double Clock::secondsSinceMidnight() const {
    return now().time().msecsSinceStartOfDay() / 1000.0;
}

int32_t Clock::dayNumber() const {
    return DayNumberOf(now().date());
}

int32_t Clock::timeNumber() const {
    // Integer division drops the fraction: 86399999 ms gives 86399.
    return now().time().msecsSinceStartOfDay() / 1000;
}

double Clock::SecondsBetween(double earlier, double later) {
    return later >= earlier ? later - earlier : later + kSecondsPerDay - earlier;
}

}  // namespace movara::platform
