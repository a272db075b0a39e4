/*
 * Checks the block calculation against hand-worked figures, starting from the default block and
 * changing a few inputs at a time. A test takes a fresh model from Defaults, writes rows straight
 * into the grid, recalculates, and reads back grid rows, values per side, totals and the summary.
 * The order inside Cycle matters: RecalculateBlock can leave raw results such as a negative
 * garden, which RefreshGrid then clamps. The loops over the sides rely on kLeft to kBelow being
 * consecutive numbers.
 */
#include "block/BlockModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Tolerance.h"

using block::BlockModel;
using block::kAbove;
using block::kBelow;
using block::kLeft;
using block::kRight;

namespace {

BlockModel Defaults() {
    BlockModel m;
    m.LoadBlockDefaults();
    return m;
}

// One edit cycle as the screen runs it, without the text round trip.
void Cycle(BlockModel& m) {
    m.RecalculateBlock();
    m.RefreshGrid();
}

struct Cell {
    int side;
    int row;
    double expected;
};

// Above, 8 lots of 5 m with 0.5 m at both ends make row 8 equal to 8 x 5 + 2 x 0.5 = 41 m. A lot
// surface of 90 m2 over 41 / 8 = 5.125 m then gives the 17.56 m of row 12.
TEST(BlockModelDefaults, SideDerivation) {
    const BlockModel m = Defaults();
    const Cell cells[] = {
        {kLeft, 8, 45},
        {kRight, 6, 9},
        {kRight, 7, 0},
        {kRight, 8, 45},
        {kAbove, 6, 8},
        {kAbove, 7, 0.5},
        {kAbove, 8, 41},
        {kBelow, 6, 8},
        {kBelow, 7, 0.5},
        {kBelow, 8, 41},
        {kLeft, 9, 10},
        {kBelow, 9, 10},
        {kLeft, 10, 345},
        {kAbove, 10, 345},
        {kLeft, 11, 120},
        {kBelow, 11, 120},
        {kLeft, 12, 20},
        {kRight, 12, 20},
        {kAbove, 12, 90.0 * 8 / 41},
        {kBelow, 12, 110.0 * 8 / 41},
        {kLeft, 29, 9},
        {kRight, 29, 9},
        {kAbove, 29, 8},
        {kBelow, 29, 8},
        {kLeft, 30, 16},
        {kRight, 30, 16},
        {kAbove, 30, 8},
        {kBelow, 30, 8},
        {kRight, 20, 1},
    };
    for (const Cell& c : cells)
        EXPECT_NEAR(m.grid(c.side, c.row), c.expected, kFigureTolerance) << "side " << c.side << " row " << c.row;
}

// The vertical parking length is VA less 6 m of street and 10 m at the corners, 84.0044 m. Spaces
// of 5.05 m fit 16 times (80.8 m) and leave 3.2044 m; horizontally 44 m holds 8 (40.4 m) and
// leaves 3.6 m.
TEST(BlockModelDefaults, BlockTotals) {
    const BlockModel m = Defaults();
    EXPECT_NEAR(m.VB, 60, kFigureTolerance);
    EXPECT_NEAR(m.VA, 100.0044, 1e-3);
    EXPECT_NEAR(m.parkingLengthVertical, m.VA - 6 - 10, kFigureTolerance);
    EXPECT_NEAR(m.parkingLengthHorizontal, 44, kFigureTolerance);
    EXPECT_EQ(m.parking[kLeft], 16);
    EXPECT_EQ(m.parking[kRight], 16);
    EXPECT_EQ(m.parking[kAbove], 8);
    EXPECT_EQ(m.parking[kBelow], 8);
    EXPECT_NEAR(m.parkingRest[kLeft], m.parkingLengthVertical - 16 * 5.05, kFigureTolerance);
    EXPECT_NEAR(m.parkingRest[kAbove], 3.6, kFigureTolerance);
    EXPECT_NEAR(m.parkingRest[kBelow], 3.6, kFigureTolerance);
    EXPECT_NEAR(m.grid(kLeft, 22), 0.1380, 1e-4);
    EXPECT_NEAR(m.grid(kRight, 22), 0.1380, 1e-4);
    EXPECT_NEAR(m.grid(kAbove, 22), 0.1503, 1e-4);
    EXPECT_NEAR(m.grid(kBelow, 22), 0.1737, 1e-4);
    EXPECT_NEAR(m.totalSurface, 0.6000, 1e-4);
    // The lots 9 + 9 + 8 + 8 carry one house each. 34 houses on 0.6000 ha give 56.66 a hectare,
    // and 48 parking spaces over 34 houses give 1.41.
    EXPECT_EQ(m.totalHouses, 34);
    EXPECT_NEAR(m.summary.dichtheid, 56.66, 0.005);
    EXPECT_NEAR(m.summary.fsi, 0.68, 0.005);
    EXPECT_NEAR(m.summary.uitgeefbaar, 100.00, 0.005);
    EXPECT_NEAR(m.summary.groengemiddeld, 11.35, 0.005);
    EXPECT_NEAR(m.summary.parkeerplaatsengemiddeld, 1.41, 0.005);
    EXPECT_NEAR(m.oostbreedte, 19, kFigureTolerance);
    EXPECT_NEAR(m.noordbreedte, 13.98, kFigureTolerance);
    EXPECT_EQ(m.scaleFactor, 861);
}

// The paved area of the sides above and below subtracts this
// recalculation's green, so the start-up figures already hold the values
// that further recalculations keep.
TEST(BlockModelDefaults, PavedAreaDoesNotDependOnHistory) {
    BlockModel m = Defaults();
    EXPECT_NEAR(m.grid(kAbove, 25), 1115.25, 0.005);
    EXPECT_NEAR(m.grid(kBelow, 25), 1173.79, 0.005);
    EXPECT_NEAR(m.summary.verhardinggemiddeld, 87.62, 0.005);
    // The shares fit the three averages taken together: 100 + 11.35 + 87.62 = 198.97, so 50.3, 5.7
    // and 44.0 per cent.
    EXPECT_EQ(std::lround(m.summary.pruitgeefbaar), 50);
    EXPECT_EQ(std::lround(m.summary.prgroen), 6);
    EXPECT_EQ(std::lround(m.summary.prverharding), 44);
    EXPECT_NEAR(m.summary.pruitgeefbaar + m.summary.prgroen + m.summary.prverharding, 100, 1e-9);

    const double pavedAbove = m.grid(kAbove, 25);
    const double totalPaved = m.totalPaved;
    Cycle(m);
    Cycle(m);
    // Compared exactly, without a tolerance, so even a small drift from one recalculation to the
    // next fails.
    EXPECT_EQ(m.grid(kAbove, 25), pavedAbove);
    EXPECT_EQ(m.totalPaved, totalPaved);
}

// The back paths of the rows above and below lengthen the left and right
// strips; their depth reaches the middle of the left back path.
TEST(BlockModel, PlotDepthOfTheLeftAndRightSides) {
    BlockModel m = Defaults();
    m.grid(kAbove, 20) = 3;
    m.grid(kLeft, 20) = 4;
    Cycle(m);
    for (int side : {kLeft, kRight}) {
        // With lots of 20 m this is 2 + 20 + 2 + 2.5 + 3 + 2 = 31.5 m. The strip is 1.5 + 45 + 0.5
        // = 47 m long, so row 22 holds 47 x 31.5 / 10000 = 0.14805 ha.
        EXPECT_NEAR(m.grid(side, 21), 2 + m.grid(side, 12) + 2 + 2.5 + 6.0 / 2 + 4.0 / 2, kFigureTolerance) << side;
        EXPECT_NEAR(m.grid(side, 22), (3.0 / 2 + m.grid(side, 8) + 1.0 / 2) * m.grid(side, 21) / 10000,
                    kFigureTolerance)
            << side;
    }
}

// Runs RecalculateBlock once and no RefreshGrid: the summary must come from the totals of the same
// pass, not from those of the pass before.
TEST(BlockModel, OneRecalculationLeavesTheSummaryOfItsOwnTotals) {
    BlockModel m = Defaults();
    m.grid(kLeft, block::kHouseWidth) = 6;
    m.RecalculateBlock();
    EXPECT_EQ(m.summary.maaslengte, m.VA);
    EXPECT_EQ(m.summary.Won, m.totalHouses);
    EXPECT_NEAR(m.summary.dichtheid, m.totalHouses / m.totalSurface, kFigureTolerance);
}

struct ParkingCase {
    double stripWidth;
    double spaces;
    double rest;
};

// Crosswise spaces take 2.525 m of kerb instead of 5.05 m, so 44 m holds 17 rather than 8. Row 30
// must show the same number as the parking array.
TEST(BlockModel, ParkingAlongTheTopStreetByStripWidth) {
    const ParkingCase cases[] = {
        {4.8, 17, 44 - 17 * 2.525},  // crosswise from exactly 4.8 m
        {4.79, 8, 44 - 8 * 5.05},
        {0, 0, 44},  // no strip: the whole length is left over
    };
    for (const auto& c : cases) {
        BlockModel m = Defaults();
        m.grid(kAbove, 18) = c.stripWidth;
        Cycle(m);
        EXPECT_EQ(m.parking[kAbove], c.spaces) << c.stripWidth;
        EXPECT_NEAR(m.parkingRest[kAbove], c.rest, kFigureTolerance) << c.stripWidth;
        EXPECT_EQ(m.grid(kAbove, 30), c.spaces);
    }
}

// Row 23 doubles with the number of houses while row 27 halves, as two houses now share what one
// had.
TEST(BlockModel, ThreeStoreysGiveTwoHousesPerLot) {
    BlockModel base = Defaults();
    BlockModel m = Defaults();
    for (int side = kLeft; side <= kBelow; ++side) m.grid(side, 3) = 3;
    Cycle(m);
    for (int side = kLeft; side <= kBelow; ++side) {
        EXPECT_NEAR(m.grid(side, 10), 475, kFigureTolerance);
        EXPECT_EQ(m.housesPerLot[side], 2);
        EXPECT_NEAR(m.grid(side, 29), 2 * base.grid(side, 29), kFigureTolerance);
        EXPECT_NEAR(m.grid(side, 23), 2 * base.grid(side, 23), kFigureTolerance);
        EXPECT_NEAR(m.grid(side, 27), base.grid(side, 27) / 2, kFigureTolerance);
    }
}

// Two storeys of 50 m2 make 100 m2 a lot. A roof of 2.5 m adds 14 m2, where the default 3 m adds
// 20.
TEST(BlockModel, RoofHeightAddsAnAttic) {
    BlockModel m = Defaults();
    m.grid(kLeft, 4) = 2.5;
    m.grid(kAbove, 4) = 2;  // a roof of exactly 2 m adds nothing
    Cycle(m);
    EXPECT_NEAR(m.grid(kLeft, 11), 114, kFigureTolerance);
    EXPECT_NEAR(m.grid(kAbove, 11), 100, kFigureTolerance);
}

// A lot of 40 m2 and 5 m wide would be 8 m long, shorter than the 10 m deep house, so it becomes
// 10 m and 50 m2. No garden is left, and the 1 m front garden makes row 14 equal to 0 - 1 = -1
// until RefreshGrid sets both to 0.
TEST(BlockModel, ShortLotIsLengthenedAndFrontGardenClamped) {
    BlockModel m = Defaults();
    m.grid(kLeft, 1) = 40;
    m.RecalculateBlock();
    EXPECT_NEAR(m.grid(kLeft, 12), 10, kFigureTolerance);
    EXPECT_NEAR(m.grid(kLeft, 1), 50, kFigureTolerance);
    EXPECT_NEAR(m.grid(kLeft, 13), 0, kFigureTolerance);
    EXPECT_NEAR(m.grid(kLeft, 14), -1, kFigureTolerance);
    m.RefreshGrid();
    EXPECT_EQ(m.grid(kLeft, 15), 0);
    EXPECT_EQ(m.grid(kLeft, 14), 0);
}

// The 20 m lot less the 10 m house leaves 10 m of garden, so a front garden of 12 m is cut to 10
// and nothing remains behind.
TEST(BlockModel, DeepFrontGardenIsClampedToTheGarden) {
    BlockModel m = Defaults();
    m.grid(kLeft, 15) = 12;
    Cycle(m);
    EXPECT_EQ(m.grid(kLeft, 15), 10);
    EXPECT_EQ(m.grid(kLeft, 14), 0);
}

// With no width there are no lots to divide the 45 m into, so the whole length is split over both
// ends, 22.5 m each, and the house depth is 0 rather than a division by zero.
TEST(BlockModel, RightSideWithoutHouseWidth) {
    BlockModel m = Defaults();
    m.grid(kRight, 5) = 0;
    Cycle(m);
    EXPECT_EQ(m.grid(kRight, 6), 0);
    EXPECT_NEAR(m.grid(kRight, 7), 22.5, kFigureTolerance);
    EXPECT_NEAR(m.grid(kRight, 8), 45, kFigureTolerance);
    EXPECT_EQ(m.grid(kRight, 9), 0);
}

TEST(BlockModel, NoGroundFloorMeansNoHouses) {
    BlockModel m = Defaults();
    m.grid(kBelow, 2) = 0;
    m.grid(kBelow, 3) = 5;
    Cycle(m);
    EXPECT_EQ(m.housesPerLot[kBelow], 0);
    EXPECT_EQ(m.grid(kBelow, 29), 0);
}

// Only the width beyond 3 m moves from paved to green: for a 4 m path, 1 m x 20 m = 20 m2. At
// exactly 3 m nothing moves.
TEST(BlockModel, WideBackPathCountsAsGreen) {
    BlockModel narrow = Defaults();
    narrow.grid(kLeft, 20) = 3;
    Cycle(narrow);
    BlockModel wide = Defaults();
    wide.grid(kLeft, 20) = 4;
    Cycle(wide);
    double rows24 = 0, rows25 = 0;
    for (int side = kLeft; side <= kBelow; ++side) {
        rows24 += wide.grid(side, 24);
        rows25 += wide.grid(side, 25);
    }
    EXPECT_NEAR(wide.totalGreen, rows24 + (4 - 3) * wide.grid(kLeft, 12), kFigureTolerance);
    EXPECT_NEAR(wide.totalPaved, rows25 - (4 - 3) * wide.grid(kLeft, 12), kFigureTolerance);
    double narrow24 = 0;
    for (int side = kLeft; side <= kBelow; ++side) narrow24 += narrow.grid(side, 24);
    EXPECT_NEAR(narrow.totalGreen, narrow24, kFigureTolerance);
}

// The rule must run before Cycle, since recalculating first would repair the zero surface instead.
// Row 8 becomes 2 x 0 + 2 x 0.01 = 0.02 m, and the 6 houses are the 3 above and 3 below.
TEST(BlockModel, ZeroLotSurfaceRuleOnDoubleClick) {
    BlockModel m = Defaults();
    m.grid(kLeft, 1) = 0;
    EXPECT_TRUE(m.ApplyLeftColumnRules());
    Cycle(m);
    const Cell cells[] = {
        {kLeft, 1, 0.15}, {kLeft, 2, 0},    {kLeft, 3, 0},   {kLeft, 4, 0},  {kLeft, 5, 0},  {kLeft, 6, 2},
        {kLeft, 7, 0.01}, {kLeft, 8, 0.02}, {kLeft, 12, 15}, {kLeft, 20, 0}, {kRight, 1, 0}, {kRight, 2, 0},
        {kRight, 5, 0},   {kRight, 6, 0},   {kAbove, 6, 3},  {kBelow, 6, 3},
    };
    for (const Cell& c : cells)
        EXPECT_NEAR(m.grid(c.side, c.row), c.expected, kFigureTolerance) << "side " << c.side << " row " << c.row;
    EXPECT_EQ(m.totalHouses, 6);
}

TEST(BlockModel, ZeroLotSurfaceWithoutTheRuleIsRepaired) {
    BlockModel m = Defaults();
    m.grid(kLeft, 1) = 0;
    Cycle(m);
    EXPECT_NEAR(m.grid(kLeft, 12), 10, kFigureTolerance);
    EXPECT_NEAR(m.grid(kLeft, 1), 50, kFigureTolerance);
}

// The rule returns false here although it does change row 7. With a width of 0 the lots add
// nothing, so row 8 is just 2 x 0.5 = 1 m.
TEST(BlockModel, EmptyWidthRule) {
    BlockModel m = Defaults();
    m.grid(kLeft, 5) = 0;
    EXPECT_FALSE(m.ApplyLeftColumnRules());
    EXPECT_EQ(m.grid(kLeft, 7), 0.5);
    Cycle(m);
    EXPECT_EQ(m.grid(kLeft, 8), 1);
}

TEST(BlockModel, DivisorsOfZeroGiveNoNumberInsteadOfInfinity) {
    BlockModel m = Defaults();
    for (int side = kLeft; side <= kBelow; ++side)
        for (int row = 1; row <= 20; ++row) m.grid(side, row) = 0;
    Cycle(m);
    EXPECT_TRUE(std::isnan(m.summary.dichtheid));
    EXPECT_TRUE(std::isnan(m.summary.fsi));
    EXPECT_FALSE(m.summary.perHouseValid);
}

// The second half keeps the huge values of the first. The largest double times a width of 5 m
// overflows to infinity, which must travel on into VA.
TEST(BlockModel, AbsurdInputsStayDefined) {
    BlockModel m = Defaults();
    m.grid(kBelow, 2) = 1e9;
    m.grid(kBelow, 3) = 1e9;
    m.grid(kBelow, 4) = 1e9;
    Cycle(m);
    // Far beyond a 16-bit integer, held as a whole number like the other sides.
    EXPECT_GT(m.housesPerLot[kBelow], 32767);
    EXPECT_EQ(m.housesPerLot[kBelow], std::floor(m.housesPerLot[kBelow]));
    m.grid(kLeft, 6) = std::numeric_limits<double>::max();
    Cycle(m);
    EXPECT_TRUE(std::isinf(m.grid(kLeft, 8)));
    EXPECT_TRUE(std::isinf(m.VA));
}

}  // namespace
