#include "common/ui/CenterForm.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace movara {

const QScreen* ScreenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

void CenterForm(QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return;
    // A window centred before it first shows still has its first size; its layout gives the
    // size it will show with (on a scaled screen the difference can push it off the edge).
    if (QLayout* layout = window.layout())
        layout->activate();
    const QRect area = screen->geometry();
    const QSize frame = window.frameGeometry().size();
    // Integer halves drop the fraction, as the window's own coordinates are whole pixels.
    const int left = std::max(0, (area.width() - frame.width()) / 2);
    const int top = std::max(0, (area.height() - frame.height()) / 2);
    window.move(area.x() + left, area.y() + top);
}

}  // namespace movara
