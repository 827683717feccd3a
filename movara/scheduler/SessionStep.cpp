#include "movara/scheduler/SessionStep.h"

namespace movara::scheduler {

namespace {

// The animation is held when it stands within this many frames after a hold frame: a tick
// every 100 ms can miss the hold frame itself.
constexpr int32_t kHoldWindowFrames = 2;
// A stretch ends only at the start of an animation loop, so that no movement is cut off.
constexpr int32_t kLoopStartFrames = 4;

}  // namespace

SessionStep::SessionStep(const platform::Clock& clock) : clock_(clock) {}

SessionStep::Decision SessionStep::Step(double stretchStart, int32_t frame, const playback::StretchEntry& stretch,
                                        bool usePauses) {
    // Counted across midnight, so that a stretch running over it lasts its normal time.
    const double played = platform::Clock::SecondsBetween(stretchStart, clock_.secondsSinceMidnight());
    if (!holding_ && played > stretch.PlaySeconds + heldSeconds_ && frame <= kLoopStartFrames)
        return Decision::StretchOver;
    if (holding_) {
        // Measured on the monotonic clock: neither midnight nor a clock set by hand moves it.
        if (clock_.monotonicSeconds() - holdStart_ <= stretch.PauseSeconds)
            return Decision::Play;
        holding_ = false;
        heldSeconds_ += stretch.PauseSeconds;
        holdDone_ = true;
        return Decision::Release;
    }
    if (!usePauses || !atHoldFrame(frame, stretch)) {
        holdDone_ = false;
        return Decision::Play;
    }
    // A hold of no time would only stop the animation for one tick.
    if (holdDone_ || stretch.PauseSeconds == 0)
        return Decision::Play;
    holding_ = true;
    holdStart_ = clock_.monotonicSeconds();
    return Decision::Hold;
}

void SessionStep::ClearHold() {
    holding_ = false;
    heldSeconds_ = 0;
}

bool SessionStep::atHoldFrame(int32_t frame, const playback::StretchEntry& stretch) const {
    const auto near = [frame](int32_t holdFrame) {
        return holdFrame > 0 && holdFrame <= frame && frame <= holdFrame + kHoldWindowFrames;
    };
    return near(stretch.PausePoint1) || near(stretch.PausePoint2);
}

}  // namespace movara::scheduler
