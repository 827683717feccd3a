#pragma once
#include "movara/scheduler/SessionStep.h"

namespace movara::playback {
class StretchPlayer;
}

namespace movara::shell {

// Holds or releases the animation as the session step decided. True when the stretch has
// played its time and the caller moves on.
bool FollowSessionStep(scheduler::SessionStep::Decision decision, playback::StretchPlayer& player);

}  // namespace movara::shell
