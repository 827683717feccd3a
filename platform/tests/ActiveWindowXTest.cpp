// The desktop's active window on a real X server, bare and under a window manager
// (run through run-on-xvfb.sh).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/ActiveWindow.h"
#include "wndlink/tests/TestDisplay.h"

namespace movara::platform {
namespace {

// display_ is declared before activeWindow_, so the display object exists before
// CreateActiveWindow runs.
class ActiveWindowXTest : public ::testing::Test {
protected:
    bool becomesActive(Window window) {
        // Polls through the display's waitFor rather than checking once, so the test waits until
        // the change is seen.
        return display_.waitFor([&] { return activeWindow_->activeWindow() == window; });
    }

    wndlink::testing::TestDisplay display_;
    std::unique_ptr<ActiveWindow> activeWindow_ = CreateActiveWindow();
};

TEST_F(ActiveWindowXTest, TheFocusGoesBackToTheWindowTheUserWorkedIn) {
    const Window editor = display_.create("editor");
    const Window prompt = display_.create("prompt");
    // The prompt takes the focus first, so each later call moves it away from the window holding
    // it.
    activeWindow_->giveFocusTo(prompt);
    ASSERT_TRUE(becomesActive(prompt));

    activeWindow_->giveFocusTo(editor);
    EXPECT_TRUE(becomesActive(editor));
    activeWindow_->giveFocusTo(prompt);
    EXPECT_TRUE(becomesActive(prompt));
}

TEST_F(ActiveWindowXTest, NoWindowOrOneThatHasGoneChangesNothing) {
    const Window editor = display_.create("editor");
    const Window gone = display_.create("gone");
    display_.destroy(gone);
    activeWindow_->giveFocusTo(editor);
    ASSERT_TRUE(becomesActive(editor));

    // None of these ids names a live window: 0, a destroyed window, and 1<<40, which is larger
    // than any 32-bit X window id.
    for (const DesktopWindowId window : {DesktopWindowId{0}, DesktopWindowId{gone}, DesktopWindowId{1} << 40})
        activeWindow_->giveFocusTo(window);
    // A window manager may still be settling the destroyed window's focus; what counts is
    // that the editor keeps it.
    EXPECT_TRUE(becomesActive(editor)) << "active: " << activeWindow_->activeWindow();
}

TEST_F(ActiveWindowXTest, AMinimisedWindowIsRestored) {
    // Skipped on a bare server, where nothing iconifies a window.
    if (!display_.windowManagerRuns())
        GTEST_SKIP() << "only a window manager minimises";
    const Window editor = display_.create("editor");
    display_.create("prompt");
    display_.iconify(editor);
    ASSERT_TRUE(display_.waitFor([&] { return display_.isMinimised(editor); }));

    activeWindow_->giveFocusTo(editor);
    EXPECT_TRUE(becomesActive(editor));
    EXPECT_TRUE(display_.waitFor([&] { return !display_.isMinimised(editor); }));
}

TEST(ActiveWindowWithoutDisplayTest, FindsNoWindowAndFailsQuietly) {
    const QByteArray display = qgetenv("DISPLAY");
    // DISPLAY is pointed at a server number expected to have nothing listening. The checks are
    // non-fatal, so the restore at the end still runs.
    qputenv("DISPLAY", ":9999");
    const std::unique_ptr<ActiveWindow> activeWindow = CreateActiveWindow();
    EXPECT_EQ(activeWindow->activeWindow(), 0u);
    activeWindow->giveFocusTo(42);
    qputenv("DISPLAY", display);
}

}  // namespace
}  // namespace movara::platform
