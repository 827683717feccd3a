// Activity detection over simulated hours: the break timer looks every second, the
// activity timer every 5 seconds, and the user is at the desk except while away.
#include <gtest/gtest.h>

#include <QDateTime>

#include "movara/scheduler/ActivityWatch.h"
#include "movara/scheduler/BreakClock.h"
#include "movara/scheduler/tests/SimulatedDay.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeIdleInhibitors.h"
#include "platform/fake/FakeInputActivity.h"

namespace movara::scheduler {
namespace {

class ActivityWatchTest : public ::testing::Test {
protected:
    // Starts a countdown of Interval minutes at `start` and runs the timers until the break
    // falls due, with the user away from awayFrom until backAt; gives the moment it fell due.
    QDateTime runUntilDue(const QDateTime& start, const QDateTime& awayFrom, const QDateTime& backAt,
                          bool hibernating) {
        clock_.set(start);
        ActivityWatch watch(clock_, input_, inhibitors_, settings_, breakClock_);
        breakClock_.StartCountdown(settings_.Interval, false);
        for (int second = 1; second <= 4 * 3600; ++second) {
            clock_.advanceSeconds(1);
            SCOPED_TRACE(clock_.now().toString(Qt::ISODate).toStdString());
            input_.userAtDesk = clock_.now() < awayFrom || clock_.now() >= backAt;
            if (second % 5 == 0)
                watch.Tick(hibernating);
            EXPECT_LE(breakClock_.SecondsToBreak(), settings_.Interval * 60);
            if (breakClock_.BreakDue())
                return clock_.now();
        }
        return {};
    }

