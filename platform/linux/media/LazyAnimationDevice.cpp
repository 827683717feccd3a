/*
 * Postpones loading the media module and creating its animation device until the first open. Every
 * other command is forwarded only once that device exists and otherwise does nothing, and frame
 * then reports 0. CreateAnimationDevice hands out this lazy wrapper.
 */
#include "platform/linux/media/LazyAnimationDevice.h"

#include "platform/linux/media/MediaModule.h"

namespace movara::platform {

bool LazyAnimationDevice::open(const QString& file, QWidget* target) {
    // When the module lacks the entry, open fails and device_ stays null. The next open checks
    // again against the module that LoadMediaModule has already cached.
    if (!device_) {
        const MediaModule& module = LoadMediaModule();
        if (!module.createAnimationDevice)
            return false;
        device_.reset(module.createAnimationDevice());
    }
    return device_->open(file, target);
}

void LazyAnimationDevice::play() {
    if (device_)
        device_->play();
}

void LazyAnimationDevice::pause() {
    if (device_)
        device_->pause();
}

void LazyAnimationDevice::stop() {
    if (device_)
        device_->stop();
}

void LazyAnimationDevice::close() {
    if (device_)
        device_->close();
}

int32_t LazyAnimationDevice::frame() const {
    return device_ ? device_->frame() : 0;
}

std::unique_ptr<AnimationDevice> CreateAnimationDevice() {
    return std::make_unique<LazyAnimationDevice>();
}

}  // namespace movara::platform
