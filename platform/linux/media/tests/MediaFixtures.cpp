/*
 * Makes test media by running the ffmpeg command line: a lavfi test pattern encoded as MJPEG, or a
 * mono 22050 Hz sine tone whose format follows the path's extension. Each run prints only errors
 * and overwrites the output file. It succeeds only on a normal exit with code 0 within 60 seconds.
 */
#include "platform/linux/media/tests/MediaFixtures.h"

#include <QProcess>

namespace movara::platform::testing {

namespace {

bool runFfmpeg(const QStringList& arguments) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + arguments);
    // waitForFinished is false when ffmpeg could not start or ran past the limit.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

}  // namespace

bool MakeAnimation(const QString& path, int frames, int rate) {
    return runFfmpeg({"-f", "lavfi", "-i", QStringLiteral("testsrc=size=64x48:rate=%1").arg(rate), "-frames:v",
                      QString::number(frames), "-c:v", "mjpeg", path});
}

bool MakeTone(const QString& path, int seconds) {
    return runFfmpeg({"-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), "-ac", "1",
                      "-ar", "22050", path});
}

}  // namespace movara::platform::testing
