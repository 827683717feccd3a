#pragma once

namespace movara::platform {

// How a program ends when it has no display to show its windows on.
inline constexpr int kNoDisplayExitStatus = 1;

// Picks the window system before the application object exists, unless the user chose
// one (QT_QPA_PLATFORM): X11 (XWayland in a Wayland session), whose windows the window
// finder and the activity checks can see, else Wayland. When the display it needs cannot
// be reached, it says so in one line on stderr ("movara: cannot open the display :99 (no
// X server answers there)") and returns false, and the caller ends with
// kNoDisplayExitStatus: the window system's own start would abort the program instead.
bool ChooseWindowSystem(const char* programName);

}  // namespace movara::platform
