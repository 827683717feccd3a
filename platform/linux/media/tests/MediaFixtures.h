#pragma once
#include <QString>

namespace movara::platform::testing {

// Media files made for a test with the ffmpeg command line; false when ffmpeg failed.
// A moving test picture of frames at rate frames per second, as an AVI file.
bool MakeAnimation(const QString& path, int frames, int rate);
// A tone of the given length; the format follows the file's extension (".mp3", ".wav").
bool MakeTone(const QString& path, int seconds);

}  // namespace movara::platform::testing
