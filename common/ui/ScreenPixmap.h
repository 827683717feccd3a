#pragma once
// Pictures we scale ourselves, scaled to the screen's own pixels: on a screen scaled by 1.5
// or 2 a picture scaled to the window's logical size first would be enlarged again, and blur.
#include <QPixmap>

class QImage;
class QSize;
class QWidget;

namespace movara {

// picture scaled to size (in on's logical pixels), at the pixel density of on's screen.
QPixmap ScaledForScreen(const QImage& picture, const QSize& size, const QWidget& on);

}  // namespace movara
