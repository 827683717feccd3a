/*
 * Tests stretchtool end to end by running the executable in MOVARA_PROGRAM_FOLDER on a six-frame
 * AVI fixture taken from MOVARA_STRETCHTOOL_FIXTURES. One test packs an exercise, then checks that
 * info, the catalogue loader and extract all read back what was packed. The others give bad
 * arguments or files and expect a message with a non-zero exit code and no output file. The last
 * checks the media reader on the fixture directly.
 */
#include "movara/playback/StretchCatalogue.h"
#include "platform/MediaInfo.h"

#include "testing/RunProgram.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

movara::testing::ProgramRun stretchtool(const QStringList& arguments) {
    return movara::testing::RunProgram(qEnvironmentVariable("MOVARA_PROGRAM_FOLDER") + "/stretchtool", arguments);
}

QString fixture(const QString& name) {
    return qEnvironmentVariable("MOVARA_STRETCHTOOL_FIXTURES") + "/" + name;
}

// A file that cannot be opened gives an empty array, so comparing a missing output with the
// fixture fails the expectation instead of stopping the test.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The arguments every pack needs. Tests append options and the animation path, and --number 7
// makes the output STRTCH07.dat inside folder.
QStringList packArguments(const QString& folder) {
    return {"pack",
            "--number",
            "7",
            "--name",
            "Wrist circles",
            "--description",
            "Circle both wrists slowly, 5 times each way.",
            "--seconds",
            "20",
            "--folder",
            folder};
}

}  // namespace

TEST(Stretchtool, PackInfoAndExtractAgree) {
    movara::testing::TempFolder folder;
    const QString avi = fixture("six-frames.avi");
    // Points 2 and 5 lie within frames 0 to 5 of the six-frame fixture, so pack must accept them.
    const movara::testing::ProgramRun pack = stretchtool(packArguments(folder.programDir()) << "--pause-points"
                                                                                            << "2,5"
                                                                                            << "--pause-seconds"
                                                                                            << "4"
                                                                                            << "--standing" << avi);
    ASSERT_EQ(pack.exitCode, 0) << pack.err.toStdString();

    // The number is written with two digits, so 7 becomes 07.
    const QString exercise = folder.programDir() + "/STRTCH07.dat";
    const movara::testing::ProgramRun info = stretchtool({"info", exercise});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    // Each line is searched for anywhere in the output, so the order of the lines is not checked.
    for (const char* line : {"Number:        7\n", "Name:          Wrist circles\n",
                             "Description:   Circle both wrists slowly, 5 times each way.\n", "Play seconds:  20\n",
                             "Pause points:  2, 5\n", "Pause seconds: 4\n", "Standing:      yes\n",
                             "Frames:        6\n", "Frame rate:    12 per second\n"})
        EXPECT_TRUE(info.out.contains(line)) << line << "\nin:\n" << info.out.toStdString();

    // The program folder is loaded as the reminder would load it. Exactly the one packed file must
    // be found, with the hold and standing settings that pack stored.
    const movara::playback::StretchCatalogue catalogue = movara::playback::LoadStretchList(folder.programDir());
    ASSERT_EQ(catalogue.NumStretchesOnDisk(), 1);
    EXPECT_EQ(catalogue.entry(1).PausePoint2, 5);
    EXPECT_TRUE(catalogue.entry(1).Standing);

    const QString out = folder.path() + "/out.avi";
    EXPECT_EQ(stretchtool({"extract", exercise, "-o", out}).exitCode, 0);
    // Extract must give back the fixture byte for byte.
    EXPECT_EQ(contents(out), contents(avi));
}

