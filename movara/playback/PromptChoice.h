#pragma once
#include <memory>

#include "movara/playback/PromptWindow.h"

namespace movara::playback {

// The prompt window for the setting StretchNowPos: 1 the large prompt, 2 the small one
// in the lower right corner, any other value the small one centred. The balloon style
// (6) is the break cycle's to show; where it cannot be, this gives its stand-in.
std::unique_ptr<PromptWindow> CreatePromptWindow(int StretchNowPos, const PromptServices& services, PromptState& state);

}  // namespace movara::playback
