#pragma once
// The media module (libmovara_media.so) holds everything that links FFmpeg and Qt
// Multimedia. The program loads it on first use, so that those libraries and their
// backends cost nothing while the reminder waits in the tray.
#include "platform/AnimationDevice.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace movara::platform {

// The module's sound player.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual bool hasOutput() = 0;
    virtual void play(const QString& file, bool loop) = 0;
    virtual void stop() = 0;
    virtual void setVolume(double level) = 0;
    virtual int32_t mediaLengthMs(const QString& file) = 0;
};

// The module's entry points, found by these names.
using CreateAnimationDeviceEntry = AnimationDevice* (*)();
using CreateSoundOutputEntry = SoundOutput* (*)();
inline constexpr char kCreateAnimationDeviceName[] = "movara_create_animation_device";
inline constexpr char kCreateSoundOutputName[] = "movara_create_sound_output";

// Loads the module once per run (MOVARA_MEDIA_MODULE names it for portable copies and
// tests; otherwise it is looked for beside the program and in ../lib/movara). The entries
// are null when it cannot be loaded: the devices then stay silent and empty.
struct MediaModule {
    CreateAnimationDeviceEntry createAnimationDevice = nullptr;
    CreateSoundOutputEntry createSoundOutput = nullptr;
};
const MediaModule& LoadMediaModule();

}  // namespace movara::platform
