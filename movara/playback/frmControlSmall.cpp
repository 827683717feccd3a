/*
 * Sets up the small break prompt on PromptWindow with its own geometry and the SmallPromptShowing
 * flag. The placement chosen at construction decides between the lower right corner and the
 * centre, and the sound stop calls StopSound.
 */
#include "movara/playback/frmControlSmall.h"

#include "common/ui/CenterForm.h"
#include "common/ui/ScreenPlacement.h"
#include "movara/sound/STR_SOUND.h"

namespace movara::playback {

namespace {

constexpr PromptGeometry kGeometry{
    .clientWidth = 5070,
    .clientHeight = 2520,
    .headlinePoints = 25.5,
    .buttonWidth = 2352,
    .buttonHeight = 492,
    .leftColumn = 120,
    .rightColumn = 2580,
    .topRow = 960,
    .bottomRow = 1560,
};

}  // namespace

frmControlSmall::frmControlSmall(const PromptServices& services, PromptState& state, Placement placement)
    : PromptWindow(QStringLiteral("frmControlSmall"), kGeometry, services, state, state.SmallPromptShowing),
      placement_(placement) {
    place();
}

void frmControlSmall::placeOnScreen() {
    // Any value other than LowerRightCorner centres the window.
    if (placement_ == Placement::LowerRightCorner)
        PlaceInLowerRightCorner(*this, kCornerMarginTwips);
    else
        CenterForm(*this);
}

void frmControlSmall::stopSound() {
    services().sound.StopSound();
}

}  // namespace movara::playback
