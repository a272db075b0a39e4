#include "block/Plausible.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Every row a planner types into has a range, and no calculated row has
// one: a calculated value is never the planner's slip.
TEST(PlausibleTest, EveryTypedRowAndNoOtherHasARange) {
    for (int row = 1; row <= block::kRows; ++row) {
        bool typed = false;
        for (int side = block::kLeft; side <= block::kBelow; ++side) typed = typed || block::IsInputCell(side, row);
        EXPECT_EQ(block::PlausibleRangeOf(row) != nullptr, typed) << "row " << row;
    }
}

// The bounds belong to the range; just past them, negative values and
// values that are no number do not.
TEST(PlausibleTest, BoundsAreInsideAndNegativesOutside) {
    for (const block::PlausibleRange& range : block::kPlausibleRanges) {
        EXPECT_TRUE(block::IsPlausible(range.row, range.min)) << range.row;
        EXPECT_TRUE(block::IsPlausible(range.row, range.max)) << range.row;
        EXPECT_FALSE(block::IsPlausible(range.row, std::nextafter(range.max, 1e300))) << range.row;
        EXPECT_FALSE(block::IsPlausible(range.row, std::nextafter(range.min, -1e300))) << range.row;
        EXPECT_FALSE(block::IsPlausible(range.row, -1)) << range.row;
        EXPECT_FALSE(block::IsPlausible(range.row, std::numeric_limits<double>::quiet_NaN())) << range.row;
        EXPECT_GT(std::string(range.reason).size(), 10u) << range.row;
    }
    EXPECT_FALSE(block::IsPlausible(block::kStoreys, 31));
    EXPECT_FALSE(block::IsPlausible(block::kHouseWidth, 1.5));
    EXPECT_TRUE(block::IsPlausible(block::kHouseWidth, 5.4));
}

}  // namespace
