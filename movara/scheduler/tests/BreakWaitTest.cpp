/*
 * These tests check whether a due break is held back while the user is busy. A busy state comes
 * from any of three fake sources: a fullscreen window, a running program listed in
 * Settings.BusyPrograms, or do-not-disturb. HoldWhileBusy decides whether a break waits, and it
 * starts the wait. WaitEnded later reports the end of that wait just once.
 */
#include <gtest/gtest.h>

#include "movara/scheduler/BreakWait.h"
#include "platform/fake/FakeBusySources.h"

namespace movara::scheduler {
namespace {

class BreakWaitTest : public ::testing::Test {
protected:
    platform::FakeFullscreenWindow fullscreen_;
    platform::FakeRunningPrograms programs_;
    platform::FakeDoNotDisturb doNotDisturb_;
    Settings settings_;
    BreakWait wait_{{fullscreen_, programs_, doNotDisturb_}, settings_};
};

TEST_F(BreakWaitTest, ADueBreakWaitsWhileAnySourceSaysBusyAndOnlyWhileTheOptionIsOn) {
    struct Case {
        bool fullscreen;
        bool listedProgramRuns;
        bool doNotDisturb;
        bool waitWhileBusy;
        bool waits;
    };
    // A single busy source is enough to hold the break. The last case has all three sources busy
    // but WaitWhileBusy off, so nothing waits.
    const Case cases[] = {
        {false, false, false, true, false}, {true, false, false, true, true}, {false, true, false, true, true},
        {false, false, true, true, true},   {true, true, true, false, false},
    };
    settings_.BusyPrograms = {"zoom", "pdfpc"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fullscreen << c.listedProgramRuns << c.doNotDisturb << c.waitWhileBusy);
        fullscreen_.fullscreen = c.fullscreen;
        programs_.running = c.listedProgramRuns ? QStringList{"pdfpc"} : QStringList{"editor"};
        doNotDisturb_.doNotDisturb = c.doNotDisturb;
        settings_.WaitWhileBusy = c.waitWhileBusy;
        EXPECT_EQ(wait_.HoldWhileBusy(), c.waits);
        // Forget drops any wait this case began, so the next case starts with no wait held.
        wait_.Forget();
    }
}

TEST_F(BreakWaitTest, TheWaitEndsOnceWhenTheUserIsFreeOrTheOptionIsTurnedOff) {
    fullscreen_.fullscreen = true;
    EXPECT_FALSE(wait_.WaitEnded());  // nothing waits yet
    ASSERT_TRUE(wait_.HoldWhileBusy());
    for (int tick = 0; tick < 1000; ++tick)
        ASSERT_FALSE(wait_.WaitEnded());
    fullscreen_.fullscreen = false;
    EXPECT_TRUE(wait_.WaitEnded());
    // One prompt, not one per tick after.
    EXPECT_FALSE(wait_.WaitEnded());

    fullscreen_.fullscreen = true;
    ASSERT_TRUE(wait_.HoldWhileBusy());
    settings_.WaitWhileBusy = false;
    // Turning WaitWhileBusy off ends the wait while the window is still fullscreen.
    EXPECT_TRUE(wait_.WaitEnded());
}

TEST_F(BreakWaitTest, AnEmptyProgramListScansNothing) {
    settings_.BusyPrograms.clear();
    programs_.running = {"zoom"};
    EXPECT_FALSE(wait_.HoldWhileBusy());
    // askedFor stays empty: with no programs listed, the running programs are never asked about.
    EXPECT_TRUE(programs_.askedFor.isEmpty());
}

}  // namespace
}  // namespace movara::scheduler
