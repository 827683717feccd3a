// The break clock over simulated days: the clock is moved a second at a time, and every
// check names the moment at which it failed.
#include <gtest/gtest.h>

#include <QDateTime>
#include <initializer_list>
#include <string>

#include "movara/scheduler/BreakClock.h"
#include "movara/scheduler/PromptOutcome.h"
#include "movara/scheduler/tests/SimulatedDay.h"
#include "platform/fake/FakeClock.h"

namespace movara::scheduler {
namespace {

// The fixture's settings, clock and break clock outlive each loop over cases, so every case clears
// TimeToStretch and sets the clock itself.
class BreakClockTest : public ::testing::Test {
protected:
    // A slot is the index of a half hour since midnight: 18 is 9:00 and 28 is 14:00. Slots are
    // only ever set to true here, so callers clear them first.
    void tickHalfHours(const std::initializer_list<int>& halfHours) {
        for (int slot : halfHours)
            settings_.TimeToStretch[slot] = true;
    }
    // Advances the clock one second at a time until the break falls due, and returns the
    // moment it did; checks on the way that the seconds left count down to it.
    QDateTime runUntilDue(const QDateTime& giveUpAt) {
        // If the break is never due by giveUpAt, an invalid QDateTime comes back, and it matches
        // no expected moment.
        while (clock_.now() <= giveUpAt) {
            SCOPED_TRACE(clock_.now().toString(Qt::ISODate).toStdString());
            // The seconds left are read before BreakDue, so both reflect the same second; at the
            // due tick they must be zero or below.
            const int32_t left = breakClock_.SecondsToBreak();
            if (breakClock_.BreakDue()) {
                EXPECT_LE(left, 0);
                return clock_.now();
            }
            EXPECT_GE(left, 0);
            clock_.advanceSeconds(1);
        }
        return {};
    }

