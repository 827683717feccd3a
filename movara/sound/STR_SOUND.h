#pragma once
// The one sound player of the reminder: warning and chime sounds, the background list
// with its fade-out, spoken instructions, bird songs and previews. One sound plays at a
// time, and nothing sounds when the machine has no audio output.
#include "movara/settings/Settings.h"
#include "platform/Clock.h"
#include "platform/SoundDevice.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace movara::sound {

class SoundPlayer {
public:
    using SaveSettings = std::function<void()>;
    // Blocks the calling thread for about this many milliseconds.
    using Sleep = std::function<void(int milliseconds)>;

    SoundPlayer(platform::SoundDevice& device, const platform::Clock& clock, Settings& settings,
                SaveSettings saveSettings, Sleep sleep = {});

    // Plays a file (trimmed here) once or over and over. A missing ".mp3", ".wav" or ".wma"
    // leaves the running sound alone; an empty name stops a running sound; "Asterisk" is
    // the desktop's information sound.
    void PlaySoundFile(const QString& name, bool loop);
    void StopSound();
    // Moves CurrentSound on to the next playable entry of SoundFiles (saved) and plays it.
    void StartBackgroundSound();
    // Plays entry CurrentSound of SoundFiles, when its file exists.
    void PlayCurrentSound();
    // Lowers the running sound's own volume to nothing over 1.5 seconds (1.65 for a
    // compressed file), then stops it.
    // Blocks meanwhile; window events do not run.
    void FadeOutSound();
    // The length of a media file in milliseconds; 0 when it cannot be read.
    int32_t MediaLengthMs(const QString& name);

    // Whether there is an audio output, and the system beep that callers sound without one.
    bool WaveOutputPresent();
    void SystemBeep();

    bool SoundPlaying() const {
        return soundPlaying_;
    }
    // The file that the media player has open, in double quotation marks; empty when none.
    const QString& MediaName() const {
        return mediaName_;
    }
    // The folder the sound selection dialog shows; only kept here.
    QString SoundFolder;

private:
    int nextSoundIndex() const;
    bool entryPlayable(int index) const;
    void waitSeconds(double seconds);

    platform::SoundDevice& device_;
    const platform::Clock& clock_;
    Settings& settings_;
    SaveSettings saveSettings_;
    Sleep sleep_;
    bool deviceUsed_ = false;  // PlaySoundFile has found an output device
    bool soundPlaying_ = false;
    QString mediaName_;
};

}  // namespace movara::sound
