#include "UtilityLibrary.h"
#include "platform/fake/FakeClock.h"
#include "platform/linux/SystemClock.h"

#include <gtest/gtest.h>

using movara::platform::FakeClock;

TEST(FakeClock, RunsADayInMillisecondsAcrossMidnight) {
    FakeClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 500)));
    const int32_t day = clock.dayNumber();
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.5);
    EXPECT_EQ(clock.timeNumber(), 86399);
    clock.advanceMs(600);
    EXPECT_EQ(clock.dayNumber(), day + 1);
    EXPECT_NEAR(clock.secondsSinceMidnight(), 0.1, 1e-9);
    clock.advanceSeconds(24 * 3600);
    EXPECT_EQ(clock.dayNumber(), day + 2);
}

TEST(SystemClock, AgreesWithTheDayNumberOfToday) {
    movara::platform::SystemClock clock;
    EXPECT_EQ(clock.dayNumber(), movara::DayNumberOf(QDate::currentDate()));
}
