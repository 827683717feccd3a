/*
 * Sets up the large break prompt on PromptWindow: its object name, fixed geometry and the
 * PromptShowing flag, a centred placement, and a sound stop that calls PlaySoundFile with an empty
 * name and false.
 */
#include "movara/playback/frmControl.h"

#include "common/ui/CenterForm.h"
#include "movara/sound/STR_SOUND.h"

namespace movara::playback {

namespace {

constexpr PromptGeometry kGeometry{
    .clientWidth = 7395,
    .clientHeight = 3525,
    .headlinePoints = 36,
    .buttonWidth = 2712,
    .buttonHeight = 732,
    .leftColumn = 960,
    .rightColumn = 3840,
    .topRow = 1320,
    .bottomRow = 2220,
};

}  // namespace

frmControl::frmControl(const PromptServices& services, PromptState& state)
    : PromptWindow(QStringLiteral("frmControl"), kGeometry, services, state, state.PromptShowing) {
    // Placed here, where a virtual call can reach this class's placeOnScreen override.
    place();
}

void frmControl::placeOnScreen() {
    CenterForm(*this);
}

void frmControl::stopSound() {
    services().sound.PlaySoundFile(QString(), false);
}

}  // namespace movara::playback
