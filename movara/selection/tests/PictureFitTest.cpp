#include <gtest/gtest.h>

#include "movara/selection/PictureFit.h"

namespace movara::selection {
namespace {

TEST(PictureFitTest, FillsOneSideOfTheBoxKeepingProportionsAndCentres) {
    struct Case {
        QSize box;
        QSize picture;
        QRect expected;
    };
    const Case cases[] = {
        {{180, 150}, {160, 120}, {0, 7, 180, 135}},  // wider than the box: full width
        {{180, 150}, {100, 200}, {52, 0, 75, 150}},  // taller: full height, centred across
        {{180, 150}, {360, 300}, {0, 0, 180, 150}},  // same proportions, scaled down
        {{180, 150}, {3, 1000}, {90, 0, 0, 150}},    // a sliver rounds to nothing wide
        {{180, 150}, {0, 120}, {}},                  // no size: nothing
        {{0, 150}, {160, 120}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        EXPECT_EQ(FitIntoBox(c.box, c.picture), c.expected);
    }
}

}  // namespace
}  // namespace movara::selection
