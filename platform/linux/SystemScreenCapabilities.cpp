#include "platform/linux/SystemScreenCapabilities.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace movara::platform {

std::optional<ScreenCaps> SystemScreenCapabilities::primaryScreen() const {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    // Device pixels, as the screen really has them, not the scaled logical size.
    const QSize logical = screen->geometry().size();
    const double ratio = screen->devicePixelRatio();
    // The window system gives one packed colour plane of depth() bits.
    return ScreenCaps{static_cast<int>(std::lround(logical.width() * ratio)),
                      static_cast<int>(std::lround(logical.height() * ratio)), screen->depth(), 1};
}

std::unique_ptr<ScreenCapabilities> CreateScreenCapabilities() {
    return std::make_unique<SystemScreenCapabilities>();
}

}  // namespace movara::platform