    Settings settings_;
    // The clock starts at 10:00 on the first simulated day, and the break clock reads this same
    // clock.
    platform::FakeClock clock_{At(10, 0)};
    BreakClock breakClock_{clock_, settings_};
};

struct DueCase {
    const char* name;
    // StartCountdown is called with useClock as its second argument; the last case shows that
    // useClock set to true counts plain minutes even with a slot ticked.
    std::initializer_list<int> halfHours;  // ticked slots; none: a plain minute count
    QDateTime start;
    int minutes;
    bool useClock;
    QDateTime due;  // the first tick at which the break is due
};

TEST_F(BreakClockTest, FallsDueAtTheFirstTickPastItsTime) {
    // 10:00 plus 30 minutes is due at 10:30:01, the first whole second past 10:30:00, while a
    // ticked slot is due at its own second, 14:00:00. Started at 14:00:20, 14:00 has passed, so
    // the break waits for the next day. DecidePromptOutcome(4, 3) gives 3 minutes, which is due at
    // 10:03:01.
    const DueCase cases[] = {
        {"10:00 + 30 minutes", {}, At(10, 0), 30, false, At(10, 30, 1)},
        {"23:50 + 30 minutes, across midnight", {}, At(23, 50), 30, false, At(0, 20, 1, 1)},
        {"started in second 00:00:00", {}, At(0, 0), 1, false, At(0, 1, 1)},
        {"9:00 and 14:00 ticked, started 9:10", {18, 28}, At(9, 10), 30, false, At(14, 0)},
        {"only 14:00 ticked, started 13:50", {28}, At(13, 50), 30, false, At(14, 0)},
        {"only 14:00 ticked, started 14:00:20: the next day", {28}, At(14, 0, 20), 30, false, At(14, 0, 0, 1)},
        {"9:00 and 14:00 ticked, started 8:00: the first of them", {18, 28}, At(8, 0), 30, false, At(9, 0)},
        {"9:00 and 14:00 ticked, started 15:00: 9:00 the next day", {18, 28}, At(15, 0), 30, false, At(9, 0, 0, 1)},
        {"delay 5 with Interval 3", {}, At(10, 0), DecidePromptOutcome(4, 3).minutes, true, At(10, 3, 1)},
        {"a delay with half hours ticked counts plain minutes", {21}, At(10, 25), 5, true, At(10, 30, 1)},
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.TimeToStretch.fill(false);
        tickHalfHours(c.halfHours);
        clock_.set(c.start);
        breakClock_.StartCountdown(c.minutes, c.useClock);
        // The two-day limit leaves room for cases that fall due on the next day.
        EXPECT_EQ(runUntilDue(c.start.addDays(2)), c.due);
    }
}

// Started at 10:00 and then set back to 10:05 a day earlier, the countdown restarts from there: 30
// minutes later, at 10:35:01 that same day. With 14:00 ticked, the break is due at 14:00 on the
// earlier day.
TEST_F(BreakClockTest, ACountdownStartedWhileTheClockStoodLaterRestartsNow) {
    struct Case {
        const char* name;
        std::initializer_list<int> halfHours;
        QDateTime setBackTo;
        QDateTime due;
    };
    const Case cases[] = {
        {"plain count, back a day", {}, At(10, 5, 0, -1), At(10, 35, 1, -1)},
        {"plain count, back an hour", {}, At(9, 5), At(9, 35, 1)},
        {"14:00 ticked, back a day", {28}, At(10, 5, 0, -1), At(14, 0, 0, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.TimeToStretch.fill(false);
        tickHalfHours(c.halfHours);
        clock_.set(At(10, 0));
        breakClock_.StartCountdown(30, false);
        clock_.set(c.setBackTo);
        EXPECT_EQ(runUntilDue(c.setBackTo.addDays(2)), c.due);
    }
}

// The start is a second of the day plus a day number. For example, 23:59 plus 60 s gives second 0
// of the next day, and 23:58 plus 300 s gives second 180 of the next day.
TEST_F(BreakClockTest, AShiftedStartStaysATimeOfDayAndPassesIntoTheNextDay) {
    struct Case {
        QDateTime start;
        int32_t seconds;
        int32_t daysLater;
        int32_t startAfter;
    };
    const Case cases[] = {
        {At(10, 0), 180, 0, 10 * 3600 + 180},
        {At(23, 59), 59, 0, 86399},
        {At(23, 59), 60, 1, 0},
        {At(23, 58), 300, 1, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString() + " + " + std::to_string(c.seconds));
        clock_.set(c.start);
        breakClock_.StartCountdown(30, false);
        const int32_t day = breakClock_.CountdownDay();
        breakClock_.ShiftCountdownStart(c.seconds);
        EXPECT_EQ(breakClock_.CountdownDay(), day + c.daysLater);
        EXPECT_EQ(breakClock_.CountdownStart(), c.startAfter);
    }
}

// Started at 13:50 for 30 minutes and woken at 16:00, the break is due at once, and SecondsToBreak
// reports -1 instead of the 100 minutes overdue.
TEST_F(BreakClockTest, AComputerWakingAfterTheBreakTimeIsDueAtTheFirstTick) {
    struct Case {
        const char* name;
        std::initializer_list<int> halfHours;
        QDateTime start;
        QDateTime wake;
    };
    const Case cases[] = {
        {"plain count", {}, At(13, 50), At(16, 0)},
        {"14:00 ticked", {28}, At(13, 50), At(16, 0)},
        {"23:30 ticked, woken the next morning", {47}, At(23, 0), At(6, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.TimeToStretch.fill(false);
        tickHalfHours(c.halfHours);
        clock_.set(c.start);
        breakClock_.StartCountdown(30, false);
        EXPECT_FALSE(breakClock_.BreakDue());
        clock_.set(c.wake);  // suspended: the monotonic clock stood still
        EXPECT_TRUE(breakClock_.BreakDue());
        EXPECT_EQ(breakClock_.SecondsToBreak(), -1);
    }
}

TEST_F(BreakClockTest, NoBreakIsDueWithoutACountdown) {
    EXPECT_FALSE(breakClock_.InCountdown());
    clock_.set(At(18, 0));
    EXPECT_FALSE(breakClock_.BreakDue());
    breakClock_.StartCountdown(0, false);  // an Interval below a minute still counts one
    EXPECT_EQ(breakClock_.MinutesToBreak(), 1);
    breakClock_.StopCountdown();
    clock_.set(At(19, 0));
    EXPECT_FALSE(breakClock_.BreakDue());
    // After StopCountdown, the seconds to the break read 0 even though an hour has passed.
    EXPECT_EQ(breakClock_.SecondsToBreak(), 0);
}

TEST_F(BreakClockTest, SlotsAndTheMinutesShownAfterAHibernation) {
    EXPECT_FALSE(breakClock_.ScheduleInUse());
    breakClock_.StartCountdown(30, false);
    EXPECT_EQ(breakClock_.MinutesToNextBreak(), 30);
    EXPECT_EQ(breakClock_.SecondsToNextSlot(), 0);

    tickHalfHours({18, 28});  // 9:00 and 14:00
    EXPECT_TRUE(breakClock_.ScheduleInUse());
    // SlotAtOrBefore takes a second of the day and gives the latest ticked slot at or before it,
    // or -1 if none: 8:59:59 comes before 9:00.
    EXPECT_EQ(breakClock_.SlotAtOrBefore(9 * 3600 - 1), -1);
    EXPECT_EQ(breakClock_.SlotAtOrBefore(9 * 3600), 18);
    EXPECT_EQ(breakClock_.SlotAtOrBefore(86399), 28);

    clock_.set(At(13, 20, 20));
    breakClock_.StartCountdown(30, false);
    // From 13:20:20 to 14:00 is 39 min 40 s, which shows as 40 minutes, rounded up.
    EXPECT_EQ(breakClock_.MinutesToNextBreak(), 40);
    EXPECT_EQ(breakClock_.SecondsToNextSlot(), 39 * 60 + 40);
    EXPECT_EQ(breakClock_.NextBreakFullSeconds(), 39 * 60 + 40);
    clock_.set(At(14, 0));
    EXPECT_EQ(breakClock_.MinutesToNextBreak(), 19 * 60) << "9:00 tomorrow";
    EXPECT_EQ(breakClock_.SecondsToNextSlot(), -1) << "the awaited slot has begun";
}

// Without the force flag, SetNextBreakFullSeconds only raises the full length; with it, any value
// is taken. Each StartCountdown resets the length to its minutes times 60, so 1 minute gives 60.
TEST_F(BreakClockTest, TheFullLengthGrowsOnlyUnlessForcedAndIsSetAtEveryStart) {
    breakClock_.StartCountdown(30, false);
    EXPECT_EQ(breakClock_.NextBreakFullSeconds(), 1800);
    breakClock_.SetNextBreakFullSeconds(600, false);
    EXPECT_EQ(breakClock_.NextBreakFullSeconds(), 1800);
    breakClock_.SetNextBreakFullSeconds(2400, false);
    EXPECT_EQ(breakClock_.NextBreakFullSeconds(), 2400);
    breakClock_.SetNextBreakFullSeconds(600, true);
    EXPECT_EQ(breakClock_.NextBreakFullSeconds(), 600);
    breakClock_.StartCountdown(1, true);
    EXPECT_EQ(breakClock_.NextBreakFullSeconds(), 60);
}

}  // namespace
}  // namespace movara::scheduler
