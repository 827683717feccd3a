#include "movara/playback/ClockTimer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Clock.h"

namespace movara::playback {

namespace {

// Long waits are woken on the way, so that no interval overflows the timer's range.
constexpr double kLongestWakeMs = 3600.0 * 1000.0;
// The clock reads whole milliseconds, and differences of its readings in floating point
// may miss one by a hair.
constexpr double kToleranceSeconds = 0.0005;

}  // namespace

ClockTimer::ClockTimer(const platform::Clock& clock, std::function<void()> elapsed, QObject* parent)
    : QObject(parent), clock_(clock), elapsed_(std::move(elapsed)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClockTimer::check);
}

void ClockTimer::start(double seconds) {
    active_ = true;
    end_ = clock_.monotonicSeconds() + seconds;
    wakeAtEnd();
}

void ClockTimer::stop() {
    active_ = false;
    timer_.stop();
}

void ClockTimer::check() {
    if (!active_)
        return;
    if (clock_.monotonicSeconds() < end_ - kToleranceSeconds) {
        wakeAtEnd();
        return;
    }
    stop();
    elapsed_();
}

void ClockTimer::wakeAtEnd() {
    const double remainingMs = std::clamp((end_ - clock_.monotonicSeconds()) * 1000.0, 0.0, kLongestWakeMs);
    timer_.start(static_cast<int>(std::ceil(remainingMs)));
}

}  // namespace movara::playback
