/*
 * Checks PositionOnScreens against two side-by-side usable areas. A window that is whole on one
 * area keeps its place. A window that is partly on one is moved just enough to fit the area it
 * overlaps most. A window that overlaps no area gets no position.
 */
#include <gtest/gtest.h>

#include "common/ui/ScreenPlacement.h"

using namespace movara;

TEST(PositionOnScreens, KeepsAWindowWholeOnTheScreenItMostlyCoversAndGivesUpOnOneItMeetsNowhere) {
    // Two screens side by side, each with a panel along its bottom edge.
    const QList<QRect> areas = {QRect(0, 0, 1280, 990), QRect(1280, 0, 1920, 1050)};
    const QSize window(180, 60);
    struct Case {
        const char* what;
        QPoint at;
        std::optional<QPoint> want;
    };
    // In the case partly below the first panel, the window spans 960 to 1020 and the area ends at
    // 990, so its top becomes 990 − 60 = 930. Across both screens it overlaps 80 columns of the
    // first and 100 of the second, so the second wins and left becomes 1280. At 3200 it starts
    // where the second area ends and overlaps nothing.
    const Case cases[] = {
        {"whole on the first screen", {100, 200}, QPoint(100, 200)},
        {"whole on the second screen", {3000, 900}, QPoint(3000, 900)},
        {"at the origin", {0, 0}, QPoint(0, 0)},
        {"partly below the first panel", {600, 960}, QPoint(600, 930)},
        {"across both, mostly on the second", {1200, 100}, QPoint(1280, 100)},
        {"partly off the left edge", {-50, 10}, QPoint(0, 10)},
        {"where a removed third screen was", {3300, 300}, std::nullopt},
        {"far above every screen", {500, -4000}, std::nullopt},
        {"just touching the right edge", {3200, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PositionOnScreens(QRect(c.at, window), areas), c.want);
    }
    EXPECT_EQ(PositionOnScreens(QRect(QPoint(10, 10), window), {}), std::nullopt) << "no screen at all";
    // Within gives max(0, min(−100, 1280 − 2000)), which is 0.
    EXPECT_EQ(PositionOnScreens(QRect(QPoint(-100, 50), QSize(2000, 80)), areas.mid(0, 1)), QPoint(0, 50))
        << "wider than the screen: the left edge stays on it";
}
