// The active window's full-screen state on a real X server, bare and under a window
// manager (run through run-on-xvfb.sh).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/ActiveWindow.h"
#include "platform/FullscreenWindow.h"
#include "wndlink/tests/TestDisplay.h"

namespace movara::platform {
namespace {

// Each test gets a fresh test display and both watchers. Members are built in declaration order,
// so display_ exists before the two factories run.
class FullscreenWindowXTest : public ::testing::Test {
protected:
    // The helper waits until the active-window query reports the new window, so later checks don't
    // see the old focus. An ASSERT inside a void helper only returns from the helper, not from the
    // test.
    void focus(Window window) {
        activeWindow_->giveFocusTo(window);
        ASSERT_TRUE(display_.waitFor([&] { return activeWindow_->activeWindow() == window; }));
    }
    // Returns whether the full-screen query reaches the wanted value within waitFor's wait, rather
    // than checking once.
    bool becomes(bool fullscreen) {
        return display_.waitFor([&] { return fullscreen_->activeWindowFullscreen() == fullscreen; });
    }

    wndlink::testing::TestDisplay display_;
    std::unique_ptr<ActiveWindow> activeWindow_ = CreateActiveWindow();
    std::unique_ptr<FullscreenWindow> fullscreen_ = CreateFullscreenWindow();
};

TEST_F(FullscreenWindowXTest, TheActiveWindowCountsWhileItIsFullScreen) {
    const Window film = display_.create("film");
    const Window editor = display_.create("editor");
    focus(film);
    EXPECT_FALSE(fullscreen_->activeWindowFullscreen());

    display_.setFullscreen(film, true);
    focus(film);
    EXPECT_TRUE(becomes(true));
    // The film still fills the screen, but the user works in another window now.
    focus(editor);
    EXPECT_TRUE(becomes(false));
    focus(film);
    EXPECT_TRUE(becomes(true));
    display_.setFullscreen(film, false);
    EXPECT_TRUE(becomes(false));
}

TEST_F(FullscreenWindowXTest, AFullScreenWindowOfOurOwnDoesNotCount) {
    const Window own = display_.create("own");
    // A window marked as owned by this process must not count, even while it is active and full
    // screen.
    display_.setOwnedByThisProcess(own);
    display_.setFullscreen(own, true);
    focus(own);
    EXPECT_FALSE(fullscreen_->activeWindowFullscreen());
}

// Points DISPLAY at a display number with no server, so the watcher cannot connect and must answer
// false instead of failing. EXPECT does not stop the test, so the old DISPLAY is always put back.
TEST(FullscreenWindowWithoutDisplayTest, NothingIsFullScreen) {
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":9999");
    EXPECT_FALSE(CreateFullscreenWindow()->activeWindowFullscreen());
    qputenv("DISPLAY", display);
}

}  // namespace
}  // namespace movara::platform
