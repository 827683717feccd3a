#pragma once
// The decisions of the session timer for the stretch being played: when it has run long
// enough, when its animation is held at a hold frame and released again, and when the
// session has played enough stretches. The window acts on what a step decides.
#include <cstdint>

#include "movara/playback/StretchCatalogue.h"
#include "platform/Clock.h"

namespace movara::scheduler {

class SessionStep {
public:
    enum class Decision {
        Play,         // nothing to do
        Hold,         // hold the animation: it stands at a hold frame
        Release,      // the hold time is served: let the animation go on
        StretchOver,  // the stretch has played its time: count it and go on
    };

    // The clock outlives the step.
    explicit SessionStep(const platform::Clock& clock);

    // One tick for the stretch that started at stretchStart (seconds since midnight) and
    // whose animation stands at frame. Call it only while a stretch plays.
    Decision Step(double stretchStart, int32_t frame, const playback::StretchEntry& stretch, bool usePauses);

    // A stretch starts or stops: no hold is running and none has been served.
    void ClearHold();
    bool Holding() const {
        return holding_;
    }
    double HeldSeconds() const {
        return heldSeconds_;
    }

    // Counts a stretch as played (the session step and the step buttons alike).
    void CountPlayed() {
        ++playedCount_;
    }
    int PlayedCount() const {
        return playedCount_;
    }
    // True once NumStretches stretches have been played.
    bool SessionComplete(int numStretches) const {
        return playedCount_ >= numStretches;
    }
    void ResetPlayedCount() {
        playedCount_ = 0;
    }

private:
    bool atHoldFrame(int32_t frame, const playback::StretchEntry& stretch) const;

    const platform::Clock& clock_;
    bool holding_ = false;
    double holdStart_ = 0;  // monotonic seconds
    double heldSeconds_ = 0;
    bool holdDone_ = false;  // the hold at the current hold frame has been served
    int playedCount_ = 0;
};

}  // namespace movara::scheduler
