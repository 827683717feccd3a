#pragma once
// Where top-level windows go on the desktop's screens.
#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

namespace movara {

// Moves the window so that its frame lies `marginTwips` in from the right and bottom
// edges of its screen's usable area (a panel along an edge is not usable).
void PlaceInLowerRightCorner(QWidget& window, int marginTwips);

// Where a window whose frame would cover `frame` can stay so that the user sees and
// reaches it: none when the frame meets no usable area (the window's default place is
// then due); otherwise moved just enough to lie whole on the usable area it overlaps
// most (its top left corner on that area when it is larger).
std::optional<QPoint> PositionOnScreens(const QRect& frame, const QList<QRect>& usableAreas);

// The usable area of every screen.
QList<QRect> UsableScreenAreas();

}  // namespace movara
