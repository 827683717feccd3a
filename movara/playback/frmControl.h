#pragma once
// The large break prompt, centred on the screen.
#include "movara/playback/PromptWindow.h"

namespace movara::playback {

class frmControl final : public PromptWindow {
public:
    frmControl(const PromptServices& services, PromptState& state);

protected:
    // "Dismiss in 42", from the language file.
    // Stops the sound only when one is marked as playing.
    void stopSound() override;
    void placeOnScreen() override;
};

}  // namespace movara::playback
