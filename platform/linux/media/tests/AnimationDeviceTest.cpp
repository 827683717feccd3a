// The real animation device on animations made by ffmpeg. Playback runs at the file's
// frame rate, so these tests let events run until they see what they expect, never for
// a set time.
#include "platform/AnimationDevice.h"
#include "platform/linux/media/tests/MediaFixtures.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTest>
#include <QWidget>

namespace movara::platform {
namespace {

// Processes events for up to 10 s and returns false if the condition never holds, so the
// surrounding ASSERT fails instead of hanging.
bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 10000);
}

// Each test gets a fresh eight-frame animation in its own temporary folder, plus a 128x96 widget
// for the device to paint into.
class AnimationDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        animation_ = folder_.path() + "/moving.avi";
        // Eight frames at 25 fps last 320 ms, so playback wraps around quickly.
        ASSERT_TRUE(testing::MakeAnimation(animation_, 8, 25));
        picAni_.resize(128, 96);
    }

    movara::testing::TempFolder folder_;
    QString animation_;
    QWidget picAni_;
};

TEST_F(AnimationDeviceTest, PaintsFrameZeroIntoTheWidgetAndClosingEmptiesIt) {
    const auto device = CreateAnimationDevice();
    // The centre pixel (64,48 of 128x96) is sampled before opening as the empty reference, and
    // compared again after open and after close.
    const QColor empty = picAni_.grab().toImage().pixelColor(64, 48);

    ASSERT_TRUE(device->open(animation_, &picAni_));
    EXPECT_EQ(device->frame(), 0);
    EXPECT_NE(picAni_.grab().toImage().pixelColor(64, 48), empty);

    device->close();
    EXPECT_EQ(picAni_.grab().toImage().pixelColor(64, 48), empty);
    EXPECT_EQ(device->frame(), 0);
}

TEST_F(AnimationDeviceTest, PlaysForwardAndStartsOverAtTheEnd) {
    const auto device = CreateAnimationDevice();
    ASSERT_TRUE(device->open(animation_, &picAni_));
    device->play();

    // Records each new frame value as it appears. Ten values, such as 0…7 then 0 1, cover at least
    // one wrap past the last frame.
    std::vector<int32_t> seen{device->frame()};
    ASSERT_TRUE(waitFor([&] {
        if (device->frame() != seen.back())
            seen.push_back(device->frame());
        return seen.size() >= 10;
    }));
    // 0 1 2 … 7 0 1: frames climb by one and the eight-frame file starts over.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 8) << "after frame " << seen[i - 1];
}

TEST_F(AnimationDeviceTest, HoldsItsFrameWhilePausedAndPlaysOnFromThere) {
    const auto held = CreateAnimationDevice();
    // A second device on the same file measures elapsed time by its progress, so no fixed delay is
    // needed.
    const auto reference = CreateAnimationDevice();
    QWidget otherPicture;
    ASSERT_TRUE(held->open(animation_, &picAni_));
    ASSERT_TRUE(reference->open(animation_, &otherPicture));
    held->play();
    ASSERT_TRUE(waitFor([&] { return held->frame() == 2; }));
    held->pause();

    // While the reference animation moves on by several frames, the held one stands still.
    reference->play();
    // The reference moving to frame 4 gives the paused device time to drift, and it must still
    // stand on 2.
    ASSERT_TRUE(waitFor([&] { return reference->frame() == 4; }));
    EXPECT_EQ(held->frame(), 2);

    held->play();
    ASSERT_TRUE(waitFor([&] { return held->frame() != 2; }));
    // The first frame after resuming must be 3, which shows playback continues from the held frame
    // rather than restarting.
    EXPECT_EQ(held->frame(), 3);
}

TEST_F(AnimationDeviceTest, AReopenedAnimationStandsOnFrameZero) {
    const auto device = CreateAnimationDevice();
    ASSERT_TRUE(device->open(animation_, &picAni_));
    device->play();
    // Reaching at least frame 3 makes a return to 0 after reopening observable.
    ASSERT_TRUE(waitFor([&] { return device->frame() >= 3; }));
    device->stop();
    device->close();

    ASSERT_TRUE(device->open(animation_, &picAni_));
    EXPECT_EQ(device->frame(), 0);
}

TEST_F(AnimationDeviceTest, AFileItCannotDecodeLeavesThePictureEmptyAndCommandsDoNothing) {
    const QString garbage = folder_.write("garbage.avi", QByteArray(4096, 'x'));
    const QString empty = folder_.write("empty.avi", {});
    const struct {
        const char* what;
        QString file;
    } cases[] = {
        {"garbage", garbage},
        {"empty file", empty},
        {"missing file", folder_.path() + "/missing.avi"},
        // Only ever a file name: FFmpeg's protocols would otherwise read this file.
        {"protocol-like name", "concat:" + animation_},
    };
    // Each bad file must fail to open and leave no child widget in the picture. Later commands
    // must not fail, and the frame must stay 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto device = CreateAnimationDevice();
        EXPECT_FALSE(device->open(c.file, &picAni_));
        EXPECT_TRUE(picAni_.findChildren<QWidget*>().isEmpty());
        device->play();
        device->pause();
        device->stop();
        EXPECT_EQ(device->frame(), 0);
        device->close();
    }
}

TEST_F(AnimationDeviceTest, AFailedOpenClosesTheAnimationBefore) {
    const auto device = CreateAnimationDevice();
    ASSERT_TRUE(device->open(animation_, &picAni_));
    // The failed second open must also remove the child widget the first, successful open left in
    // the picture.
    EXPECT_FALSE(device->open(folder_.path() + "/missing.avi", &picAni_));
    EXPECT_TRUE(picAni_.findChildren<QWidget*>().isEmpty());
}

}  // namespace
}  // namespace movara::platform
