#pragma once
#include <QRect>
#include <QSize>

namespace movara::selection {

// Where a picture of this size goes in the box: as large as the box allows with its
// proportions kept, centred across the room left over; whole pixels. Empty for a
// picture or a box without size.
QRect FitIntoBox(QSize box, QSize picture);

}  // namespace movara::selection
