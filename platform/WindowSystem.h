#pragma once

namespace movara::platform {

// Picks the window system before the application object exists, unless the user chose
// one (QT_QPA_PLATFORM): the one whose windows the window finder and the activity
// checks can see, or none at all when there is no display, so that the program still
// starts, says what it has to say and ends cleanly.
void ChooseWindowSystem();

}  // namespace movara::platform
