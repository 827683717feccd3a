// The compositor's idle and resumed events against the samples taken every 5 seconds, with
// a 1-second idle timeout; the notification is made at second 0, the first sample.
#include <gtest/gtest.h>

#include <vector>

#include "platform/linux/IdleNotificationState.h"

namespace movara::platform {
namespace {

// A compositor event at a time in seconds: resumed means input came back, otherwise the 1-second
// idle timeout fired.
struct Event {
    double at;
    bool resumed;  // else idled
};

struct Case {
    const char* what;
    std::vector<Event> events;
    double previousSample;
    double sample;
    bool input;
};

TEST(IdleNotificationStateTest, InputBetweenTwoSamples) {
    // The time of the last input is one timeout before an idle event. An idle at 3.0 means input
    // at 2.0, inside (0, 5], so true. In the case stopped just before the previous sample, an idle
    // at 5.8 puts input at 4.8, before 5, so false. In the case busy across the sample, an idle at
    // 8.0 puts input at 7.0, inside (5, 10], so true.
    const Case cases[] = {
        {"nobody ever touched anything", {{1.0, false}}, 0, 5, false},
        {"the first idle comes a little late", {{1.4, false}}, 0, 5, false},
        {"a tap after the first sample delays the first idle", {{3.0, false}}, 0, 5, true},
        {"still busy at the first samples", {}, 5, 10, true},
        {"a tap while idle, the notification idle again", {{1.0, false}, {7.0, true}, {8.0, false}}, 5, 10, true},
        {"typing now", {{1.0, false}, {9.5, true}}, 5, 10, true},
        {"busy across the sample, stopped two seconds later", {{1.0, false}, {4.0, true}, {8.0, false}}, 5, 10, true},
        {"stopped just before the previous sample", {{1.0, false}, {3.0, true}, {5.8, false}}, 5, 10, false},
        {"a tap before the previous sample only", {{1.0, false}, {3.0, true}, {4.0, false}}, 5, 10, false},
        {"away for a long time", {{1.0, false}, {3.0, true}, {4.0, false}}, 40, 45, false},
        {"back after a long time", {{1.0, false}, {3.0, true}, {4.0, false}, {43.0, true}}, 40, 45, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A 1-second timeout with the notification made at second 0. With no input at all, the
        // first idle comes at 1.0.
        IdleNotificationState state(1.0, 0.0);
        for (const Event& event : test.events) {
            if (event.resumed)
                state.resumed(event.at);
            else
                state.idled(event.at);
        }
        EXPECT_EQ(state.inputBetween(test.previousSample, test.sample), test.input);
    }
}

}  // namespace
}  // namespace movara::platform
