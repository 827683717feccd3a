/*
 * Builds the prompt window and hands its ownership to the caller. Both kinds take the same
 * services and state, so the break cycle reads the answer from PromptState whichever one is shown.
 */
#include "movara/playback/PromptChoice.h"

#include "movara/playback/frmControl.h"
#include "movara/playback/frmControlSmall.h"

namespace movara::playback {

std::unique_ptr<PromptWindow> CreatePromptWindow(int StretchNowPos, const PromptServices& services,
                                                 PromptState& state) {
    if (StretchNowPos == 1)
        return std::make_unique<frmControl>(services, state);
    return std::make_unique<frmControlSmall>(
        services, state,
        StretchNowPos == 2 ? frmControlSmall::Placement::LowerRightCorner : frmControlSmall::Placement::Centred);
}

}  // namespace movara::playback
