/*
 * Drives a StretchPlayer wired to a test window, a fake animation device, a fake sound device and
 * a fake clock, then checks what they recorded. step() plays the session's part: NextStretch picks
 * a catalogue index and advances Settings.CurrentSeq, and ShowStretch only runs when a file came
 * back. The stand/sit notice is driven by advancing the fake clock and calling StepPostureWait as
 * a timer tick would. Temp-folder listings check that each extracted animation file is removed
 * once it is no longer shown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "common/STR_LANG.h"
#include "movara/playback/STR_ANI.h"
#include "movara/playback/StretchFile.h"
#include "movara/playback/tests/TestStretchWindow.h"
#include "platform/fake/FakeAnimationDevice.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeSoundDevice.h"
#include "testing/TempFolder.h"

namespace movara::playback {
namespace {

// The window records each notice with three blank lines before its text.
const QString kNotice = QStringLiteral("\r\n\r\n\r\n");

class StretchPlayerTest : public ::testing::Test {
protected:
    // A standing time of 5 seconds makes a change between standing and sitting exercises show a
    // five-second notice.
    void SetUp() override {
        animation_ = folder_.write("source.avi", "RIFF animation");
        lang_.addLine("pleasestand", "", "Please stand up");
        lang_.addLine("pleasesit", "", "Please sit down");
        lang_.addLine("toselectstretches", "", "Select stretches");
        settings_.StandingSeconds = 5;
        settings_.Sound = 1;
    }

    // Writes STRTCHnn.dat into the program folder and catalogues it; returns its index.
    int addStretch(int number, bool standing = false) {
        // A real file is written because NextStretch skips exercises whose file is missing and
        // ShowStretch extracts the animation from it; the entry itself is filled in directly, so
        // its description differs from the one in the head.
        const QString path = folder_.programDir() + "/" + StretchFileName(number);
        const QString name = QStringLiteral("Stretch %1").arg(number);
        EXPECT_TRUE(WriteStretchFile(path, StretchHead{name.toStdString(), "About it", 30}, animation_));
        StretchEntry entry;
        entry.FileName = path;
        entry.DisplayName = name;
        entry.Description = QStringLiteral("How to do stretch %1").arg(number);
        entry.PlaySeconds = 30;
        entry.StretchNumber = static_cast<uint16_t>(number);
        entry.Standing = standing;
        catalogue_.append(entry);
        // The new entry is the last one, so the count is its 1-based index.
        return catalogue_.NumStretchesOnDisk();
    }
    // CurrentSeq counts positions from 1: position p holds Sequence[p-1], and 0 means no position
    // yet.
    void setOrder(std::initializer_list<int> numbers, int currentSeq = 0) {
        settings_.SequenceCount = 0;
        for (const int number : numbers)
            settings_.Sequence[static_cast<size_t>(settings_.SequenceCount++)] = static_cast<int16_t>(number);
        settings_.CurrentSeq = static_cast<int16_t>(currentSeq);
    }
    // Steps once and shows what it gives; returns the catalogue index shown (0: none).
    int step(int direction) {
        int index = -1;
        const QString file = player_.NextStretch(direction, index);
        if (!file.isEmpty())
            player_.ShowStretch(index, file);
        // A step that finds nothing returns 0, whatever NextStretch left in index.
        return file.isEmpty() ? 0 : index;
    }
    QStringList tempFiles() const {
        return QDir(folder_.tempDir()).entryList(QDir::Files);
    }

    testing::TempFolder folder_;
    QString animation_;
    TestStretchWindow window_;
    platform::FakeAnimationDevice device_;
    platform::FakeSoundDevice soundDevice_;
    platform::FakeClock clock_;
    Settings settings_;
    int saves_ = 0;
    LangTable lang_;
    StretchCatalogue catalogue_;
    // The callback advances the fake clock by the milliseconds it is given, so sound waits take no
    // real time.
    sound::SoundPlayer sound_{soundDevice_, clock_, settings_, [] {},
                              [this](int ms) {
                                  clock_.advanceMs(ms);
                              }};
    // The player is declared after every service it refers to, so all of them exist when it is
    // built; holding it in a unique_ptr lets a test destroy it and check what it leaves behind.
    std::unique_ptr<StretchPlayer> playerStorage_ = std::make_unique<StretchPlayer>(
        StretchPlayer::Services{window_, catalogue_, settings_, [this] { ++saves_; }, lang_, sound_, device_, clock_});
    StretchPlayer& player_ = *playerStorage_;
};

// Order {7, 1, 3}: from position 3 a forward step wraps to position 1, number 7, the third entry;
// from position 1 a backward step wraps to position 3, number 3.
TEST_F(StretchPlayerTest, StepsThroughTheOrderAndWrapsBothWays) {
    const int first = addStretch(1), second = addStretch(3), third = addStretch(7);
    setOrder({7, 1, 3});
    const struct {
        int currentSeq;
        int direction;
        int expectedIndex;
        int expectedSeq;
    } cases[] = {
        {3, +1, third, 1},   // last position wraps to the first
        {1, -1, second, 3},  // first wraps to the last
        {1, +1, first, 2},
        {2, -1, third, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.currentSeq << " step " << c.direction);
        player_.ResetPlayer();
        settings_.CurrentSeq = static_cast<int16_t>(c.currentSeq);
        EXPECT_EQ(step(c.direction), c.expectedIndex);
        EXPECT_EQ(settings_.CurrentSeq, c.expectedSeq);
    }
    // Each of the four successful steps calls the save callback once.
    EXPECT_EQ(saves_, 4);
}

// From any start in order {2, 3, 1}, number 2 is standing and unwanted and 3 has lost its file, so
// every forward step lands on 1 at position 3.
TEST_F(StretchPlayerTest, SkipsMissingFilesAndStandingExercisesWhenTheyAreNotWanted) {
    const int sitting = addStretch(1);
    addStretch(2, true);
    const int missing = addStretch(3);
    QFile::remove(catalogue_.entry(missing).FileName);
    settings_.ShowStanding = false;

    for (const int16_t from : {int16_t(0), int16_t(1), int16_t(2), int16_t(3)}) {
        SCOPED_TRACE(from);
        player_.ResetPlayer();
        setOrder({2, 3, 1}, from);
        EXPECT_EQ(step(+1), sitting);
        EXPECT_EQ(settings_.CurrentSeq, 3);
    }
    player_.ResetPlayer();
    setOrder({2}, 1);
    // With only an unwanted exercise in the order, or none, a step in either direction finds
    // nothing instead of looping.
    EXPECT_EQ(step(+1), 0);
    EXPECT_EQ(step(-1), 0);
    setOrder({}, 0);
    EXPECT_EQ(step(+1), 0);
}

TEST_F(StretchPlayerTest, ADamagedCurrentPositionStillEndsAfterOneRound) {
    addStretch(1);
    settings_.ShowStanding = false;
    // Positions 0, 200 and -5 lie outside the two-entry order, yet a step still makes one round
    // and stops.
    for (const int16_t stale : {int16_t(0), int16_t(200), int16_t(-5)}) {
        SCOPED_TRACE(stale);
        setOrder({4, 5}, stale);  // no such exercises
        EXPECT_EQ(step(+1), 0);
        setOrder({4, 1}, stale);
        player_.ResetPlayer();
        EXPECT_EQ(step(+1), 1);
    }
}

// A single forward step shows the exercise: title and info set, picture visible, the device
// closed, opened on the extracted file and played, and the voice file played.
TEST_F(StretchPlayerTest, ShowsTheExerciseWithItsAnimationTitleAndVoice) {
    const int index = addStretch(4);
    // The voice file is matched to the exercise file's name in any letter case.
    const QString voice = folder_.write("program/strtch04.WAV", "voice");  // found in any letter case
    settings_.VoiceInstruction = true;
    setOrder({4});

    ASSERT_EQ(step(+1), index);
    EXPECT_EQ(window_.lblTitle->text(), "Stretch 4");
    EXPECT_EQ(window_.lblInfo->text(), "How to do stretch 4");
    EXPECT_FALSE(window_.picAni()->isHidden());
    EXPECT_EQ(device_.commands, QStringList({"close", "open " + player_.ExtractedFile(), "play"}));
    EXPECT_EQ(window_.holdsCleared, 2) << "when the previous stretch closes and when this one plays";
    EXPECT_EQ(soundDevice_.calls, QStringList({"play " + voice}));
    EXPECT_EQ(player_.CurrentStretch(), index);
    EXPECT_DOUBLE_EQ(player_.StretchStart(), clock_.secondsSinceMidnight());
}

// A song loops before each step so that whether the step stops it is visible in the sound calls.
TEST_F(StretchPlayerTest, TheSpokenInstructionFollowsTheVoiceAndSoundSettings) {
    addStretch(4);
    const QString song = folder_.write("song.mp3", "song");
    setOrder({4});
    const struct {
        const char* what;
        bool voiceInstruction;
        int16_t sound;
        QStringList expected;
    } cases[] = {
        {"no voice file: the running sound stops", true, 1, {"stop"}},
        {"voice off: the running sound plays on", false, 1, {}},
        {"sound during stretches: the background plays on", true, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings_.VoiceInstruction = c.voiceInstruction;
        settings_.Sound = c.sound;
        sound_.PlaySoundFile(song, true);
        soundDevice_.calls.clear();
        player_.ResetPlayer();
        step(+1);
        EXPECT_EQ(soundDevice_.calls, c.expected);
    }
}

// When the device cannot open the animation the title is still set, and hold, release, stop and
// resume all leave the frame at 0.
TEST_F(StretchPlayerTest, AnAnimationThatCannotBeOpenedLeavesTheRestRunning) {
    const int index = addStretch(2);
    setOrder({2});
    device_.opens = false;

    ASSERT_EQ(step(+1), index);
    EXPECT_EQ(window_.lblTitle->text(), "Stretch 2");
    EXPECT_EQ(player_.AnimationFrame(), 0);
    player_.HoldAnimation();
    player_.ReleaseAnimation();
    player_.StopAnimation();
    player_.ResumeAnimation();
    EXPECT_EQ(player_.AnimationFrame(), 0);
}

TEST_F(StretchPlayerTest, StopAndResumeReopenTheAnimationFromItsStart) {
    addStretch(2);
    setOrder({2});
    step(+1);
    const QString file = player_.ExtractedFile();
    device_.currentFrame = 17;
    EXPECT_EQ(player_.AnimationFrame(), 17);
    device_.commands.clear();
    window_.holdsCleared = 0;

    // Hold and release become pause and play; stop becomes stop and close and hides the picture;
    // resume reopens the same extracted file and plays from frame 0.
    player_.HoldAnimation();
    player_.ReleaseAnimation();
    EXPECT_EQ(window_.holdsCleared, 0) << "the session step keeps its own hold";
    player_.StopAnimation();
    EXPECT_TRUE(window_.picAni()->isHidden());
    EXPECT_EQ(window_.holdsCleared, 1);
    player_.ResumeAnimation();
    EXPECT_EQ(window_.holdsCleared, 2);
    EXPECT_EQ(device_.commands, QStringList({"pause", "play", "stop", "close", "open " + file, "play"}));
    EXPECT_EQ(player_.AnimationFrame(), 0);
    EXPECT_FALSE(window_.picAni()->isHidden());
}

// The stand/sit notice is a state with a deadline; the session step's ticks read it.
TEST_F(StretchPlayerTest, ASittingExerciseAfterAStandingOneAsksToSitForTheSetTime) {
    // The first step to a standing exercise shows "Please stand up"; after 5 seconds the tick ends
    // it, so the later sitting one shows "Please sit down".
    const int standing = addStretch(1, true), sitting = addStretch(2);
    setOrder({1, 2});
    ASSERT_EQ(step(+1), standing);
    clock_.advanceSeconds(5);
    EXPECT_TRUE(player_.StepPostureWait());
    player_.ResetPlayer();
    device_.commands.clear();

    ASSERT_EQ(step(+1), sitting);
    EXPECT_EQ(window_.notices, QStringList({kNotice + "Please stand up", kNotice + "Please sit down"}));
    EXPECT_FALSE(window_.lblStanding->isHidden());
    // During the notice the picture is hidden and only the previous animation is closed; going
    // back is disabled while going on stays possible.
    EXPECT_TRUE(window_.picAni()->isHidden());
    EXPECT_FALSE(window_.cmdPrev->isEnabled());
    EXPECT_TRUE(window_.cmdNext->isEnabled());
    clock_.advanceSeconds(4.9);
    EXPECT_TRUE(player_.StepPostureWait());
    EXPECT_TRUE(player_.PostureWait()) << "still waiting at 4.9 of 5 seconds";
    EXPECT_EQ(device_.commands, QStringList{"close"});

    // At 5.1 seconds the tick that ends the notice opens and plays the animation, and the
    // following tick returns false because nothing is waiting.
    clock_.advanceSeconds(0.2);
    EXPECT_TRUE(player_.StepPostureWait()) << "the tick that ends the notice does nothing else";
    EXPECT_FALSE(player_.PostureWait());
    EXPECT_FALSE(player_.StepPostureWait());
    EXPECT_EQ(device_.commands, QStringList({"close", "open " + player_.ExtractedFile(), "play"}));
    EXPECT_EQ(window_.lblTitle->text(), "Stretch 2");
    EXPECT_TRUE(window_.lblStanding->isHidden());
    EXPECT_FALSE(window_.picAni()->isHidden());
    EXPECT_TRUE(window_.cmdPrev->isEnabled());
    EXPECT_FALSE(player_.CurrentPosture());
    EXPECT_DOUBLE_EQ(player_.StretchStart(), clock_.secondsSinceMidnight()) << "the notice's time is not play time";
}

// While a standing exercise is announced, ticks and repeated ShowStretch calls open nothing, and
// one step in either direction only ends the notice and shows the announced exercise.
TEST_F(StretchPlayerTest, TicksAndStepsDuringTheNoticeStartNoSecondExerciseOrNotice) {
    const int standing = addStretch(1, true);
    addStretch(2, true);
    setOrder({1, 2});
    for (const int direction : {+1, -1}) {
        SCOPED_TRACE(direction);
        player_.ResetPlayer();
        // Clearing the posture makes the first standing exercise announce itself again in each
        // round.
        player_.ResetPosture();
        window_.notices.clear();
        device_.commands.clear();
        settings_.CurrentSeq = 0;
        int index = 0;
        const QString file = player_.NextStretch(+1, index);
        ASSERT_EQ(index, standing);
        player_.ShowStretch(index, file);
        for (int tick = 0; tick < 40; ++tick) {
            clock_.advanceMs(100);
            EXPECT_TRUE(player_.StepPostureWait());
            player_.ShowStretch(index, file);  // asked for again while it is announced
        }
        EXPECT_TRUE(device_.commands.filter("open").isEmpty());
        EXPECT_TRUE(QFile::exists(file)) << "the announced animation is kept";

        int indexOfPress = -7;
        EXPECT_TRUE(player_.NextStretch(direction, indexOfPress).isEmpty()) << "the step only ends the notice";
        EXPECT_EQ(indexOfPress, -7);
        EXPECT_FALSE(player_.PostureWait());
        EXPECT_EQ(settings_.CurrentSeq, 1);
        EXPECT_EQ(player_.CurrentStretch(), standing);
        EXPECT_TRUE(player_.CurrentPosture());
        EXPECT_EQ(device_.commands, QStringList({"close", "open " + file, "play"}));

        // Exercise 2 is also standing, so after the notice nothing further is announced or opened,
        // and only one extracted file remains.
        clock_.advanceSeconds(10);
        EXPECT_FALSE(player_.StepPostureWait());
        EXPECT_EQ(window_.notices.size(), 1);
        EXPECT_EQ(device_.commands.filter("open").size(), 1);
        EXPECT_EQ(tempFiles().size(), 1);
    }
}

// Whether the session ends or the player is reset, the pending exercise is dropped: the notice is
// hidden, nothing is opened and its extracted file is deleted.
TEST_F(StretchPlayerTest, TheEndOfTheSessionOrAResetDropsTheNoticesExercise) {
    addStretch(1, true);
    setOrder({1});
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"session ended",
         [&] {
             window_.inSession = false;
             EXPECT_TRUE(player_.StepPostureWait());
         }},
        {"player reset",
         [&] {
             player_.ResetPlayer();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window_.inSession = true;
        player_.ResetPlayer();
        device_.commands.clear();
        step(+1);
        ASSERT_TRUE(player_.PostureWait());
        c.end();
        EXPECT_FALSE(player_.PostureWait());
        EXPECT_TRUE(window_.lblStanding->isHidden());
        EXPECT_TRUE(device_.commands.filter("open").isEmpty());
        EXPECT_TRUE(tempFiles().isEmpty()) << "the unshown animation is not left behind";
    }
}

// The notice starts at 23:59:58; after 3 seconds the time of day has wrapped and the clock is then
// set back to 08:00, yet only 3 + 1.9 = 4.9 seconds of wait count, and the notice ends at 5.0.
TEST_F(StretchPlayerTest, MidnightAndAClockSetByHandNeitherEndNorLengthenTheNotice) {
    addStretch(1, true);
    setOrder({1});
    clock_.set(QDateTime(QDate(2026, 12, 14), QTime(23, 59, 58)));
    step(+1);

    clock_.advanceSeconds(3);  // 00:00:01
    EXPECT_TRUE(player_.StepPostureWait());
    EXPECT_TRUE(player_.PostureWait());
    clock_.set(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    clock_.advanceSeconds(1.9);
    EXPECT_TRUE(player_.StepPostureWait());
    EXPECT_TRUE(player_.PostureWait());
    clock_.advanceSeconds(0.1);
    EXPECT_TRUE(player_.StepPostureWait());
    EXPECT_FALSE(player_.PostureWait());
    EXPECT_EQ(device_.commands.filter("open").size(), 1);
}

// Values of 0, 61 and -1 show no notice, but the player still takes on the standing posture.
TEST_F(StretchPlayerTest, StandingSecondsOutsideOneToSixtySwitchTheNoticeOff) {
    addStretch(1, true);
    setOrder({1});
    for (const int16_t seconds : {int16_t(0), int16_t(61), int16_t(-1)}) {
        SCOPED_TRACE(seconds);
        settings_.StandingSeconds = seconds;
        player_.ResetPlayer();
        player_.ResetPosture();
        step(+1);
        EXPECT_TRUE(window_.lblStanding->isHidden());
        EXPECT_TRUE(player_.CurrentPosture());
    }
}

// Each shown exercise is extracted to a new file and the previous one is deleted, so one file
// stays at most.
TEST_F(StretchPlayerTest, EachExerciseGetsAFreshTemporaryFileAndOnlyTheNewestStays) {
    addStretch(1);
    addStretch(2);
    setOrder({1, 2});

    step(+1);
    const QString firstFile = player_.ExtractedFile();
    player_.ResetPlayer();
    step(+1);
    const QString secondFile = player_.ExtractedFile();

    EXPECT_NE(firstFile, secondFile);
    EXPECT_EQ(tempFiles(), QStringList({QFileInfo(secondFile).fileName()}));

    // An exercise that is not shown (already on screen) leaves no file either.
    settings_.CurrentSeq = 1;
    step(+1);
    EXPECT_EQ(tempFiles(), QStringList({QFileInfo(secondFile).fileName()}));

    // Destroying the player deletes the last extracted file.
    playerStorage_.reset();
    EXPECT_TRUE(tempFiles().isEmpty());
}

// The choice prompt goes through the notice label, with the animation hidden.
TEST_F(StretchPlayerTest, ShowNoStretchesAsksForAChoice) {
    player_.ShowNoStretches();
    EXPECT_EQ(window_.lblStanding->text(), kNotice + "Select stretches");
    EXPECT_FALSE(window_.lblStanding->isHidden());
    EXPECT_TRUE(window_.picAni()->isHidden());
}

}  // namespace
}  // namespace movara::playback
