/*
 * Maps the scheduler's session decision onto the stretch player. Hold and Release call the
 * player's hold and release, Play leaves it untouched, and StretchOver returns true without
 * touching it.
 */
#include "movara/shell/FollowSessionStep.h"

#include "movara/playback/STR_ANI.h"

namespace movara::shell {

bool FollowSessionStep(scheduler::SessionStep::Decision decision, playback::StretchPlayer& player) {
    switch (decision) {
        case scheduler::SessionStep::Decision::StretchOver:
            return true;
        case scheduler::SessionStep::Decision::Hold:
            player.HoldAnimation();
            break;
        case scheduler::SessionStep::Decision::Release:
            player.ReleaseAnimation();
            break;
        case scheduler::SessionStep::Decision::Play:
            break;
    }
    return false;
}

}  // namespace movara::shell
