/*
 * Reads a media file's playing time through FFmpeg and returns it in whole milliseconds. It
 * prefers the duration the container declares and falls back to the longest stream's duration. The
 * result is clamped into int32_t, and a file that does not open gives 0.
 */
#include "platform/linux/media/FfmpegMediaLength.h"

#include "platform/linux/FfmpegHandles.h"

#include <algorithm>
#include <limits>

namespace movara::platform {

namespace {

int64_t longestStreamMs(const AVFormatContext& input) {
    int64_t longest = 0;
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVStream* stream = input.streams[i];
        // Streams without a known positive duration are skipped. The others are rescaled from
        // their own time base to 1/1000 s, so 90000 ticks at 1/90000 becomes 1000 ms.
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            longest = std::max(longest, av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000}));
    }
    return longest;
}

}  // namespace

int32_t ReadMediaLengthMs(const QString& file) {
    const ffmpeg::Input input = ffmpeg::OpenLocalFile(file);
    if (!input)
        return 0;
    // The container duration is in AV_TIME_BASE units (microseconds), so 180000000 becomes 180000
    // ms.
    const int64_t ms = input->duration != AV_NOPTS_VALUE && input->duration > 0
                           ? av_rescale(input->duration, 1000, AV_TIME_BASE)
                           : longestStreamMs(*input);
    // Clamping keeps a negative or huge value within 0 to INT32_MAX, which is about 24.8 days in
    // milliseconds.
    return static_cast<int32_t>(std::clamp<int64_t>(ms, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace movara::platform
