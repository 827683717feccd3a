/*
 * Implements the info command: it reads the exercise head of one file, measures the animation
 * after it and prints the fields and video properties to standard output. It then writes every
 * problem that would keep the reminder from playing the exercise to standard error. The stretch
 * number comes only from the file name, so a file not named STRTCHnn.dat shows "none" and is
 * reported. The exit code is failure whenever any problem is found, even though all fields were
 * printed.
 */
#include "tools/stretchtool/StretchToolCommands.h"

#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchFile.h"
#include "platform/MediaInfo.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace movara::stretchtool {

namespace {

// Both points are printed as soon as either is above zero, so points 2 and 0 print "2, 0".
QString pausePointsText(const playback::StretchEntry& entry) {
    if (entry.PausePoint1 <= 0 && entry.PausePoint2 <= 0)
        return QStringLiteral("none");
    return QStringLiteral("%1, %2").arg(entry.PausePoint1).arg(entry.PausePoint2);
}

// Problems that keep the reminder from playing the exercise as its author meant.
QStringList problemsOf(const playback::StretchEntry& entry, int64_t animationBytes,
                       const std::optional<platform::VideoInfo>& video) {
    // Problems are collected rather than returned at the first one, so a single run reports all of
    // them.
    QStringList problems;
    if (entry.StretchNumber == 0)
        problems << QStringLiteral("the file name is not STRTCHnn.dat, so the reminder does not load it");
    if (entry.PlaySeconds <= 0)
        problems << QStringLiteral("the play time is missing or outside 1 … %1 seconds").arg(playback::kMaxPlaySeconds);
    // The video check is made only when there are animation bytes, so a file without animation
    // yields one problem, not two.
    if (animationBytes <= 0)
        problems << QStringLiteral("the file holds no animation");
    else if (!video)
        problems << QStringLiteral("the animation cannot be read as a video");
    // Pause points are frame indexes, so with 6 frames point 5 passes and point 6 is reported.
    // With no readable video the check is skipped.
    for (const int point : {entry.PausePoint1, entry.PausePoint2})
        if (video && point > 0 && point >= video->frameCount)
            problems << QStringLiteral("pause point %1 lies beyond the animation's %2 frames")
                            .arg(point)
                            .arg(video->frameCount);
    return problems;
}

}  // namespace

int Info(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("exercise file"));
    if (!parser.parse(arguments))
        return misuse(parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return misuse(QStringLiteral("info needs exactly one exercise file"));
    const QString path = parser.positionalArguments().at(0);
    if (!QFileInfo(path).isFile())
        return complain(QStringLiteral("%1: no such file").arg(path));
    const int stretchNumber = playback::StretchNumberOfFileName(QFileInfo(path).fileName());
    const std::optional<playback::StretchEntry> entry = playback::ReadStretchEntry(path, stretchNumber);
    // ReadStretchEntry gives nothing for a file shorter than the head or one it cannot read. Past
    // this point entry can be dereferenced.
    if (!entry)
        return complain(QStringLiteral("%1: not an exercise file (shorter than its %2-byte head, or unreadable)")
                            .arg(path)
                            .arg(playback::kStretchHeadSize));

    // Zero means the file holds only a head. In that case no video is read and problemsOf reports
    // the missing animation.
    const int64_t animationBytes = QFileInfo(path).size() - playback::kStretchHeadSize;
    std::optional<platform::VideoInfo> video;
    if (animationBytes > 0) {
        // The animation is copied to the file whose path ExtractAnimation returns, so that the
        // media reader can open it as a video. That copy is removed once it has been read.
        const QString animation = playback::ExtractAnimation(path);
        video = platform::ReadVideoInfo(animation);
        QFile::remove(animation);
    }

    QTextStream out(stdout);
    out << "File:          " << path << '\n'
        << "Number:        " << (stretchNumber > 0 ? QString::number(stretchNumber) : QStringLiteral("none")) << '\n'
        << "Name:          " << entry->DisplayName << '\n'
        << "Description:   " << entry->Description << '\n'
        << "Play seconds:  " << entry->PlaySeconds << '\n'
        << "Pause points:  " << pausePointsText(*entry) << '\n'
        << "Pause seconds: " << entry->PauseSeconds << '\n'
        << "Standing:      " << (entry->Standing ? "yes" : "no") << '\n'
        << "Animation:     " << animationBytes << " bytes\n";
    if (video)
        out << "Frames:        " << video->frameCount << '\n'
            << "Frame rate:    " << video->frameRate << " per second\n"
            << "Frame size:    " << video->width << " x " << video->height << '\n';
    // Flushing before the complaints go to standard error keeps the printed fields ahead of the
    // problems when both streams reach one terminal.
    out.flush();

    const QStringList problems = problemsOf(*entry, animationBytes, video);
    for (const QString& problem : problems)
        complain(QStringLiteral("%1: %2").arg(path, problem));
    return problems.isEmpty() ? kSucceeded : kFailed;
}

}  // namespace movara::stretchtool
