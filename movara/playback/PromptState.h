#pragma once
// What the break cycle and the prompt windows share while a break is asked about.
#include "platform/ActiveWindow.h"

#include <cstdint>

namespace movara::playback {

// Answers of a prompt; the tracker records the same codes.
enum PromptAnswer : std::int16_t {
    kNoAnswerYet = 0,
    kBeginStretch = 1,
    kDelayOneMinute = 3,
    kDelayFiveMinutes = 4,
    kCancelStretch = 6,
    kTimedOut = 7,
};

struct PromptState {
    // Set to kNoAnswerYet by the break cycle before a prompt shows; the prompt's answer.
    std::int16_t PromptResult = kNoAnswerYet;
    // The window the user worked in when the break fell due; it gets the focus back.
    platform::DesktopWindowId PreviousActiveWindow = 0;
    // A prompt window is open and unanswered (frmControl, frmControlSmall).
    bool PromptShowing = false;
    bool SmallPromptShowing = false;
};

}  // namespace movara::playback
