// The real sound device. Whether this machine has an audio output decides only whether
// anything is heard; nothing here may fail, hang or need one.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/SoundDevice.h"
#include "platform/linux/media/tests/MediaFixtures.h"
#include "testing/TempFolder.h"

namespace movara::platform {
namespace {

TEST(SoundDeviceTest, ReadsMediaLengthsWithoutPlaying) {
    movara::testing::TempFolder folder;
    const QString mp3 = folder.path() + "/three minutes.mp3";
    const QString wav = folder.path() + "/two seconds.wav";
    ASSERT_TRUE(testing::MakeTone(mp3, 180));
    ASSERT_TRUE(testing::MakeTone(wav, 2));
    const QString notMedia = folder.write("notes.mp3", "not a sound at all");

    const auto device = CreateSoundDevice();
    EXPECT_NEAR(device->mediaLengthMs(mp3), 180000, 1800);
    EXPECT_NEAR(device->mediaLengthMs(wav), 2000, 20);
    EXPECT_EQ(device->mediaLengthMs(notMedia), 0);
    EXPECT_EQ(device->mediaLengthMs(folder.path() + "/missing.mp3"), 0);
    EXPECT_EQ(device->mediaLengthMs("concat:" + wav), 0);
}

TEST(SoundDeviceTest, PlaysStopsAndFadesWithOrWithoutAnOutputDevice) {
    movara::testing::TempFolder folder;
    const QString wav = folder.path() + "/tone.wav";
    ASSERT_TRUE(testing::MakeTone(wav, 1));

    const auto device = CreateSoundDevice();
    device->stop();  // before any sound: nothing to stop
    // What the device reports is what the desktop has, read here without the device.
    const bool machineHasOutput = !QMediaDevices::audioOutputs().isEmpty();
    EXPECT_EQ(device->hasOutput(), machineHasOutput);
    device->play(wav, true);
    device->setVolume(0.5);
    device->play(folder.path() + "/missing.wav", false);
    device->stop();
    device->stop();
}

}  // namespace
}  // namespace movara::platform
