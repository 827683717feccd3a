// Input seen on a real X server (run through run-on-xvfb.sh), made by xdotool as a user
// would make it. The watch measures real time between samples against the server's idle
// time, which counts in whole milliseconds, so it runs on the system clock, and some
// milliseconds pass between samples: while xdotool reads the pointer, which is no input.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include "platform/InputActivity.h"
#include "testing/RunProgram.h"

#include <X11/Xlib.h>

namespace movara::platform {
namespace {

using Sample = InputActivity::Sample;

void Xdotool(const QStringList& arguments) {
    ASSERT_EQ(testing::RunProgram("xdotool", arguments).exitCode, 0) << arguments.join(' ').toStdString();
}

class InputActivityXTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(input_->inputSincePreviousSample(), Sample::NoInput);
    }
    Sample sampleLater() {
        Xdotool({"getmouselocation"});
        return input_->inputSincePreviousSample();
    }

    std::unique_ptr<Clock> clock_ = CreateSystemClock();
    std::unique_ptr<InputActivity> input_ = CreateInputActivity(*clock_);
};

TEST_F(InputActivityXTest, NoInputBetweenSamplesIsNone) {
    EXPECT_EQ(sampleLater(), Sample::NoInput);
    EXPECT_EQ(sampleLater(), Sample::NoInput);
}

TEST_F(InputActivityXTest, AShortTapOrAPointerMoveCountsOnce) {
    const QStringList inputs[] = {{"key", "a"}, {"key", "shift"}, {"mousemove", "100", "120"}, {"click", "1"}};
    for (const QStringList& arguments : inputs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        Xdotool(arguments);
        EXPECT_EQ(sampleLater(), Sample::Input);
        EXPECT_EQ(sampleLater(), Sample::NoInput);
    }
}

TEST_F(InputActivityXTest, AKeyOrButtonHeldDownCountsOnEverySample) {
    struct Held {
        QStringList press;
        QStringList release;
    };
    // A letter repeats, so the idle time shows it; Shift does not, and neither does a button.
    const Held cases[] = {
        {{"keydown", "a"}, {"keyup", "a"}},
        {{"keydown", "Shift_L"}, {"keyup", "Shift_L"}},
        {{"mousedown", "1"}, {"mouseup", "1"}},
    };
    for (const Held& held : cases) {
        SCOPED_TRACE(held.press.join(' ').toStdString());
        Xdotool(held.press);
        for (int tick = 0; tick < 3; ++tick)
            EXPECT_EQ(sampleLater(), Sample::Input) << "sample " << tick;
        Xdotool(held.release);
        EXPECT_EQ(sampleLater(), Sample::Input);  // the release
        EXPECT_EQ(sampleLater(), Sample::NoInput);
    }
}

// A video player on X11 keeps the screen saver from starting by resetting it now and then.
// The idle time restarts with it, so a film counts as presence without a desktop service.
TEST_F(InputActivityXTest, APlayerResettingTheScreenSaverCountsAsInput) {
    Display* player = XOpenDisplay(nullptr);
    ASSERT_NE(player, nullptr);
    // The server stamps the reset with a time it read a little earlier; between the
    // reminder's samples, seconds pass before a player resets.
    Xdotool({"getmouselocation"});
    XResetScreenSaver(player);
    XSync(player, False);
    EXPECT_EQ(sampleLater(), Sample::Input);
    EXPECT_EQ(sampleLater(), Sample::NoInput);
    XCloseDisplay(player);
}

TEST(InputActivityBeforeStartTest, InputFromBeforeTheFirstSampleDoesNotCount) {
    Xdotool({"key", "b"});
    Xdotool({"getmouselocation"});
    const std::unique_ptr<Clock> clock = CreateSystemClock();
    const std::unique_ptr<InputActivity> input = CreateInputActivity(*clock);
    EXPECT_EQ(input->inputSincePreviousSample(), Sample::NoInput);
    Xdotool({"getmouselocation"});
    EXPECT_EQ(input->inputSincePreviousSample(), Sample::NoInput);
}

TEST(InputActivityWithoutDisplayTest, CannotTellAndFailsQuietly) {
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":9999");
    const std::unique_ptr<Clock> clock = CreateSystemClock();
    const std::unique_ptr<InputActivity> input = CreateInputActivity(*clock);
    EXPECT_EQ(input->inputSincePreviousSample(), Sample::CannotTell);
    EXPECT_EQ(input->inputSincePreviousSample(), Sample::CannotTell);
    qputenv("DISPLAY", display);
}

}  // namespace
}  // namespace movara::platform
