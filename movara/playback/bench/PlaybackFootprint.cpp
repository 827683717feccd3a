// What playing an exercise costs: CPU and memory of an offscreen window playing one
// animation, against the same window idle, and CPU during a stand/sit notice.
//
//   playback_footprint [--seconds 30] [--wait-seconds 10] [exercise.dat]
//
// Without an exercise file it takes the first STRTCHnn.dat of the program folder.
// Targets: playing under 5% of one core and under 30 MB above idle; the wait under 1%.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "common/ContentFiles.h"
#include "common/STR_LANG.h"
#include "movara/playback/STR_ANI.h"
#include "movara/playback/StretchFile.h"
#include "movara/playback/tests/TestStretchWindow.h"
#include "platform/AnimationDevice.h"
#include "platform/Clock.h"
#include "platform/SystemPaths.h"
#include "platform/fake/FakeSoundDevice.h"

namespace movara::playback {
namespace {

// One reading: process CPU seconds, wall seconds since the timer started, and memory in MB. report
// subtracts two of them.
struct Sample {
    double cpuSeconds;
    double wallSeconds;
    double pssMb;
};

// Proportional set size from /proc (resident size where the kernel has no rollup).
double pssMb() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (rollup.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : rollup.readAll().split('\n'))
            if (line.startsWith("Pss:"))
                return line.mid(4).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

Sample sample(const QElapsedTimer& wall) {
    // std::clock counts CPU time of the whole process, so all its threads are included.
    return {static_cast<double>(std::clock()) / CLOCKS_PER_SEC, wall.elapsed() / 1000.0, pssMb()};
}

// A local event loop keeps the window, timers and playback running while the benchmark waits. The
// time is cut to whole milliseconds.
void runEvents(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void report(const char* what, const Sample& from, const Sample& to) {
    const double wall = to.wallSeconds - from.wallSeconds;
    // CPU share is CPU seconds over wall seconds: 0.6 s of CPU in 30 s gives 2.00 %.
    std::printf("%-28s %6.1f s  CPU %6.2f %% of one core  PSS %7.1f MB (%+.1f MB)\n", what, wall,
                100.0 * (to.cpuSeconds - from.cpuSeconds) / wall, to.pssMb, to.pssMb - from.pssMb);
}

QString firstExercise() {
    const FolderInAnyCase folder(platform::ProgramDirectory());
    // Numbers are tried in order, so STRTCH01.dat wins when present.
    for (int n = 1; n <= kHighestStretchNumber; ++n)
        if (const QString path = folder.filePath(StretchFileName(n)); !path.isEmpty())
            return path;
    return {};
}

int run(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption playSeconds(QStringLiteral("seconds"), QStringLiteral("how long to play"),
                                         QStringLiteral("S"), QStringLiteral("30"));
    const QCommandLineOption waitFor(QStringLiteral("wait-seconds"), QStringLiteral("how long the notice waits"),
                                     QStringLiteral("S"), QStringLiteral("10"));
    parser.addOptions({playSeconds, waitFor});
    parser.addPositionalArgument(QStringLiteral("exercise"), QStringLiteral("an exercise file"),
                                 QStringLiteral("[exercise.dat]"));
    // Exit code 2 is used for bad options and for a missing exercise file.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "playback_footprint: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    const double seconds = parser.value(playSeconds).toDouble();
    const double waitSeconds = parser.value(waitFor).toDouble();
    QString exercise = parser.positionalArguments().value(0);
    if (exercise.isEmpty())
        exercise = firstExercise();
    if (exercise.isEmpty() || !QFile::exists(exercise)) {
        std::fprintf(stderr, "playback_footprint: no exercise file (give one, or build the content)\n");
        return 2;
    }
    std::printf("exercise %s\n", qPrintable(exercise));

    // A one-exercise catalogue: stretch number 1 at index 1, the only position of the order.
    // Standing true against the player's initial sitting posture makes each showing a posture
    // change.
    StretchEntry entry;
    entry.FileName = exercise;
    entry.PlaySeconds = 30;
    entry.StretchNumber = 1;
    entry.Standing = true;
    StretchCatalogue catalogue;
    catalogue.append(entry);
    Settings settings;
    settings.Sequence[0] = 1;
    settings.SequenceCount = 1;
    LangTable lang;
    const auto clock = platform::CreateSystemClock();
    platform::FakeSoundDevice silent;
    sound::SoundPlayer sound(silent, *clock, settings, [] {});
    const auto animation = platform::CreateAnimationDevice();
    TestStretchWindow window;
    window.resize(480, 400);
    window.show();
    // The save callback does nothing, so setting changes stay in memory.
    StretchPlayer player({window, catalogue, settings, [] {}, lang, sound, *animation, *clock});

    QElapsedTimer wall;
    wall.start();
    runEvents(1);  // the window settles
    const Sample idleStart = sample(wall);
    runEvents(seconds);
    const Sample idleEnd = sample(wall);
    report("idle window", idleStart, idleEnd);

    int index = 0;
    settings.StandingSeconds = 0;  // no notice before the first showing
    const Sample openStart = sample(wall);
    // With StandingSeconds 0, ShowPostureChange refuses, and ShowStretch presents the animation at
    // once.
    const QString file = player.NextStretch(+1, index);
    player.ShowStretch(index, file);
    runEvents(1);
    const Sample playStart = sample(wall);
    runEvents(seconds);
    const Sample playEnd = sample(wall);
    std::printf("frame on screen at the end: %d\n", player.AnimationFrame());
    // The first second is reported apart from steady playing because it includes opening the
    // media.
    report("first second (loads media)", openStart, playStart);
    report("playing", playStart, playEnd);
    std::printf("%-28s %+.1f MB\n", "playing, memory above idle", playEnd.pssMb - idleEnd.pssMb);

    // The same standing exercise again, after a break spent sitting: the stand-up notice.
    player.ResetPlayer();
    // ResetPlayer sets currentStretch_ to 0, so the same index counts as new. ResetPosture
    // restores sitting, so this standing exercise needs the stand-up notice.
    player.ResetPosture();
    // Clamped to the range ShowPostureChange accepts: --wait-seconds 90 waits 60, and 0 waits 1.
    settings.StandingSeconds = static_cast<int16_t>(std::clamp(waitSeconds, 1.0, 60.0));
    const QString again = player.NextStretch(+1, index);
    const Sample waitStart = sample(wall);
    player.ShowStretch(index, again);
    // The session timer's ticks, which read the notice's deadline.
    QEventLoop notice;
    QTimer sessionStep;
    // Every 100 ms tick steps the notice. The loop quits on the tick where the notice ends or
    // finds none, so waitEnd lies within one tick of the deadline.
    QObject::connect(&sessionStep, &QTimer::timeout, &notice, [&] {
        if (!player.StepPostureWait() || !player.PostureWait())
            notice.quit();
    });
    sessionStep.start(100);
    notice.exec();
    const Sample waitEnd = sample(wall);
    report("stand/sit wait", waitStart, waitEnd);
    // The figures are only printed; 0 is returned whatever they are.
    return 0;
}

}  // namespace
}  // namespace movara::playback

int main(int argc, char** argv) {
    // Offscreen unless the caller picked a platform, so it runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A value already in the environment wins over the compile-time definition.
    if (qEnvironmentVariableIsEmpty("MOVARA_MEDIA_MODULE"))
        qputenv("MOVARA_MEDIA_MODULE", MOVARA_BUILT_MEDIA_MODULE);
    QApplication app(argc, argv);
    return movara::playback::run(app.arguments());
}
