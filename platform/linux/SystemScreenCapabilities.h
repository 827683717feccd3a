#pragma once
#include "platform/ScreenCapabilities.h"

namespace movara::platform {

// The primary screen as the window system reports it (needs a QGuiApplication).
class SystemScreenCapabilities final : public ScreenCapabilities {
public:
    std::optional<ScreenCaps> primaryScreen() const override;
};

}  // namespace movara::platform
