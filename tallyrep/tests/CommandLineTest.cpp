// Runs the real program in its command-line mode.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/ProgramVersion.h"
#include "common/UtilityLibrary.h"
#include "tallyrep/tests/TrackerFixture.h"
#include "testing/RunProgram.h"
#include "testing/TempFolder.h"

using namespace movara;
using namespace movara::tallyrep;
using movara::tallyrep::testing::Answer;
using movara::tallyrep::testing::TrackerBytes;
using movara::testing::ProgramRun;
using movara::testing::RunProgram;

namespace {

// Gives day numbers of March 2026, narrowed to int16_t for the fixture's records.
int16_t mar(int day) {
    return static_cast<int16_t>(DayNumberOf(QDate(2026, 3, day)));
}

// The program under test lives in the folder named by MOVARA_PROGRAM_FOLDER.
QString program() {
    return qEnvironmentVariable("MOVARA_PROGRAM_FOLDER") + "/tallyrep";
}

// A program folder with the shipped language file, when the build made it, and a tracker.
struct Fixture {
    movara::testing::TempFolder folder;
    QString tracker;

    Fixture() {
        QDir().mkpath(folder.programDir());
        QFile::copy(qEnvironmentVariable("MOVARA_PROGRAM_FOLDER") + "/TRACK.LNG", folder.programDir() + "/TRACK.LNG");
        // Writes six records: one each on March 3, 5 and 6, two on March 4 (one with a user name
        // holding a comma), and one on day 0, which no range keeps.
        tracker = folder.write(
            "t.STT", TrackerBytes({Answer(mar(3), 100, 1), Answer(mar(4), 200, 6, "Smith, Ann"), Answer(mar(4), 300, 3),
                                   Answer(mar(5), 400, 7), Answer(mar(6), 500, 4), Answer(0, 600, 1)}));
    }
};

}  // namespace

TEST(CommandLine, CountsTheRangeOneLabelALine) {
    Fixture f;
    // Only --to is given, so March 3 to 5 are kept and codes 1, 6, 3 and 7 each count once. Code 4
    // of March 6 and the day-0 record drop out, leaving In Five at 0.
    const ProgramRun run = RunProgram(program(), {"--counts", "--to", "2026-03-05", f.tracker});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, "Vuzuzev Now: 1\nVuzuzev In One: 1\nVuzuzev In Five: 0\nCancel this Vuzuzev: 1\nTimed Out: 1\n");
}

TEST(CommandLine, ReadsTheReminderTrackerByDefaultAndMentionsACutTail) {
    Fixture f;
    QDir().mkpath(f.folder.dataDir());
    // Two whole records are followed by three stray bytes: both records count, and the tail is
    // reported on stderr as 3 bytes.
    f.folder.write("data/VUZUZEV.STT", TrackerBytes({Answer(mar(3), 100, 1), Answer(mar(3), 100, 1)}) + "xyz");
    const ProgramRun run = RunProgram(program(), {"--counts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.out.startsWith("Vuzuzev Now: 2\n")) << run.out.constData();
    EXPECT_TRUE(run.err.contains("3 bytes")) << run.err.constData();
}

TEST(CommandLine, RefusesWhatItCannotDoWithAClearMessage) {
    Fixture f;
    struct Case {
        const char* what;
        QStringList arguments;
        int exitCode;
    };
    // Exit code 1 marks tracker or target failures and exit code 2 marks command-line errors.
    // "2026-02-30" matches the form but names no real day.
    const Case cases[] = {
        {"missing tracker", {"--counts", f.folder.path() + "/missing.STT"}, 1},
        {"tracker is a folder", {"--counts", f.folder.path()}, 1},
        {"target cannot be written", {"--export", f.folder.path() + "/no/such/out.csv", f.tracker}, 1},
        {"target is the tracker", {"--export", f.tracker, f.tracker}, 1},
        {"bad date", {"--counts", "--from", "03-04-2026", f.tracker}, 2},
        {"no such day", {"--counts", "--to", "2026-02-30", f.tracker}, 2},
        {"unknown option", {"--colour", f.tracker}, 2},
        {"neither mode", {"--from", "2026-03-04", f.tracker}, 2},
        {"both modes", {"--counts", "--export", f.folder.path() + "/o.csv", f.tracker}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = RunProgram(program(), c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("tallyrep: ")) << run.err.constData();
    }
    // After every refusal nothing was created, and the tracker still holds six records of 264
    // bytes each, so exporting onto it changed nothing.
    EXPECT_FALSE(QFile::exists(f.folder.path() + "/missing.STT"));
    EXPECT_FALSE(QFile::exists(f.folder.path() + "/o.csv"));
    QFile tracker(f.tracker);
    ASSERT_TRUE(tracker.open(QIODevice::ReadOnly));
    EXPECT_EQ(tracker.size(), 6 * 264);
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    // --help-all is handled like --help, and none of these options may write to stderr.
    for (const char* option : {"--help", "--help-all", "--version"}) {
        SCOPED_TRACE(option);
        const ProgramRun run = RunProgram(program(), {option});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
        EXPECT_TRUE(run.out.startsWith("tallyrep") || run.out.startsWith("Usage")) << run.out.constData();
    }
    const QByteArray help = RunProgram(program(), {"--help"}).out;
    for (const char* mode : {"--export <file>", "--counts", "--from <date>", "--to <date>", "--version"})
        EXPECT_TRUE(help.contains(mode)) << mode;
    // The version output is the application name, a space, the program version and a newline.
    EXPECT_EQ(RunProgram(program(), {"--version"}).out, QByteArray("tallyrep ") + kProgramVersion + "\n");
}

TEST(CommandLine, AnUnknownOptionIsNamedAsTypedWithAPointerToTheHelp) {
    Fixture f;
    for (const char* option : {"--colour", "-x", "--colour=red"}) {
        SCOPED_TRACE(option);
        const ProgramRun run = RunProgram(program(), {"--counts", option, f.tracker});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        // The value after '=' is not part of the name, so "--colour=red" is reported as
        // '--colour', followed by the help pointer on its own line.
        EXPECT_EQ(run.err, QByteArray("tallyrep: unknown option '") + QByteArray(option).split('=').first() +
                               "'\nTry 'tallyrep --help'.\n");
    }
}
