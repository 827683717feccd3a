// The session step ticked every 100 ms against a fake clock, with the animation's frame
// set by the test.
#include <gtest/gtest.h>

#include <QDateTime>

#include "movara/scheduler/SessionStep.h"
#include "platform/fake/FakeClock.h"

namespace movara::scheduler {
namespace {

using Decision = SessionStep::Decision;

// The fixture's stretch plays for 20 s, has a hold frame at 120, and holds there for 10 s. The
// clock starts 10 s before midnight, so each stretch crosses into the next day.
class SessionStepTest : public ::testing::Test {
protected:
    SessionStepTest() {
        stretch_.PlaySeconds = 20;
        stretch_.PausePoint1 = 120;
        stretch_.PauseSeconds = 10;
    }
    // One tick, 100 ms after the previous one.
    Decision tick(int32_t frame, bool usePauses = true) {
        // Each tick moves the clock 100 ms before stepping, so every decision lands on a tenth of
        // a second.
        clock_.advanceMs(100);
        return step_.Step(stretchStart_, frame, stretch_, usePauses);
    }
    // Ticks with the frame standing still until the step decides something; the seconds
    // that took.
    double ticksUntil(Decision wanted, int32_t frame) {
        // The elapsed time comes from the monotonic clock. After 10000 ticks, or 1000 s, the test
        // fails and returns 0.
        const double from = clock_.monotonicSeconds();
        for (int i = 0; i < 10000; ++i) {
            SCOPED_TRACE(testing::Message() << "tick " << i);
            if (tick(frame) == wanted)
                return clock_.monotonicSeconds() - from;
        }
        ADD_FAILURE() << "never decided";
        return 0;
    }

    platform::FakeClock clock_{QDateTime(QDate(2026, 12, 14), QTime(23, 59, 50))};
    playback::StretchEntry stretch_;
    // The start is taken as seconds since midnight, so elapsed time after midnight must go through
    // Clock::SecondsBetween.
    double stretchStart_ = clock_.secondsSinceMidnight();
    SessionStep step_{clock_};
};

TEST_F(SessionStepTest, AHoldOfTenSecondsAtFrame120StopsTheAnimationOnceAndLengthensTheStretch) {
    EXPECT_EQ(tick(119), Decision::Play);
    // Frame 121 is inside the hold window of 120 to 122, so the step holds even though frame 120
    // was never seen.
    EXPECT_EQ(tick(121), Decision::Hold) << "a tick can miss the hold frame itself";
    EXPECT_TRUE(step_.Holding());
    // The hold is released at the first tick after 10 s have passed, so 10.05 s is expected,
    // within the 0.06 s tolerance of the tick.
    EXPECT_NEAR(ticksUntil(Decision::Release, 121), 10.05, 0.06) << "released once 10 s have passed";
    EXPECT_DOUBLE_EQ(step_.HeldSeconds(), 10);
    EXPECT_EQ(tick(122), Decision::Play) << "the served hold is not held again";
    EXPECT_EQ(tick(123), Decision::Play);
    // Play time 20 s plus the 10 s hold, counted across midnight: over at the loop's start.
    EXPECT_EQ(clock_.now().date(), QDate(2026, 12, 15));
    const double played = platform::Clock::SecondsBetween(stretchStart_, clock_.secondsSinceMidnight());
    // The stretch lasts 20 s of play plus the 10 s hold, or 30 s. Whatever remains of that is
    // still to run, then frame 4 ends the stretch.
    EXPECT_NEAR(ticksUntil(Decision::StretchOver, 4), 30.05 - played, 0.06);
}

TEST_F(SessionStepTest, TheStretchEndsOnlyAtTheStartOfALoop) {
    clock_.advanceSeconds(25);
    // After 25 s the play time is up, but frames 60 and 5 keep playing; only frame 4 ends the
    // stretch.
    EXPECT_EQ(tick(60, false), Decision::Play);
    EXPECT_EQ(tick(5, false), Decision::Play);
    EXPECT_EQ(tick(4, false), Decision::StretchOver);
}

TEST_F(SessionStepTest, HoldFramesAreLeftAloneWithoutPausesOrHoldTime) {
    EXPECT_EQ(tick(120, false), Decision::Play) << "pauses off";
    stretch_.PauseSeconds = 0;
    EXPECT_EQ(tick(120), Decision::Play) << "no hold time";
    stretch_.PauseSeconds = 10;
    for (const int frame : {119, 123}) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(tick(frame), Decision::Play) << "outside h <= f <= h + 2";
    }
    stretch_.PausePoint2 = 300;
    // Frame 302 is the last frame of the window 300 to 302 around the second hold frame.
    EXPECT_EQ(tick(302), Decision::Hold) << "the second hold frame";
}

TEST_F(SessionStepTest, TheSessionIsCompleteAfterNumStretchesStretches) {
    for (int played = 1; played <= 3; ++played) {
        SCOPED_TRACE(played);
        step_.CountPlayed();
        // SessionComplete(3) becomes true only on the third CountPlayed.
        EXPECT_EQ(step_.SessionComplete(3), played == 3);
    }
    step_.ResetPlayedCount();
    EXPECT_EQ(step_.PlayedCount(), 0);
    EXPECT_FALSE(step_.SessionComplete(3));
}

TEST_F(SessionStepTest, ClearHoldForgetsAHoldInProgress) {
    ASSERT_EQ(tick(120), Decision::Hold);
    step_.ClearHold();
    EXPECT_FALSE(step_.Holding());
    EXPECT_DOUBLE_EQ(step_.HeldSeconds(), 0);
    clock_.advanceSeconds(21);
    // With the hold cleared, 21 s is past the 20 s of play, so frame 0 ends the stretch at once.
    EXPECT_EQ(tick(0), Decision::StretchOver) << "no hold time is added any more";
}

}  // namespace
}  // namespace movara::scheduler
