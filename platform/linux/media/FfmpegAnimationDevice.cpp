/*
 * Plays an animation by decoding the video stream FFmpeg ranks best, on the calling thread. Each
 * timer tick runs advance(), which takes the next decoded frame, converts it to RGB32 and hands it
 * to an AnimationView over the target. Frame numbers come from the time stamps measured in frame
 * durations, so a frame that arrives early waits while position_ keeps counting ticks. At the end
 * of the stream the file is rewound, or reopened when seeking fails, and the loop starts over.
 * play() starts the timer only after open() has succeeded.
 */
#include "platform/linux/media/FfmpegAnimationDevice.h"

#include "platform/linux/media/AnimationView.h"

#include <algorithm>

namespace movara::platform {

namespace {

// Frame rates outside this range are damaged headers; the animation then plays at the nearest.
constexpr AVRational kSlowestFrameDuration{1, 1};
constexpr AVRational kFastestFrameDuration{1, 60};
// A time stamp this far ahead of the frame on screen is damaged; the frame is shown next.
constexpr int64_t kLargestFrameGap = 600;

// Uses the average rate, else the base rate, then inverts and clamps it. 30 fps gives 1/30 s, 120
// fps gives 1/60, and half a frame per second gives 1/1. With no usable rate the result is 1/15.
AVRational frameDurationOf(const AVStream& stream) {
    AVRational rate =
        stream.avg_frame_rate.num > 0 && stream.avg_frame_rate.den > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        return AVRational{1, 15};
    const AVRational duration = av_inv_q(rate);
    if (av_cmp_q(duration, kSlowestFrameDuration) > 0)
        return kSlowestFrameDuration;
    if (av_cmp_q(duration, kFastestFrameDuration) < 0)
        return kFastestFrameDuration;
    return duration;
}

}  // namespace

FfmpegAnimationDevice::FfmpegAnimationDevice() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { advance(); });
}

FfmpegAnimationDevice::~FfmpegAnimationDevice() {
    close();
}

bool FfmpegAnimationDevice::open(const QString& file, QWidget* target) {
    close();
    file_ = file;
    // The first frame must decode, so a file without pictures fails here and leaves nothing open.
    if (!target || !openDecoder() || !decodeNextFrame()) {
        close();
        return false;
    }
    view_ = new AnimationView(target);
    showDecodedFrame();
    position_ = 0;
    view_->show();
    // The tick length is in rounded milliseconds: 1/25 s gives 40 ms, and 1/60 s gives 17 ms.
    timer_.setInterval(static_cast<int>(av_rescale_q(1, frameDuration_, AVRational{1, 1000})));
    return true;
}

bool FfmpegAnimationDevice::openDecoder() {
    codec_.reset();
    input_ = ffmpeg::OpenLocalFile(file_);
    if (!input_)
        return false;
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(input_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder)
        return false;
    const AVStream& stream = *input_->streams[stream_];
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_ || avcodec_parameters_to_context(codec_.get(), stream.codecpar) < 0 ||
        avcodec_open2(codec_.get(), decoder, nullptr) < 0)
        return false;
    // The packet and frame buffers survive a reopen and are allocated only the first time.
    if (!packet_)
        packet_.reset(av_packet_alloc());
    if (!decoded_)
        decoded_.reset(av_frame_alloc());
    frameDuration_ = frameDurationOf(stream);
    startTime_ = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    draining_ = false;
    pending_ = false;
    return packet_ && decoded_;
}

