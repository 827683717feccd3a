#pragma once
// Whether a display answers, asked the way the window system's plugin will ask it.
#include <QString>

namespace movara::platform {

// Empty when the X server named by DISPLAY accepts a connection; otherwise a sentence
// that says why not ("cannot open the display :99 (no X server answers there)").
QString XDisplayProblem();

// The same for the Wayland compositor named by WAYLAND_DISPLAY.
QString WaylandDisplayProblem();

}  // namespace movara::platform
