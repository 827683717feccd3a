#pragma once
#include "platform/AnimationDevice.h"

#include <memory>

namespace movara::platform {

// Stands in for the media module's decoder until the first animation opens.
class LazyAnimationDevice final : public AnimationDevice {
public:
    bool open(const QString& file, QWidget* target) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    int32_t frame() const override;

private:
    std::unique_ptr<AnimationDevice> device_;
};

}  // namespace movara::platform