TEST(Stretchtool, BadInputIsRefusedWithAMessage) {
    movara::testing::TempFolder folder;
    const QString avi = fixture("six-frames.avi");
    const QString notVideo = folder.write("notes.avi", "just some text");
    // A five-byte file named like an exercise, shorter than the head that info and extract
    // require.
    const QString shortFile = folder.write("program/STRTCH02.dat", "short");
    struct Case {
        const char* name;
        QStringList arguments;
        const char* message;
    };
    const QString target = folder.programDir();
    // Most pack cases are built by replacing one value in the standard arguments. Pause point 6 is
    // past the last frame of the six-frame fixture, and 601 pause seconds must be over the limit.
    const Case cases[] = {
        {"no command", {}, "usage"},
        {"unknown command", {"shrink"}, "unknown command"},
        {"number out of range", QStringList(packArguments(target)).replaceInStrings("7", "100") << avi, "--number"},
        {"no play time", QStringList(packArguments(target)).replaceInStrings("20", "0") << avi, "--seconds"},
        {"bar in description", QStringList(packArguments(target)).replaceInStrings("slowly,", "slowly |") << avi, "|"},
        {"name too long", QStringList(packArguments(target)).replaceInStrings("Wrist circles", QString(65, 'x')) << avi,
         "at most 64"},
        {"hold beyond the animation",
         packArguments(target) << "--pause-points"
                               << "6"
                               << "--pause-seconds"
                               << "4" << avi,
         "beyond"},
        {"hold without its length",
         packArguments(target) << "--pause-points"
                               << "3" << avi,
         "go together"},
        {"pause too long",
         packArguments(target) << "--pause-points"
                               << "3"
                               << "--pause-seconds"
                               << "601" << avi,
         "--pause-seconds"},
        {"not a video", packArguments(target) << notVideo, "not a video"},
        {"missing animation", packArguments(target) << folder.path() + "/none.avi", "not a video"},
        {"info on a short file", {"info", shortFile}, "not an exercise file"},
        {"info on a missing file", {"info", folder.path() + "/none.dat"}, "no such file"},
        {"extract without target", {"extract", shortFile}, "-o"},
        {"extract from a short file", {"extract", shortFile, "-o", folder.path() + "/x.avi"}, "no animation"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to every failure reported inside the loop.
        SCOPED_TRACE(c.name);
        const movara::testing::ProgramRun run = stretchtool(c.arguments);
        // Only a non-zero code is required, because misuse exits with 2 and bad input with 1.
        EXPECT_GT(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    // A refused pack or extract must leave no output file behind.
    EXPECT_FALSE(QFile::exists(target + "/STRTCH07.dat"));
    EXPECT_FALSE(QFile::exists(folder.path() + "/x.avi"));
}

// A packed file renamed away from STRTCHnn.dat can still be read, but info must print no number
// and exit with 1, reporting the file name.
TEST(Stretchtool, InfoFailsForAnExerciseTheReminderCannotPlay) {
    movara::testing::TempFolder folder;
    ASSERT_EQ(stretchtool(packArguments(folder.programDir()) << fixture("six-frames.avi")).exitCode, 0);
    const QString renamed = folder.programDir() + "/wrist.dat";
    ASSERT_TRUE(QFile::rename(folder.programDir() + "/STRTCH07.dat", renamed));
    const movara::testing::ProgramRun info = stretchtool({"info", renamed});
    EXPECT_EQ(info.exitCode, 1);
    EXPECT_TRUE(info.out.contains("Number:        none"));
    EXPECT_TRUE(info.err.contains("not STRTCHnn.dat"));
}

// Checks the media reader on its own: the fixture reports 6 frames at 12 per second and 32 pixels
// wide, and all 6 frames decode. A fake RIFF file and a missing file both give no result.
TEST(MediaInfo, ReadsAndDecodesTheFixture) {
    const std::optional<movara::platform::VideoInfo> video = movara::platform::ReadVideoInfo(fixture("six-frames.avi"));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->frameCount, 6);
    EXPECT_DOUBLE_EQ(video->frameRate, 12.0);
    EXPECT_EQ(video->width, 32);
    EXPECT_EQ(movara::platform::CountDecodedFrames(fixture("six-frames.avi")), 6);

    movara::testing::TempFolder folder;
    EXPECT_FALSE(movara::platform::ReadVideoInfo(folder.write("x.avi", "RIFF garbage")));
    EXPECT_FALSE(movara::platform::CountDecodedFrames(folder.path() + "/missing.avi"));
}
