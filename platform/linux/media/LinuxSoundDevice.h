#pragma once
#include "platform/SoundDevice.h"
#include "platform/linux/media/MediaModule.h"

#include <memory>

namespace movara::platform {

// Sound through the media module, loaded when a sound is first asked for. Stopping or
// changing the volume before then has nothing to act on and loads nothing.
class LinuxSoundDevice final : public SoundDevice {
public:
    bool hasOutput() override;
    void play(const QString& file, bool loop) override;
    void playInformationSound() override;
    void stop() override;
    void setVolume(double level) override;
    void beep() override;
    int32_t mediaLengthMs(const QString& file) override;

private:
    SoundOutput* output();

    std::unique_ptr<SoundOutput> output_;
};

}  // namespace movara::platform
