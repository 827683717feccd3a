/*
 * Drives WaitUntilClosed through made-up probes and counts its pauses, with time moving forward
 * only by pauses.
 */
#include "wndlink/CloseWait.h"

#include <gtest/gtest.h>

namespace {

// A run of the wait loop on a made-up timeline: each pause takes 200 ms.
struct Timeline {
    int windowChecksUntilGone;
    int busyChecksAfterGone;
    int pauses = 0;
    int windowChecks = 0;
    int busyChecks = 0;

    wndlink::CloseWaitProbes probes() {
        return {
            .windowExists = [this] { return ++windowChecks <= windowChecksUntilGone; },
            .programBusy = [this] { return ++busyChecks <= busyChecksAfterGone; },
            .pause = [this] { ++pauses; },
            .secondsSinceStart = [this] { return pauses * wndlink::kCloseWaitPauseMilliseconds / 1000; },
        };
    }
};

TEST(CloseWait, PausesOnlyWhileTheWindowOrTheProgramIsStillThere) {
    struct Case {
        const char* what;
        int windowChecksUntilGone;
        int busyChecksAfterGone;
        int pauses;
    };
    const Case cases[] = {
        {"gone at once, program free: no pause at all", 0, 0, 0},
        {"window closes after three checks", 3, 0, 3},
        {"window gone, program busy twice", 0, 2, 2},
        {"both", 2, 3, 5},
        {"window never closes: ends at 10 s", 1000, 0, 50},
        {"program never frees: ends at 10 s", 0, 1000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Timeline timeline{c.windowChecksUntilGone, c.busyChecksAfterGone};
        // The both case needs five pauses, two plus three, so program checks start only once the
        // window is gone.
        wndlink::WaitUntilClosed(timeline.probes());
        EXPECT_EQ(timeline.pauses, c.pauses);
    }
}

}  // namespace