bool FfmpegAnimationDevice::decodeNextFrame() {
    if (!codec_)
        return false;
    for (;;) {
        const int received = avcodec_receive_frame(codec_.get(), decoded_.get());
        if (received == 0) {
            const int64_t stamp = decoded_->best_effort_timestamp;
            const AVRational timeBase = input_->streams[stream_]->time_base;
            // The frame number is (stamp - start) counted in frame durations, rounded to nearest,
            // so stamp 80 in a 1/1000 base at 1/25 s gives 2. A frame without a stamp follows the
            // previous one.
            const int64_t index = stamp == AV_NOPTS_VALUE
                                      ? pendingIndex_ + 1
                                      : av_rescale_q_rnd(stamp - startTime_, timeBase, frameDuration_,
                                                         static_cast<AVRounding>(AV_ROUND_NEAR_INF));
            // An index more than 600 frames ahead of the screen is treated as damaged, and the
            // frame is shown on the next tick instead.
            pendingIndex_ = index > position_ + kLargestFrameGap ? position_ + 1 : index;
            pending_ = true;
            return true;
        }
        if (received != AVERROR(EAGAIN))
            return false;  // the end, or a decoder that cannot go on
        // At end of file, a null packet switches the decoder to draining so it yields its buffered
        // frames. A further end of file ends decoding.
        if (av_read_frame(input_.get(), packet_.get()) < 0) {
            if (draining_)
                return false;
            draining_ = true;
            avcodec_send_packet(codec_.get(), nullptr);
            continue;
        }
        // A damaged packet is skipped; the decoder carries on with the next one.
        if (packet_->stream_index == stream_)
            avcodec_send_packet(codec_.get(), packet_.get());
        av_packet_unref(packet_.get());
    }
}

void FfmpegAnimationDevice::showDecodedFrame() {
    // Cleared first, so a frame that cannot be converted still counts as consumed.
    pending_ = false;
    const AVFrame& frame = *decoded_;
    if (!view_ || frame.width <= 0 || frame.height <= 0)
        return;
    // The cached context is reused while size and format stay the same. Input and output sizes
    // match, so only the pixel format changes and point sampling suffices.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                       AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr));
    if (!scaler_)
        return;
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    uint8_t* const planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    view_->setFrame(std::move(image));
}

bool FfmpegAnimationDevice::rewindAndShowFirstFrame() {
    // A successful seek keeps the open decoder after flushing its buffered frames. A file that
    // cannot seek is opened anew instead.
    const bool sought = av_seek_frame(input_.get(), stream_, startTime_, AVSEEK_FLAG_BACKWARD) >= 0;
    if (sought) {
        avcodec_flush_buffers(codec_.get());
        draining_ = false;
        pending_ = false;
    } else if (!openDecoder()) {
        return false;
    }
    position_ = 0;
    // Set to -1 so that a first frame without a time stamp gets number 0.
    pendingIndex_ = -1;
    if (!decodeNextFrame())
        return false;
    showDecodedFrame();
    return true;
}

void FfmpegAnimationDevice::advance() {
    // When no frame waits and none decodes, the animation loops. If that fails too, the timer
    // stops and the last frame stays on screen.
    if (!pending_ && !decodeNextFrame()) {
        if (!rewindAndShowFirstFrame())
            timer_.stop();
        return;
    }
    const int32_t next = position_ + 1;
    // A frame numbered beyond the next tick stays pending. For example, pendingIndex_ 5 at
    // position 2 is shown on the third tick from now.
    if (pendingIndex_ <= next)
        showDecodedFrame();
    position_ = next;
}

void FfmpegAnimationDevice::play() {
    // A codec context exists only after a successful open.
    if (codec_)
        timer_.start();
}

void FfmpegAnimationDevice::pause() {
    timer_.stop();
}

// Like pause, this only halts the timer, keeping the position and the decoder.
void FfmpegAnimationDevice::stop() {
    timer_.stop();
}

void FfmpegAnimationDevice::close() {
    timer_.stop();
    // The view is a child of the target. QPointer turns this into a no-op if the target has
    // already destroyed it.
    delete view_;
    scaler_.reset();
    codec_.reset();
    input_.reset();
    stream_ = -1;
    pending_ = false;
    pendingIndex_ = -1;
    position_ = 0;
}

int32_t FfmpegAnimationDevice::frame() const {
    return position_;
}

}  // namespace movara::platform
