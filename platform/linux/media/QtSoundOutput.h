#pragma once
#include "platform/linux/media/MediaModule.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace movara::platform {

// One media player for every sound; it and its output are created for the first sound.
class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    bool hasOutput() override;
    void play(const QString& file, bool loop) override;
    void stop() override;
    void setVolume(double level) override;
    int32_t mediaLengthMs(const QString& file) override;

private:
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
};

}  // namespace movara::platform
