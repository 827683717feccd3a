// The countdown after the computer slept, whichever way the wake becomes known: announced
// by the system, or seen only in the date running ahead of the monotonic clock.
#include <gtest/gtest.h>

#include "movara/scheduler/BreakClock.h"
#include "movara/scheduler/TimeAsleep.h"
#include "movara/scheduler/tests/SimulatedDay.h"
#include "platform/fake/FakeClock.h"

namespace movara::scheduler {
namespace {

enum class Wake {
    Announced,           // going to sleep and waking up both announced
    Unannounced,         // nothing announced: the timers see the clock jump
    SeenBeforeAnnounced  // a timer ticks before the wake's announcement arrives
};

class TimeAsleepTest : public ::testing::Test {
protected:
    // Sleeps from now for `seconds`: the date moves on, the monotonic clock stands still.
    void sleep(TimeAsleep& asleep, int seconds, Wake wake) {
        if (wake != Wake::Unannounced)
            asleep.GoingToSleep();
        clock_.set(clock_.now().addSecs(seconds));
        if (wake != Wake::Announced)
            asleep.CheckForWake();
        if (wake != Wake::Unannounced)
            asleep.WokenUp();
        asleep.CheckForWake();
    }

    Settings settings_;
    platform::FakeClock clock_{At(10, 0)};
    BreakClock breakClock_{clock_, settings_};
};

TEST_F(TimeAsleepTest, NoBreakFallsDueForTimeAsleep) {
    struct Case {
        const char* name;
        bool smartTimer;
        int ticked;        // a ticked half hour of the day (index), or -1 for none
        int sleepMinutes;  // from 10:10
        int minutesLeft;   // after waking
    };
    const Case cases[] = {
        // The time asleep is given back, as time away is: the break is as far off as at 10:10.
        {"smart timer, two hours", true, -1, 120, 20},
        // The time counts, and the break it passed is passed over: a full countdown.
        {"no smart timer, two hours", false, -1, 120, 30},
        {"no smart timer, before the break", false, -1, 5, 15},
        // Half hours ticked at 11:00 and 14:00: the one passed while asleep is passed over.
        {"no smart timer, ticked half hour passed", false, 22, 120, 110},
        {"smart timer, ticked half hour passed", true, 22, 120, 110},
    };
    for (const Case& c : cases) {
        for (const Wake wake : {Wake::Announced, Wake::Unannounced, Wake::SeenBeforeAnnounced}) {
            SCOPED_TRACE(testing::Message() << c.name << ", wake " << static_cast<int>(wake));
            settings_.SmartTimer = c.smartTimer;
            settings_.TimeToStretch = {};
            if (c.ticked >= 0) {
                settings_.TimeToStretch[c.ticked] = true;
                settings_.TimeToStretch[28] = true;
            }
            clock_.set(At(10, 0));
            TimeAsleep asleep(clock_, settings_, breakClock_);
            breakClock_.StartCountdown(settings_.Interval, false);
            clock_.advanceSeconds(600);
            asleep.CheckForWake();
            sleep(asleep, c.sleepMinutes * 60, wake);
            EXPECT_FALSE(breakClock_.BreakDue());
            EXPECT_EQ(breakClock_.SecondsToBreak(), c.minutesLeft * 60);
        }
    }
}

TEST_F(TimeAsleepTest, ClockCorrectionsAndStoppedCountdownsAreLeftAlone) {
    TimeAsleep asleep(clock_, settings_, breakClock_);
    breakClock_.StartCountdown(30, false);
    clock_.advanceSeconds(600);
    clock_.set(clock_.now().addSecs(50));
    asleep.CheckForWake();
    EXPECT_EQ(breakClock_.SecondsToBreak(), 20 * 60 - 50) << "a correction under a minute";

    breakClock_.StopCountdown();
    sleep(asleep, 7200, Wake::Announced);
    EXPECT_FALSE(breakClock_.InCountdown()) << "a session was running";
}

}  // namespace
}  // namespace movara::scheduler
