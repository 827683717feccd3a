#pragma once
class QScreen;
class QWidget;

namespace movara {

// Moves a top-level window to the middle of its screen (the primary screen when it
// has none yet), frame included. A window larger than the screen keeps its title
// bar on the screen, so the user can still move it.
void CenterForm(QWidget& window);

// The screen a window is on, the primary screen when it has none yet; null when there
// is no screen at all.
const QScreen* ScreenOf(const QWidget& window);

}  // namespace movara
