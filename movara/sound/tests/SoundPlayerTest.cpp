/*
 * Tests SoundPlayer against a fake sound device that records each command as a string, a fake
 * clock and a settings object. The player's wait callback advances the fake clock, so fade timings
 * are measured without sleeping, and its save callback counts settings saves. takeCalls returns
 * the recorded commands and empties them, so each check sees only the commands issued since the
 * previous one.
 */
#include <gtest/gtest.h>

#include "movara/sound/STR_SOUND.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeSoundDevice.h"
#include "testing/TempFolder.h"

namespace movara::sound {
namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    QString file(const QString& name) {
        return folder_.write(name, "sound");
    }
    QStringList takeCalls() {
        return std::exchange(device_.calls, {});
    }

    testing::TempFolder folder_;
    platform::FakeSoundDevice device_;
    platform::FakeClock clock_;
    Settings settings_;
    int saves_ = 0;
    // player_ is declared last so that the device, clock, settings and counter it refers to are
    // constructed before it.
    SoundPlayer player_{device_, clock_, settings_, [this] { ++saves_; },
                        [this](int ms) {
                            clock_.advanceMs(ms);
                        }};
};

TEST_F(SoundPlayerTest, CompressedFilesGoToTheMediaPlayerUnderTheirQuotedName) {
    const QString song = file("Music/song.MP3");

    // The surrounding spaces are trimmed; the device receives the bare path, while MediaName keeps
    // it in double quotes.
    player_.PlaySoundFile("  " + song + " ", false);
    EXPECT_EQ(takeCalls(), QStringList({"stop", "play " + song}));
    EXPECT_EQ(player_.MediaName(), '"' + song + '"');
    EXPECT_TRUE(player_.SoundPlaying());

    player_.StopSound();
    EXPECT_EQ(takeCalls(), QStringList({"stop"}));
    EXPECT_TRUE(player_.MediaName().isEmpty());
    EXPECT_FALSE(player_.SoundPlaying());
}

TEST_F(SoundPlayerTest, WaveFilesEndAMediaSoundFirstAndLoopWhenAsked) {
    const QString wave = file("chime.wav");
    player_.PlaySoundFile(wave, true);
    // With nothing playing, a looping wave goes straight to the device without a preceding stop.
    EXPECT_EQ(takeCalls(), QStringList({"loop " + wave}));

    const QString song = file("song.wma");
    player_.PlaySoundFile(song, false);
    player_.PlaySoundFile(wave, false);
    // The wave is preceded by a stop only because the song is still playing, and once the wave
    // takes over MediaName is empty.
    EXPECT_EQ(takeCalls(), QStringList({"stop", "play " + song, "stop", "play " + wave}));
    EXPECT_TRUE(player_.MediaName().isEmpty());
}

TEST_F(SoundPlayerTest, NamesThatPlayNothingLeaveTheRunningSoundAlone) {
    const QString song = file("song.mp3");
    player_.PlaySoundFile(song, false);
    takeCalls();

    // Each of the three checked extensions is tried with a missing file; none reaches the device,
    // and the song keeps playing.
    for (const QString& name :
         {folder_.path() + "/missing.wav", folder_.path() + "/missing.MP3", folder_.path() + "/missing.wma"}) {
        SCOPED_TRACE(name.toStdString());
        player_.PlaySoundFile(name, false);
        EXPECT_TRUE(takeCalls().isEmpty());
        EXPECT_EQ(player_.MediaName(), '"' + song + '"');
        EXPECT_TRUE(player_.SoundPlaying());
    }
}

TEST_F(SoundPlayerTest, AnEmptyNameStopsOnlyASoundThatIsPlaying) {
    // A blank name with nothing playing issues no command; once the wave plays, an empty name
    // issues exactly one stop.
    player_.PlaySoundFile("   ", false);
    EXPECT_TRUE(takeCalls().isEmpty());

    player_.PlaySoundFile(file("chime.wav"), false);
    takeCalls();
    player_.PlaySoundFile("", false);
    EXPECT_EQ(takeCalls(), QStringList({"stop"}));
    EXPECT_FALSE(player_.SoundPlaying());
}

TEST_F(SoundPlayerTest, OtherExtensionsAreNotCheckedAndLoopToo) {
    const QString ogg = folder_.path() + "/song.ogg";
    // The .ogg file does not exist, yet it is still sent to the device and named as media, because
    // only .wav, .mp3 and .wma files are checked for existence.
    player_.PlaySoundFile(ogg, true);
    EXPECT_EQ(takeCalls(), QStringList({"stop", "loop " + ogg}));
    EXPECT_EQ(player_.MediaName(), '"' + ogg + '"');
}

TEST_F(SoundPlayerTest, AsteriskIsTheDesktopsInformationSound) {
    player_.PlaySoundFile("Asterisk", false);
    EXPECT_EQ(takeCalls(), QStringList({"information"}));
    EXPECT_TRUE(player_.SoundPlaying());
    EXPECT_TRUE(player_.MediaName().isEmpty());
}

