/*
 * Scales a picture straight to device pixels, then sets the pixmap's ratio so it draws at the
 * asked logical size.
 */
#include "common/ui/ScreenPixmap.h"

#include <QImage>
#include <QWidget>

namespace movara {

QPixmap ScaledForScreen(const QImage& picture, const QSize& size, const QWidget& on) {
    const qreal ratio = on.devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(picture.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace movara
