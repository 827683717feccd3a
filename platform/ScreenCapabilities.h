#pragma once
#include <memory>
#include <optional>

namespace movara::platform {

struct ScreenCaps {
    int width = 0;   // pixels
    int height = 0;  // pixels
    int bitsPerPixel = 0;
    int planes = 0;  // colour planes; colours = 2 ^ (bitsPerPixel × planes)

    bool operator==(const ScreenCaps&) const = default;
};

// What the desktop's screen can show.
class ScreenCapabilities {
public:
    virtual ~ScreenCapabilities() = default;
    // The primary screen's size and colour depth; nothing when no screen can be asked.
    virtual std::optional<ScreenCaps> primaryScreen() const = 0;
};

// The desktop's screen (needs a QGuiApplication).
std::unique_ptr<ScreenCapabilities> CreateScreenCapabilities();

}  // namespace movara::platform
