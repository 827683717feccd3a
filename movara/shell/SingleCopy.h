#pragma once
#include "platform/WindowFinder.h"

#include <QString>

class QWidget;

namespace movara::shell {

// The title by which a second start recognises the running copy.
inline const QString kApplicationTitle = QStringLiteral("Movara");

// Only one copy runs. True when another copy is running: its window has been brought to
// the front and this copy must end at once, before it loads or saves anything. While
// it looks, this copy's own application window carries another title so that it is
// not taken for the running copy; the title comes back when no other copy runs, and
// the window then exists on the display, hidden or not, for a later start to find.
bool ShowRunningCopy(QWidget& applicationWindow, platform::WindowFinder& finder, const QString& programFolder);

}  // namespace movara::shell