    Settings settings_;
    platform::FakeClock clock_;
    platform::FakeInputActivity input_;
    platform::FakeIdleInhibitors inhibitors_;
    BreakClock breakClock_{clock_, settings_};
};

struct AwayCase {
    const char* name;
    bool smartTimer;
    bool hibernating;
    bool canTell;
    QDateTime start;
    QDateTime awayFrom;
    QDateTime backAt;
    QDateTime due;
    bool filmPlaying = false;  // another program keeps the desktop from going idle
};

TEST_F(ActivityWatchTest, TimeAwayIsGivenBackOnlyWhileHibernatingWithTheSmartTimer) {
    const AwayCase cases[] = {
        // Each three idle minutes move the start by three minutes: the break comes a
        // full half hour of work after 10:00, at 11:00.
        {"away half an hour", true, true, true, At(10, 0), At(10, 10), At(10, 40), At(11, 0, 1)},
        {"away under three minutes", true, true, true, At(10, 0), At(10, 10), At(10, 12, 50), At(10, 30, 1)},
        {"smart timer off", false, true, true, At(10, 0), At(10, 10), At(10, 40), At(10, 30, 1)},
        {"window on screen", true, false, true, At(10, 0), At(10, 10), At(10, 40), At(10, 30, 1)},
        {"desktop cannot tell", true, true, false, At(10, 0), At(10, 10), At(10, 40), At(10, 30, 1)},
        // The start moves past midnight into the next day: shifts at 00:01 and 00:04.
        {"across midnight", true, true, true, At(23, 58), At(23, 58), At(0, 5, 0, 1), At(0, 34, 1, 1)},
        // Away for good: the time left never grows past the full length, and no break comes.
        {"away all morning", true, true, true, At(10, 0), At(10, 0), At(13, 0), At(13, 27, 1)},
        // Watching a film for 40 minutes without touching anything is no absence.
        {"film watched", true, true, true, At(10, 0), At(10, 10), At(10, 50), At(10, 30, 1), true},
    };
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.SmartTimer = c.smartTimer;
        input_ = platform::FakeInputActivity{};
        input_.canTell = c.canTell;
        inhibitors_.holding = c.filmPlaying;
        EXPECT_EQ(runUntilDue(c.start, c.awayFrom, c.backAt, c.hibernating), c.due);
    }
}

TEST_F(ActivityWatchTest, AnAbsenceBegunBeforeTheCountdownMovesItsStartToNowAtMost) {
    settings_.SmartTimer = true;
    ActivityWatch watch(clock_, input_, inhibitors_, settings_, breakClock_);
    clock_.advanceSeconds(3600);
    breakClock_.StartCountdown(30, false);
    clock_.advanceSeconds(5);
    watch.Tick(true);
    EXPECT_EQ(breakClock_.CountdownStart(), clock_.timeNumber());
    EXPECT_EQ(breakClock_.SecondsToBreak(), 30 * 60);
}

TEST_F(ActivityWatchTest, TheUserIsAwayWhenNoInputCameSinceThePreviousPrompt) {
    ActivityWatch watch(clock_, input_, inhibitors_, settings_, breakClock_);
    const auto tick = [&](bool input) {
        input_.tapped = input;
        clock_.advanceSeconds(5);
        watch.Tick(true);
    };
    tick(true);
    EXPECT_FALSE(watch.UserAway()) << "no prompt yet";

    clock_.advanceSeconds(2);
    watch.NotePromptShown();
    EXPECT_TRUE(watch.UserAway()) << "input before the prompt only";
    tick(false);
    EXPECT_TRUE(watch.UserAway());
    tick(true);
    EXPECT_FALSE(watch.UserAway()) << "input after the prompt";

    clock_.advanceSeconds(1800);
    watch.NotePromptShown();
    EXPECT_TRUE(watch.UserAway());
}

TEST_F(ActivityWatchTest, AFilmPlayingKeepsTheUserPresentUntilItEnds) {
    ActivityWatch watch(clock_, input_, inhibitors_, settings_, breakClock_);
    watch.NotePromptShown();
    clock_.advanceSeconds(1800);
    watch.Tick(true);
    inhibitors_.holding = true;
    EXPECT_FALSE(watch.UserAway()) << "film playing since the prompt";
    watch.NotePromptShown();
    inhibitors_.holding = false;
    clock_.advanceSeconds(1800);
    watch.Tick(true);
    EXPECT_TRUE(watch.UserAway()) << "film over, nobody touched anything since";
}

TEST_F(ActivityWatchTest, TheDesktopIsAskedAboutFilmsOnlyWhenADecisionNeedsIt) {
    settings_.SmartTimer = true;
    inhibitors_.holding = true;
    ActivityWatch watch(clock_, input_, inhibitors_, settings_, breakClock_);
    breakClock_.StartCountdown(30, false);
    const auto idleFor = [&](int seconds) {
        for (int s = 0; s < seconds; s += 5) {
            clock_.advanceSeconds(5);
            watch.Tick(true);
        }
    };
    idleFor(175);
    EXPECT_FALSE(watch.UserAway()) << "no prompt yet";
    EXPECT_EQ(inhibitors_.questions, 0) << "under three idle minutes";
    idleFor(5);
    EXPECT_EQ(inhibitors_.questions, 1) << "time would be given back";
    idleFor(175);
    EXPECT_EQ(inhibitors_.questions, 1) << "the film counted as presence three minutes long";

    input_.userAtDesk = true;
    idleFor(5);
    watch.NotePromptShown();
    idleFor(5);
    EXPECT_FALSE(watch.UserAway());
    EXPECT_EQ(inhibitors_.questions, 1) << "input since the prompt";
}

TEST_F(ActivityWatchTest, SettingTheClockBackDoesNotMakeAnActiveUserAway) {
    ActivityWatch watch(clock_, input_, inhibitors_, settings_, breakClock_);
    watch.NotePromptShown();
    clock_.set(clock_.now().addSecs(-3600));
    input_.tapped = true;
    clock_.advanceSeconds(5);
    watch.Tick(true);
    EXPECT_FALSE(watch.UserAway());
}

TEST_F(ActivityWatchTest, ADesktopThatCannotTellNeverPassesABreakOver) {
    input_.canTell = false;
    ActivityWatch watch(clock_, input_, inhibitors_, settings_, breakClock_);
    watch.NotePromptShown();
    clock_.advanceSeconds(5);
    watch.Tick(true);
    EXPECT_FALSE(watch.UserAway());
}

}  // namespace
}  // namespace movara::scheduler
