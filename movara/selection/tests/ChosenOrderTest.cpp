/*
 * Unit tests of ChosenOrder covering capacity limits on assign and insert, behaviour with no
 * selection, and renumbering by closeGap. Each row's text is its number, so the numbers checked
 * show both identity and position.
 */
#include <gtest/gtest.h>

#include "movara/selection/ChosenOrder.h"

namespace movara::selection {
namespace {

ListRow row(int number) {
    return {QString::number(number), number};
}

TEST(ChosenOrderTest, AFullOrderRefusesMoreAndAssignKeepsItsCapacity) {
    ChosenOrder order(2);
    // With capacity 2, assign keeps the first two rows and selects the top one.
    order.assign({row(1), row(2), row(3)});
    EXPECT_EQ(order.numbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(order.selected(), 0);
    EXPECT_TRUE(order.full());
    EXPECT_EQ(order.insert(row(4)), -1);
    EXPECT_EQ(order.itemCount(), 2);
}

TEST(ChosenOrderTest, WithoutASelectionAnAddGoesToTheTopAndRemovingNothingDoesNothing) {
    ChosenOrder order(5);
    order.assign({row(1), row(2)});
    // Selection -1 means none: remove and moves return failure, and insert places the row at index
    // 0.
    order.select(-1);
    EXPECT_EQ(order.removeSelected(), -1);
    EXPECT_FALSE(order.moveSelectedUp());
    EXPECT_FALSE(order.moveSelectedDown());
    EXPECT_EQ(order.insert(row(7)), 0);
    EXPECT_EQ(order.numbers(), (std::vector<int>{7, 1, 2}));
    EXPECT_EQ(order.selected(), 0);
}

TEST(ChosenOrderTest, ClosingAGapLowersOnlyTheNumbersAboveIt) {
    ChosenOrder order(5);
    order.assign({row(3), row(1), row(4)});
    // closeGap(2) lowers 3 to 2 and 4 to 3 but leaves 1 unchanged.
    order.closeGap(2);
    EXPECT_EQ(order.numbers(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(order.rows().back(), ListRow{});
}

}  // namespace
}  // namespace movara::selection
