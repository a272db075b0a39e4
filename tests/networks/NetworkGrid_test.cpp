/*
 * Checks that each cell holds an optional number: an unset, cleared or out-of-range cell is empty
 * through Cell and reads as 0.0 through Value, while a write outside the grid is dropped.
 */
#include "networks/NetworkGrid.h"

#include <gtest/gtest.h>

namespace networks {
namespace {

TEST(NetworkGrid, CellsStartEmptyAndReadAsZero) {
    NetworkGrid grid;
    EXPECT_FALSE(grid.Cell(kWidth, 3).has_value());
    EXPECT_EQ(grid.Value(kWidth, 3), 0.0);
}

TEST(NetworkGrid, HoldsANumberOrNothingPerCell) {
    NetworkGrid grid;
    grid.Set(kVerticalFactor, 12, 2.5);
    grid.Set(kHorizontalFactor, 12, 4.0);
    EXPECT_EQ(grid.Cell(kVerticalFactor, 12), 2.5);
    EXPECT_EQ(grid.Value(kHorizontalFactor, 12), 4.0);
    EXPECT_FALSE(grid.Cell(kVerticalFactor, 13).has_value());
    EXPECT_FALSE(grid.Cell(kHorizontalFactor, 11).has_value());

    grid.Clear(kVerticalFactor, 12);
    EXPECT_FALSE(grid.Cell(kVerticalFactor, 12).has_value());
    EXPECT_EQ(grid.Value(kHorizontalFactor, 12), 4.0);
}

TEST(NetworkGrid, OutOfRangeCellsAreIgnored) {
    NetworkGrid grid;
    // One column too far, one row too far and a negative column: with flat storage, an unchecked
    // index could land in another cell instead of failing, which the last two checks would show.
    grid.Set(kSideVertical + 1, 1, 7.0);
    grid.Set(kWidth, 31, 7.0);
    grid.Set(-1, 1, 7.0);
    EXPECT_FALSE(grid.Cell(kSideVertical + 1, 1).has_value());
    EXPECT_EQ(grid.Value(kWidth, 31), 0.0);
    EXPECT_EQ(grid.Value(-1, 1), 0.0);
    // The neighbours in flat storage stay empty.
    EXPECT_FALSE(grid.Cell(0, 2).has_value());
    EXPECT_FALSE(grid.Cell(kSideVertical, 30).has_value());
}

}  // namespace
}  // namespace networks
