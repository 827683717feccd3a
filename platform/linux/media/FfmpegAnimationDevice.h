#pragma once
#include "platform/AnimationDevice.h"
#include "platform/linux/FfmpegHandles.h"

#include <QPointer>
#include <QTimer>

namespace movara::platform {

class AnimationView;

// Decodes the animation's first video stream on the user-interface thread, one frame per
// tick of a timer at the file's frame rate, and shows it in a child window of the target.
class FfmpegAnimationDevice final : public AnimationDevice {
public:
    FfmpegAnimationDevice();
    ~FfmpegAnimationDevice() override;

    bool open(const QString& file, QWidget* target) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    int32_t frame() const override;

private:
    bool openDecoder();
    bool decodeNextFrame();
    bool rewindAndShowFirstFrame();
    void showDecodedFrame();
    void advance();

    QString file_;
    ffmpeg::Input input_;
    ffmpeg::Codec codec_;
    ffmpeg::Packet packet_;
    ffmpeg::Frame decoded_;
    ffmpeg::Scaler scaler_;
    int stream_ = -1;
    AVRational frameDuration_{1, 1};  // in seconds
    int64_t startTime_ = 0;           // in the stream's time base
    bool draining_ = false;

    bool pending_ = false;       // decoded_ holds a frame not yet on screen
    int64_t pendingIndex_ = -1;  // its frame number
    int32_t position_ = 0;       // the frame number on screen
    QTimer timer_;
    QPointer<AnimationView> view_;
};

}  // namespace movara::platform
