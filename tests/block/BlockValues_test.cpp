/*
 * Checks that a block's figures can be looked up by key, that the lookup agrees with the model
 * they come from, and that a figure without a value is told apart from an unknown key.
 */
#include "block/BlockValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "block/DensityFigures.h"
#include "block/SummaryFigures.h"

namespace {

TEST(BlockValues, EveryFigureOnceUnderItsKey) {
    const std::vector<std::string>& keys = block::BlockValueKeys();
    // A set drops duplicates, so equal sizes mean that no key occurs twice.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    block::BlockModel m;
    m.LoadBlockDefaults();
    for (const block::SummaryFigure& f : block::kSummaryFigures) {
        SCOPED_TRACE(f.key);
        const auto value = block::BlockValueOf(m, {}, f.key);
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, m.summary.*f.value);
    }
    const block::DensityFigures d = block::DensityFiguresOf(m);
    EXPECT_EQ(block::BlockValueOf(m, {}, "gsi"), d.gsi);
    EXPECT_EQ(block::BlockValueOf(m, {}, "networkDensity"), d.networkDensity);
    EXPECT_EQ(block::BlockValueOf(m, {}, "VA"), m.VA);
    EXPECT_EQ(block::BlockValueOf(m, {}, "cornerClearance"), 5.0);
    EXPECT_FALSE(block::BlockValueOf(m, {}, "nonsense"));
}

TEST(BlockValues, PerHouseFiguresHaveNoValueWithoutHouses) {
    block::BlockModel m;
    m.LoadBlockDefaults();
    // Without ground floors no side has houses once the block is recalculated.
    for (int side = block::kLeft; side <= block::kBelow; ++side) m.grid(side, block::kGroundFloorSurface) = 0;
    m.RecalculateBlock();
    ASSERT_FALSE(m.summary.perHouseValid);
    for (const block::SummaryFigure& f : block::kSummaryFigures) {
        SCOPED_TRACE(f.key);
        // Checked both ways: per-house figures are NaN, and the others must keep their value.
        EXPECT_EQ(std::isnan(*block::BlockValueOf(m, {}, f.key)), f.perHouse);
    }
}

}  // namespace
