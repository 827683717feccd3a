#include "common/ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "common/ui/CenterForm.h"
#include "common/ui/Twips.h"

namespace movara {

namespace {

qint64 AreaOf(const QRect& rect) {
    return rect.isEmpty() ? 0 : static_cast<qint64>(rect.width()) * rect.height();
}

// The start that keeps [start, start + length) within [low, high), the low end first.
int Within(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

}  // namespace

void PlaceInLowerRightCorner(QWidget& window, int marginTwips) {
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return;
    // The usable area, so that a panel along the bottom edge does not cover the window.
    const QRect area = screen->availableGeometry();
    // Never smaller than the window itself: a frame not yet reported must not push it off the edge.
    const QSize frame = window.frameGeometry().size().expandedTo(window.size());
    const int margin = TwipsToPixels(marginTwips, window);
    const int left = std::max(area.left(), area.left() + area.width() - frame.width() - margin);
    const int top = std::max(area.top(), area.top() + area.height() - frame.height() - margin);
    window.move(left, top);
}

std::optional<QPoint> PositionOnScreens(const QRect& frame, const QList<QRect>& usableAreas) {
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect& area : usableAreas) {
        const qint64 overlap = AreaOf(area.intersected(frame));
        if (overlap > bestOverlap) {
            best = &area;
            bestOverlap = overlap;
        }
    }
    if (!best)
        return std::nullopt;
    return QPoint(Within(frame.left(), frame.width(), best->left(), best->left() + best->width()),
                  Within(frame.top(), frame.height(), best->top(), best->top() + best->height()));
}

QList<QRect> UsableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

}  // namespace movara
