#include <gtest/gtest.h>

#include "platform/fake/FakeClock.h"

using movara::platform::Clock;
using movara::platform::FakeClock;

TEST(FakeClock, RunsADayInMillisecondsAcrossMidnight) {
    FakeClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 500)));
    EXPECT_EQ(clock.dayNumber(), 20089);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.5);
    EXPECT_EQ(clock.timeNumber(), 86399);
    clock.advanceMs(600);
    EXPECT_EQ(clock.dayNumber(), 20090);
    EXPECT_EQ(clock.timeNumber(), 0);
    EXPECT_NEAR(clock.secondsSinceMidnight(), 0.1, 1e-9);
    clock.advanceSeconds(14 * 3600 + 5 * 60);
    EXPECT_EQ(clock.dayNumber(), 20090);
    EXPECT_EQ(clock.timeNumber(), 50700);
    clock.advanceSeconds(24 * 3600);
    EXPECT_EQ(clock.dayNumber(), 20091);
}

TEST(FakeClock, SettingTheTimeOfDayLeavesTheMonotonicReadingAlone) {
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(23, 59, 58)));
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 0.0);
    clock.advanceMs(1500);
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 1.5);
    clock.set(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 1.5);
    clock.advanceSeconds(2.25);
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 3.75);
}

// A later reading below the earlier one is taken as the next day's.
TEST(Clock, SecondsBetweenTwoReadingsCountAcrossMidnight) {
    const struct {
        double earlier;
        double later;
        double seconds;
    } cases[] = {
        {100.0, 130.5, 30.5},    {86390.0, 5.0, 15.0},    {86399.75, 0.25, 0.5},
        {0.0, 86399.5, 86399.5}, {43200.0, 43200.0, 0.0}, {43200.0, 43199.0, 86399.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.earlier << " to " << c.later);
        EXPECT_DOUBLE_EQ(Clock::SecondsBetween(c.earlier, c.later), c.seconds);
    }
}

TEST(SystemClock, ReadsTheSystemTime) {
    const auto clock = movara::platform::CreateSystemClock();
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = clock->now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, QDateTime::currentDateTime());
}
