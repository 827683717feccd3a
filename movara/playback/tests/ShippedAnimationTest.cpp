// The player with the real animation device on the first shipped exercise: what a
// session sees. Playback runs in real time, so the test lets events run until it sees
// what it expects.
#include "common/STR_LANG.h"
#include "movara/playback/STR_ANI.h"
#include "movara/playback/tests/TestStretchWindow.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeSoundDevice.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <QTest>

namespace movara::playback {
namespace {

bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 10000);
}

TEST(ShippedAnimationTest, PlaysHoldsAndStartsOverAfterAReopen) {
    const QString programFolder = qEnvironmentVariable("MOVARA_PROGRAM_FOLDER");
    testing::TempFolder folder;
    const StretchCatalogue catalogue = LoadStretchList(programFolder);
    ASSERT_GT(catalogue.NumStretchesOnDisk(), 0) << "no shipped exercises in " << programFolder.toStdString();
    Settings settings;
    settings.Sequence[0] = static_cast<int16_t>(catalogue.entry(1).StretchNumber);
    settings.SequenceCount = 1;
    settings.StandingSeconds = 0;
    LangTable lang;
    platform::FakeClock clock;
    platform::FakeSoundDevice silent;
    sound::SoundPlayer sound(silent, clock, settings, [] {});
    const auto device = platform::CreateAnimationDevice();
    TestStretchWindow window;
    StretchPlayer player({window, catalogue, settings, [] {}, lang, sound, *device, clock});
    const auto show = [&] {
        int index = 0;
        player.ResetPlayer();
        const QString file = player.NextStretch(+1, index);
        player.ShowStretch(index, file);
    };

    show();
    EXPECT_EQ(player.AnimationFrame(), 0);
    ASSERT_TRUE(waitFor([&] { return player.AnimationFrame() >= 3; })) << "the animation does not play";

    // Held: it stands still while another copy of the animation plays on.
    player.HoldAnimation();
    const int32_t held = player.AnimationFrame();
    const auto reference = platform::CreateAnimationDevice();
    QWidget otherPicture;
    ASSERT_TRUE(reference->open(player.ExtractedFile(), &otherPicture));
    reference->play();
    ASSERT_TRUE(waitFor([&] { return reference->frame() >= 3; }));
    EXPECT_EQ(player.AnimationFrame(), held);
    player.ReleaseAnimation();
    ASSERT_TRUE(waitFor([&] { return player.AnimationFrame() > held; }));

    reference->close();
    show();
    EXPECT_EQ(player.AnimationFrame(), 0);
}

}  // namespace
}  // namespace movara::playback
