/*
 * Reads a video file's recorded facts, and counts its frames by actually decoding them, both
 * through FFmpeg's owning handles. openVideo opens the file and picks the best video stream; both
 * public functions start from it. ReadVideoInfo reads only what the container records.
 * CountDecodedFrames decodes every packet of the chosen stream and then drains the decoder.
 */
#include "platform/MediaInfo.h"

#include "platform/linux/FfmpegHandles.h"

namespace movara::platform {

namespace {

struct OpenedVideo {
    ffmpeg::Input input;
    int stream = -1;
};

std::optional<OpenedVideo> openVideo(const QString& path) {
    OpenedVideo video{ffmpeg::OpenLocalFile(path), -1};
    if (!video.input)
        return std::nullopt;
    // A negative result means no usable video stream; returning nullopt destroys the handle, which
    // closes the input.
    video.stream = av_find_best_stream(video.input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video.stream < 0)
        return std::nullopt;
    return video;
}

// Sends one packet (or the end-of-stream marker when packet is null) and counts the frames it yields.
bool decodeInto(AVCodecContext* codec, const AVPacket* packet, AVFrame* frame, int64_t& count) {
    if (avcodec_send_packet(codec, packet) < 0)
        return false;
    for (;;) {
        const int result = avcodec_receive_frame(codec, frame);
        // EAGAIN means this packet's frames are used up and the decoder wants more input; EOF
        // comes from a drained decoder after the end marker. Both end this packet successfully.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return false;
        ++count;
    }
}

}  // namespace

std::optional<VideoInfo> ReadVideoInfo(const QString& path) {
    const std::optional<OpenedVideo> video = openVideo(path);
    if (!video)
        return std::nullopt;
    const AVStream* stream = video->input->streams[video->stream];
    // avg_frame_rate is used when its numerator is positive, otherwise r_frame_rate; 30000/1001
    // gives about 29.97, and a zero denominator gives 0.0. nb_frames is whatever the container
    // recorded, which can be 0.
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    return VideoInfo{stream->nb_frames, rate.den > 0 ? av_q2d(rate) : 0.0, stream->codecpar->width,
                     stream->codecpar->height};
}

std::optional<int64_t> CountDecodedFrames(const QString& path) {
    const std::optional<OpenedVideo> video = openVideo(path);
    if (!video)
        return std::nullopt;
    const AVCodecParameters* parameters = video->input->streams[video->stream]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder)
        return std::nullopt;
    ffmpeg::Codec codec(avcodec_alloc_context3(decoder));
    ffmpeg::Packet packet(av_packet_alloc());
    ffmpeg::Frame frame(av_frame_alloc());
    if (!codec || !packet || !frame || avcodec_parameters_to_context(codec.get(), parameters) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return std::nullopt;
    int64_t count = 0;
    // Packets of other streams are skipped but still unreferenced, so each read starts from an
    // empty packet; any decode error makes the whole count nullopt.
    while (av_read_frame(video->input.get(), packet.get()) >= 0) {
        const bool ours = packet->stream_index == video->stream;
        const bool decoded = !ours || decodeInto(codec.get(), packet.get(), frame.get(), count);
        av_packet_unref(packet.get());
        if (!decoded)
            return std::nullopt;
    }
    // A null packet sends the end-of-stream marker, so the decoder hands over any frames it still
    // holds before the count is returned.
    if (!decodeInto(codec.get(), nullptr, frame.get(), count))
        return std::nullopt;
    return count;
}

}  // namespace movara::platform
