#pragma once
#include "platform/ScreenCapabilities.h"

namespace movara::platform {

// A screen the test describes; nothing at all to stand for a desktop that cannot be asked.
class FakeScreenCapabilities final : public ScreenCapabilities {
public:
    explicit FakeScreenCapabilities(std::optional<ScreenCaps> caps = ScreenCaps{1920, 1080, 24, 1}) : caps_(caps) {}
    std::optional<ScreenCaps> primaryScreen() const override {
        return caps_;
    }
    void set(std::optional<ScreenCaps> caps) {
        caps_ = caps;
    }

private:
    std::optional<ScreenCaps> caps_;
};

}  // namespace movara::platform
