#pragma once
#include <QString>
#include <cstdint>
#include <memory>

namespace movara::platform {

// The desktop's sound output: one sound at a time, files of any format the media
// library can play. Everything stays silent when there is no audio output device.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // At least one audio output device exists.
    virtual bool hasOutput() = 0;
    // Ends the running sound and plays file, over and over when loop is set, at full volume.
    // A file that cannot be played is silent.
    virtual void play(const QString& file, bool loop) = 0;
    // The desktop's information sound (the "Asterisk" of other systems), or the beep.
    virtual void playInformationSound() = 0;
    virtual void stop() = 0;
    // The player's own volume for the running sound, 0 … 1; the system mixer is never touched.
    virtual void setVolume(double level) = 0;
    // The system beep, which needs no audio output device.
    virtual void beep() = 0;
    // The length of a media file in milliseconds, read without opening an output device;
    // 0 when it cannot be read.
    virtual int32_t mediaLengthMs(const QString& file) = 0;
};

// The platform's device. It loads the media libraries only when first asked to sound.
std::unique_ptr<SoundDevice> CreateSoundDevice();

}  // namespace movara::platform
