// The balloon's outcome over scripted events: the activity timer looks every 5 seconds,
// and the notification service reports a click or a close in between.
#include <gtest/gtest.h>

#include <QDateTime>
#include <vector>

#include "movara/scheduler/BalloonWatch.h"
#include "movara/scheduler/tests/SimulatedDay.h"
#include "platform/fake/FakeClock.h"

namespace movara::scheduler {
namespace {

// Each Step names what happens after its delay: Shown puts a balloon up, Clicked and Closed come
// from the notification service, and Check is a look by the activity timer.
enum class Event { Shown, Clicked, Closed, Check };

// afterSeconds is added to the fake clock before the event runs, so delays add up from the case's
// start; fractions such as 0.5 are allowed.
struct Step {
    double afterSeconds;
    Event event;
};

struct BalloonCase {
    const char* name;
    QDateTime start;
    std::vector<Step> steps;
    std::vector<int16_t> recorded;
};

// A fresh clock and BalloonWatch are built for each case, so no shown balloon or recorded outcome
// carries over into the next case.
std::vector<int16_t> Play(const BalloonCase& c) {
    platform::FakeClock clock(c.start);
    BalloonWatch balloon(clock);
    std::vector<int16_t> recorded;
    for (const Step& step : c.steps) {
        clock.advanceSeconds(step.afterSeconds);
        std::optional<int16_t> code;
        switch (step.event) {
            case Event::Shown:
                balloon.Shown();
                break;
            case Event::Clicked:
                code = balloon.Clicked();
                break;
            case Event::Closed:
                code = balloon.ClosedWithoutAnswer();
                break;
            case Event::Check:
                code = balloon.Check();
                break;
        }
        // An empty optional means the call recorded nothing; for example, a Check at 15 seconds or
        // earlier, or any call after the balloon's one outcome.
        if (code)
            recorded.push_back(*code);
    }
    return recorded;
}

TEST(BalloonWatchTest, OneBalloonRecordsOneOutcome) {
    const QDateTime morning = At(10, 0);
    const QDateTime beforeMidnight = At(23, 59, 55);
    using enum Event;
    // For "clicked late", the Check at 20 s records 6, and the click 2 s later records nothing.
    // For "left alone across midnight", the Check at 00:00:05 records nothing and the one at
    // 00:00:15 records 6.
    const BalloonCase cases[] = {
        {"left alone, then closed by the service",
         morning,
         {{0, Shown}, {5, Check}, {5, Check}, {5, Check}, {5, Check}, {5, Closed}},
         {6}},
        {"clicked within 15 seconds", morning, {{0, Shown}, {5, Check}, {3, Clicked}, {2, Check}, {15, Check}}, {1}},
        {"closed within 15 seconds", morning, {{0, Shown}, {10, Closed}, {10, Check}, {1, Clicked}}, {7}},
        {"clicked late: the check came first", morning, {{0, Shown}, {20, Check}, {2, Clicked}}, {6}},
        {"exactly 15 seconds is still in time", morning, {{0, Shown}, {15, Check}, {0.5, Clicked}}, {1}},
        {"left alone across midnight", beforeMidnight, {{0, Shown}, {10, Check}, {10, Check}}, {6}},
        {"no balloon", morning, {{0, Check}, {20, Clicked}, {1, Closed}}, {}},
        {"each balloon has its own outcome",
         morning,
         {{0, Shown}, {4, Clicked}, {1800, Shown}, {20, Check}, {1, Closed}},
         {1, 6}},
    };
    for (const BalloonCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Play(c), c.recorded);
    }
}

}  // namespace
}  // namespace movara::scheduler
