#pragma once
// Owning handles for FFmpeg's objects, each freed by its own library call.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace movara::platform::ffmpeg {

struct InputCloser {
    void operator()(AVFormatContext* context) const {
        avformat_close_input(&context);
    }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const {
        avcodec_free_context(&context);
    }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const {
        av_packet_free(&packet);
    }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const {
        av_frame_free(&frame);
    }
};
struct ScalerFreer {
    void operator()(SwsContext* scaler) const {
        sws_freeContext(scaler);
    }
};

using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Scaler = std::unique_ptr<SwsContext, ScalerFreer>;

// Opens a local file and reads its stream information; null when either fails. The name
// goes through the "file:" protocol, so a name that looks like a URL or a protocol
// ("concat:", "http:") is still only a file.
inline Input OpenLocalFile(const QString& path) {
    const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(path);
    AVFormatContext* raw = nullptr;
    // A crafted file (a playlist inside an exercise) must not make the demuxer open
    // anything but local files.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = avformat_open_input(&raw, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return nullptr;
    Input input(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0)
        return nullptr;
    return input;
}

}  // namespace movara::platform::ffmpeg
