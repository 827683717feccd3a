// The small prompt's corner under a real window manager, which frames the window only
// after it shows (run through run-on-xvfb.sh --wm, on Qt's X11 platform).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "common/STR_LANG.h"
#include "common/ui/Twips.h"
#include "movara/playback/frmControlSmall.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/fake/FakeActiveWindow.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeSoundDevice.h"
#include "wndlink/tests/TestDisplay.h"

namespace movara::playback {
namespace {

TEST(PromptFrameXTest, TheFramedSmallPromptKeepsItsDistanceFromTheCorner) {
    // Waits until the window manager frames new windows.
    const wndlink::testing::TestDisplay display;
    ASSERT_TRUE(display.windowManagerRuns());
    platform::FakeClock clock;
    platform::FakeActiveWindow activeWindow;
    platform::FakeSoundDevice soundDevice;
    Settings settings;
    sound::SoundPlayer sound{soundDevice, clock, settings, [] {
                             }};
    LangTable lang;
    PromptState state;
    frmControlSmall prompt({lang, clock, activeWindow, sound}, state, frmControlSmall::Placement::LowerRightCorner);
    prompt.show();
    // The window manager's title bar makes the frame taller than the client area.
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompt.frameGeometry().height() > prompt.height(); }));

    const QRect usable = prompt.screen()->availableGeometry();
    const int margin = TwipsToPixels(frmControlSmall::kCornerMarginTwips, prompt);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QRect frame = prompt.frameGeometry();
        return usable.right() - frame.right() == margin && usable.bottom() - frame.bottom() == margin;
    })) << "frame "
        << prompt.frameGeometry().bottom() << ", usable " << usable.bottom();
}

}  // namespace
}  // namespace movara::playback
