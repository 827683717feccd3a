/*
 * Gives each balloon one outcome. Shown arms the watch, and whichever of Clicked,
 * ClosedWithoutAnswer or a timed-out Check comes first passes through settle, which disarms it so
 * that later calls return none.
 */
#include "movara/scheduler/BalloonWatch.h"

#include "movara/settings/STR_LOG.h"

namespace movara::scheduler {

namespace {

constexpr double kAnswerSeconds = 15;

}  // namespace

BalloonWatch::BalloonWatch(const platform::Clock& clock) : clock_(clock) {}

void BalloonWatch::Shown() {
    waiting_ = true;
    shownAt_ = clock_.monotonicSeconds();
}

std::optional<int16_t> BalloonWatch::Clicked() {
    return settle(kActionStretchNow);
}

std::optional<int16_t> BalloonWatch::ClosedWithoutAnswer() {
    return settle(kActionTimedOut);
}

std::optional<int16_t> BalloonWatch::Check() {
    // Exactly 15 seconds after Shown still counts as waiting; at 15.1 seconds the balloon is
    // settled as cancelled.
    if (!waiting_ || clock_.monotonicSeconds() - shownAt_ <= kAnswerSeconds)
        return std::nullopt;
    // Counted as a cancelled stretch: nobody answered.
    return settle(kActionCancelStretch);
}

std::optional<int16_t> BalloonWatch::settle(int16_t code) {
    if (!waiting_)
        return std::nullopt;
    waiting_ = false;
    return code;
}

}  // namespace movara::scheduler
