#pragma once
// What a video file holds, as the media library reads it: enough for content authors'
// tools and checks to compare an exercise animation with its hold points.
#include <QString>
#include <cstdint>
#include <optional>

namespace movara::platform {

struct VideoInfo {
    int64_t frameCount = 0;  // frames the container declares (0 when it declares none)
    double frameRate = 0;    // frames per second
    int width = 0;
    int height = 0;
};

// The first video stream's properties; none when the file cannot be opened or holds no video.
std::optional<VideoInfo> ReadVideoInfo(const QString& path);

// Decodes the first video stream to its end and counts the frames; none on any decoding error.
std::optional<int64_t> CountDecodedFrames(const QString& path);

}  // namespace movara::platform
