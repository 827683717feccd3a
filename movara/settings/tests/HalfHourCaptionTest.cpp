/*
 * Checks that HalfHourCaption turns a half-hour index into a clock caption. Index 0 is midnight
 * and each step adds 30 minutes. The separator, the leading zero and the place of the day half
 * follow the locale that is passed in, together with the 12- or 24-hour choice.
 */
#include <gtest/gtest.h>

#include "movara/settings/HalfHourCaption.h"

namespace movara {
namespace {

TEST(HalfHourCaption, TakesTheLocalesSeparatorAndDayHalfPlace) {
    struct Case {
        const char* locale;
        int index;
        bool is24Hour;
        const char* expected;
    };
    // Index 34 is 34 × 30 = 1020 minutes, which is 17:00 and so 5:00pm. Each 24-hour caption keeps
    // a leading zero (09:30) that the 12-hour ones drop (9:30am). de_DE gives 9:30am when asked
    // for 12 hours, and ko_KR puts its day-half word ahead of the digits with no space.
    const Case cases[] = {
        {"en_US", 0, false, "12:00am"}, {"en_US", 1, false, "12:30am"},  {"en_US", 24, false, "12:00pm"},
        {"en_US", 34, false, "5:00pm"}, {"en_US", 47, false, "11:30pm"}, {"en_US", 19, true, "09:30"},
        {"en_US", 0, true, "00:00"},    {"de_DE", 47, true, "23:30"},    {"de_DE", 19, false, "9:30am"},
        {"fi_FI", 19, true, "09.30"},   {"fr_CA", 19, true, "09 h 30"},  {"ko_KR", 19, false, "오전9:30"},
    };
    for (const Case& c : cases) {
        // Names the locale and index in any failure, since the cases share one loop.
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.index));
        EXPECT_EQ(HalfHourCaption(c.index, c.is24Hour, QLocale(QString::fromLatin1(c.locale))),
                  QString::fromUtf8(c.expected));
    }
}

}  // namespace
}  // namespace movara
