#pragma once
// The small break prompt, in the lower right corner of the screen or centred.
#include "movara/playback/PromptWindow.h"

namespace movara::playback {

class frmControlSmall final : public PromptWindow {
public:
    enum class Placement { LowerRightCorner, Centred };

    frmControlSmall(const PromptServices& services, PromptState& state, Placement placement);

    // Distance of the corner placement from the right and bottom edges.
    static constexpr int kCornerMarginTwips = 480;

protected:
    // "Dismiss in 42", always in these words.
    // Stops whatever sounds.
    void stopSound() override;
    void placeOnScreen() override;

private:
    Placement placement_;
};

}  // namespace movara::playback
