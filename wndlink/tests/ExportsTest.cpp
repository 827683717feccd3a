// The three exports against real windows, run on a bare X server and again under a
// window manager (see CMakeLists.txt).
// GoogleTest before Xlib: Xlib's macros (None, Status, Bool) break its headers.
#include <gtest/gtest.h>

#include "wndlink/tests/TestDisplay.h"
#include "wndlink/wndlink.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <string>

namespace {

using wndlink::testing::TestDisplay;

// The exports' 32-bit form of a window id, for comparing with what they return.
int32_t Handle(Window window) {
    return static_cast<int32_t>(window);
}

class WndlinkExports : public ::testing::Test {
protected:
    TestDisplay x;
};

TEST_F(WndlinkExports, FindsOnlyTheExactTitleWhicheverNamePropertyHoldsIt) {
    struct Case {
        std::string plainName;
        std::string utf8Name;
        bool found;
    };
    // Only the first 126 bytes of the long title are read, "Movara" plus 120 x, so it still
    // differs.
    const Case cases[] = {
        {"Movara", "", true},
        {"", "Movara", true},
        {"Other", "Movara", true},
        {"Movara", "Other", false},  // the UTF-8 name is the title when it is set
        {"movara", "", false},
        {"MOVARA", "", false},
        {"Movara ", "", false},
        {" Movara", "", false},
        {"Movara x", "", false},
        {"Movar", "", false},
        {"Movara" + std::string(300, 'x'), "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("plain \"" + c.plainName.substr(0, 20) + "\", UTF-8 \"" + c.utf8Name + "\"");
        const Window window = x.create(c.plainName, c.utf8Name);
        EXPECT_EQ(fnFindRunningApp("/opt/movara"), c.found ? Handle(window) : 0);
        // Each case destroys its window; otherwise a match left over from an earlier case would be
        // found.
        x.destroy(window);
    }
}

TEST_F(WndlinkExports, FolderArgumentDoesNotChangeTheResult) {
    // A near miss, which the exact comparison must skip.
    x.create("Movara x");
    const Window window = x.create("Movara");
    const std::string longFolder(5000, 'a');
    // Null, empty, root, missing and 5000-byte folders must all give the same window.
    for (const char* folder : {static_cast<const char*>(nullptr), "", "/", "/no/such/folder", longFolder.c_str()})
        EXPECT_EQ(fnFindRunningApp(folder), Handle(window)) << (folder ? std::string(folder).substr(0, 20) : "null");
}

TEST_F(WndlinkExports, TwoMatchingWindowsGiveTheUpperOne) {
    const Window first = x.create("Movara");
    const Window second = x.create("Movara");
    x.create("Other");  // an unrelated window on top changes nothing
    x.raise(second);
    // The first match in a top-first list wins, so the raised window is returned.
    EXPECT_EQ(fnFindRunningApp(""), Handle(second));
    x.raise(first);
    EXPECT_EQ(fnFindRunningApp(""), Handle(first));
}

TEST_F(WndlinkExports, HiddenAndMinimisedWindowsAreFound) {
    // A window that was never mapped is not in the window manager's list and is found among the
    // root's children.
    const Window neverShown = x.create("Movara", "", false);
    EXPECT_EQ(fnFindRunningApp(""), Handle(neverShown));
    x.destroy(neverShown);

    const Window hidden = x.create("Movara");
    x.withdraw(hidden);
    EXPECT_EQ(fnFindRunningApp(""), Handle(hidden));
    x.destroy(hidden);

    if (!x.windowManagerRuns())
        return;  // minimising needs a window manager
    const Window minimised = x.create("Movara");
    x.iconify(minimised);
    EXPECT_EQ(fnFindRunningApp(""), Handle(minimised));
}

TEST_F(WndlinkExports, NoMatchingWindowGivesZero) {
    x.create("Other");
    // Zero is the not-found result.
    EXPECT_EQ(fnFindRunningApp(""), 0);
}

// NeverShownMinimised and NeverShownAlwaysOnTop are windows whose owner asked, before
// showing them, to start minimised or always on top: shown from outside they still
// come up normal.
enum class Start { Visible, Minimised, Hidden, NeverShown, AlwaysOnTop, NeverShownMinimised, NeverShownAlwaysOnTop };

// The starts whose window is created unmapped.
bool NeverShown(Start start) {
    return start == Start::NeverShown || start == Start::NeverShownMinimised || start == Start::NeverShownAlwaysOnTop;
}

class WndlinkShowWindow : public WndlinkExports, public ::testing::WithParamInterface<Start> {};

TEST_P(WndlinkShowWindow, EndsShownOnTopAndNotAlwaysOnTop) {
    // Only these two states are set through the window manager; the others work on a bare server.
    const bool needsWindowManager = GetParam() == Start::Minimised || GetParam() == Start::AlwaysOnTop;
    if (needsWindowManager && !x.windowManagerRuns())
        GTEST_SKIP() << "minimised and always-on-top states need a window manager";

    const Window window = x.create("Movara", "", !NeverShown(GetParam()));
    // This window is never mapped or managed, so ShowWindow sees no iconic WM_STATE and resets the
    // hint to the normal state before mapping.
    if (GetParam() == Start::NeverShownMinimised) {
        XWMHints hints{};
        hints.flags = StateHint;
        hints.initial_state = IconicState;
        XSetWMHints(x.display(), window, &hints);
    }
    // Set before showing, this always-on-top entry is stripped by ShowWindow before it maps the
    // window.
    if (GetParam() == Start::NeverShownAlwaysOnTop) {
        const Atom above = XInternAtom(x.display(), "_NET_WM_STATE_ABOVE", False);
        XChangeProperty(x.display(), window, XInternAtom(x.display(), "_NET_WM_STATE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&above), 1);
    }
    const Window other = x.create("Other");
    x.raise(other);
    if (GetParam() == Start::Minimised)
        x.iconify(window);
    if (GetParam() == Start::Hidden)
        x.withdraw(window);
    if (GetParam() == Start::AlwaysOnTop)
        x.setAbove(window);
    // Confirms the setup: the other window is on top unless this one was made always on top.
    ASSERT_EQ(x.topmost(), GetParam() == Start::AlwaysOnTop ? window : other);

    // Nonzero means the final repaint request went through without an error.
    EXPECT_NE(fnShowWindow(Handle(window)), 0);

    // The wait's own result is not checked, because the four expectations below report each
    // condition separately.
    x.waitFor(
        [&] { return x.isViewable(window) && x.topmost() == window && !x.isMinimised(window) && !x.isAbove(window); });
    EXPECT_TRUE(x.isViewable(window));
    EXPECT_EQ(x.topmost(), window);
    EXPECT_FALSE(x.isMinimised(window));
    EXPECT_FALSE(x.isAbove(window));
}

INSTANTIATE_TEST_SUITE_P(Start, WndlinkShowWindow,
                         ::testing::Values(Start::Visible, Start::Minimised, Start::Hidden, Start::NeverShown,
                                           Start::AlwaysOnTop, Start::NeverShownMinimised,
                                           Start::NeverShownAlwaysOnTop));

// Counts errors that reach the test's own handler; any count would mean the library's errors went
// to the caller.
int callerErrors = 0;
int CountCallerError(Display*, XErrorEvent*) {
    ++callerErrors;
    return 0;
}

TEST_F(WndlinkExports, ShowWindowOnAnythingButAWindowGivesZeroAndLeavesTheCallersErrorHandler) {
    const Window gone = x.create("Movara");
    x.destroy(gone);
    const XErrorHandler before = XSetErrorHandler(CountCallerError);
    callerErrors = 0;

    // -1 becomes 0xffffffff as a window id, and 0x1fffffff is the largest 29-bit id; each handle
    // must give zero.
    for (int32_t handle : {0, -1, 1, 0x1fffffff, Handle(gone)})
        EXPECT_EQ(fnShowWindow(handle), 0) << handle;

    EXPECT_EQ(callerErrors, 0);
    // XSetErrorHandler returns the handler it replaces, so getting CountCallerError back shows the
    // library restored it.
    EXPECT_EQ(XSetErrorHandler(before), &CountCallerError);
}

TEST_F(WndlinkExports, CloseRequestGoesToTheRunningCopysWindowOnly) {
    const Window other = x.create("Other");
    const Window window = x.create("Movara");

    // The window does not close here, so the wait ends only at its time limit: a
    // folder too long for a program path is refused before anything is sent.
    EXPECT_EQ(fnwndlink(std::string(300, 'f').c_str()), 0);
    EXPECT_EQ(fnwndlink(nullptr), 0);
    // Neither refused call may have sent the close request.
    EXPECT_FALSE(x.receivedDeleteRequest(window));

    x.destroy(window);
    // With the matching window gone, no window is found, so the call returns before sending
    // anything.
    EXPECT_EQ(fnwndlink("/no/such/folder"), 0);
    EXPECT_FALSE(x.receivedDeleteRequest(other));
}

}  // namespace