TEST_F(SoundPlayerTest, WithoutAnOutputDeviceEverythingIsSilent) {
    device_.outputPresent = false;
    settings_.SoundFiles[0].Name = file("one.wav");

    player_.PlaySoundFile(file("song.mp3"), false);
    player_.PlaySoundFile("Asterisk", false);
    player_.StartBackgroundSound();
    player_.FadeOutSound();

    player_.StopSound();

    // Even StopSound issues nothing while no output device is present.
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_FALSE(player_.SoundPlaying());
    EXPECT_FALSE(player_.WaveOutputPresent());
}

// The background list: one entry per session start, skipping missing files.
TEST_F(SoundPlayerTest, BackgroundSoundsAdvanceOverMissingFilesAndWrap) {
    const QString one = file("one.mp3"), three = file("three.wav");
    settings_.SoundFiles[0] = {one, true};
    settings_.SoundFiles[1] = {folder_.path() + "/two.mp3", true};
    settings_.SoundFiles[2] = {three, false};

    QStringList played;
    for (int session = 0; session < 3; ++session) {
        player_.StartBackgroundSound();
        played << QString::number(settings_.CurrentSound);
    }
    // Traced: session 1 plays entry 1, which is looped; session 2 skips the missing entry 2 and
    // plays entry 3 once; session 3 wraps back to entry 1. Each change of CurrentSound is saved,
    // which gives three saves.
    EXPECT_EQ(played, QStringList({"1", "3", "1"}));
    EXPECT_EQ(saves_, 3);
    EXPECT_EQ(takeCalls(), QStringList({"stop", "loop " + one, "stop", "play " + three, "stop", "loop " + one}));
}

TEST_F(SoundPlayerTest, ASingleSoundIsChosenOnceAndReplayedEverySession) {
    const QString only = file("only.mp3");
    settings_.SoundFiles[0] = {only, false};

    player_.StartBackgroundSound();
    EXPECT_EQ(settings_.CurrentSound, 1);
    EXPECT_EQ(saves_, 1);
    player_.StartBackgroundSound();
    // CurrentSound stays 1, so the second session does not save again.
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(takeCalls(), QStringList({"stop", "play " + only, "stop", "play " + only}));
}

TEST_F(SoundPlayerTest, ACurrentSoundPastTheEndOfTheListStartsOverAtTheFirst) {
    settings_.SoundFiles[0] = {file("one.mp3"), false};
    settings_.SoundFiles[1] = {file("two.mp3"), false};
    // Every value outside 1…2 for this two-entry list, whether above the list, negative or beyond
    // int16-sized counts, restarts at entry 1.
    for (const int16_t stale : {int16_t(7), int16_t(64), int16_t(-3), int16_t(300)}) {
        SCOPED_TRACE(stale);
        settings_.CurrentSound = stale;
        player_.StartBackgroundSound();
        EXPECT_EQ(settings_.CurrentSound, 1);
    }
}

TEST_F(SoundPlayerTest, AnEmptyOrUnplayableListPlaysNothing) {
    player_.StartBackgroundSound();
    EXPECT_TRUE(takeCalls().isEmpty());

    settings_.SoundFiles[0] = {folder_.path() + "/gone.mp3", true};
    player_.StartBackgroundSound();
    EXPECT_TRUE(takeCalls().isEmpty());
    // Neither an empty list nor one whose only file is missing causes a save.
    EXPECT_EQ(saves_, 0);
}

TEST_F(SoundPlayerTest, FadeOutLowersThePlayersVolumeStepByStepThenStops) {
    const struct {
        const char* file;
        QStringList levels;
        qint64 ms;
    } cases[] = {
        {"chime.wav", {"0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0"}, 1500},
        {"song.mp3", {"0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0", "0"}, 1650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        player_.PlaySoundFile(file(c.file), true);
        takeCalls();
        const QDateTime before = clock_.now();

        player_.FadeOutSound();

        QStringList expected;
        for (const QString& level : c.levels)
            expected << QStringLiteral("volume %1").arg(level.toDouble());
        expected << "stop";
        EXPECT_EQ(takeCalls(), expected);
        EXPECT_EQ(before.msecsTo(clock_.now()), c.ms);
        EXPECT_FALSE(player_.SoundPlaying());

        player_.FadeOutSound();  // nothing left to fade
        EXPECT_TRUE(takeCalls().isEmpty());
    }
}

TEST_F(SoundPlayerTest, AFadeOverMidnightTakesItsNormalTime) {
    // The clock starts 50 ms before midnight; 1650 ms later it reads 00:00:01.600 of the next day,
    // and msecsTo counts across the date change.
    clock_.set(QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59, 950)));
    player_.PlaySoundFile(file("song.mp3"), false);
    const QDateTime before = clock_.now();

    player_.FadeOutSound();

    EXPECT_EQ(before.msecsTo(clock_.now()), 1650);
    EXPECT_EQ(clock_.now().time(), QTime(0, 0, 1, 600));
}

}  // namespace
}  // namespace movara::sound
