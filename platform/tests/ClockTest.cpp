/*
 * Checks FakeClock's day and time-of-day arithmetic across a year-end midnight, and that
 * SystemClock's now lies between two readings of the real time.
 */
#include <gtest/gtest.h>

#include "platform/fake/FakeClock.h"
#include "platform/linux/SystemClock.h"

using movara::platform::FakeClock;

TEST(FakeClock, RunsADayInMillisecondsAcrossMidnight) {
    FakeClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 500)));
    EXPECT_EQ(clock.dayNumber(), 20089);
    // 23:59:59.500 is 86399.5 seconds past midnight, while timeNumber drops the fraction and gives
    // 86399.
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.5);
    EXPECT_EQ(clock.timeNumber(), 86399);
    // 600 ms later it is 00:00:00.100 on the next day, so the day number rises by one and
    // timeNumber is 0.
    clock.advanceMs(600);
    EXPECT_EQ(clock.dayNumber(), 20090);
    EXPECT_EQ(clock.timeNumber(), 0);
    EXPECT_NEAR(clock.secondsSinceMidnight(), 0.1, 1e-9);
    // 14 h 05 min is 50700 s into the same day.
    clock.advanceSeconds(14 * 3600 + 5 * 60);
    EXPECT_EQ(clock.dayNumber(), 20090);
    EXPECT_EQ(clock.timeNumber(), 50700);
    clock.advanceSeconds(24 * 3600);
    EXPECT_EQ(clock.dayNumber(), 20091);
}

TEST(SystemClock, ReadsTheSystemTime) {
    movara::platform::SystemClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = clock.now();
    // Readings taken before and after bracket the clock's value.
    EXPECT_LE(before, now);
    EXPECT_LE(now, QDateTime::currentDateTime());
}
