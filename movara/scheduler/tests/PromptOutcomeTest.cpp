#include <gtest/gtest.h>

#include "movara/scheduler/PromptOutcome.h"

namespace movara::scheduler {
namespace {

TEST(PromptOutcomeTest, EveryAnswerBeginsOrRestartsTheCountdown) {
    struct Case {
        int16_t answer;
        int interval;
        bool beginSession;
        int minutes;
        bool useClock;
    };
    const Case cases[] = {
        {1, 30, true, 0, false},    // begin
        {3, 30, false, 1, true},    // delay one minute
        {4, 30, false, 5, true},    // delay five minutes
        {4, 3, false, 3, true},     // ... never longer than the interval
        {6, 30, false, 30, false},  // cancel
        {7, 30, false, 30, false},  // no answer, or the user away
        {0, 30, false, 30, false},  // a prompt closed without an answer: as cancel
        {2, 30, false, 30, false},  // an unknown code: as cancel
        {5, 45, false, 45, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << ", Interval " << c.interval);
        const PromptOutcome outcome = DecidePromptOutcome(c.answer, c.interval);
        EXPECT_EQ(outcome.beginSession, c.beginSession);
        EXPECT_EQ(outcome.minutes, c.minutes);
        EXPECT_EQ(outcome.useClock, c.useClock);
    }
}

}  // namespace
}  // namespace movara::scheduler
