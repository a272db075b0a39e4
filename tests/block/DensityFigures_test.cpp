#include "block/DensityFigures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Tolerance.h"

namespace {

using block::BlockModel;

// The default block worked out by hand from its inputs:
//  - every side has a ground floor of 50 m2 per lot (row 2);
//  - lots (row 6): left 9 (typed); right Int(45 / 5) = 9, the left row being
//    9 x 5 m = 45 m; above and below Int(41 / 5) = 8, their span being the
//    two lot lengths 9 x 100 / 45 = 20 m each plus the 1 m back path.
//    Built ground: 50 x (9 + 9 + 8 + 8) = 1700 m2.
//  - floor space per lot (row 11): 2 storeys x 50 = 100, plus the attic
//    under a 3 m roof, (10 - 2 x 3) x 5 = 20, so 120; one house per lot,
//    120 x 34 = 4080 m2 in all.
//  - the mesh: VB = 2 + 41 + 2 + 2.5 + 6/2 on the left street plus
//    2 + 2 + 2.5 + 6/2 on the right = 60 m; VA = the back paths 1 + the row
//    45 + the plot depths above and below, each 0.5 + lot length + 1.49 +
//    2.5 + 3 with lot lengths 8 x 90 / 41 and 8 x 110 / 41.
//  - the block's surface is the four sides' surfaces, which add up to the
//    mesh VA x VB.
TEST(DensityFigures, DefaultBlockByHand) {
    BlockModel m;
    m.LoadBlockDefaults();
    const double va = 1 + 45 + (0.5 + 8 * 90 / 41.0 + 1.49 + 2.5 + 3) + (0.5 + 8 * 110 / 41.0 + 1.49 + 2.5 + 3);
    const double vb = 60;
    const double surface = va * vb;  // m2
    const double gsi = 1700 / surface;
    const double fsi = 4080 / surface;

    const block::DensityFigures d = block::DensityFiguresOf(m);
    EXPECT_NEAR(m.VA, va, kFigureTolerance);
    EXPECT_NEAR(d.gsi, gsi, kFigureTolerance);
    EXPECT_NEAR(d.fsi, fsi, kFigureTolerance);
    EXPECT_NEAR(d.fsi, m.summary.fsi, kFigureTolerance);       // the FSI the summary shows
    EXPECT_NEAR(d.layers, 4080.0 / 1700.0, kFigureTolerance);  // 2.4 storeys on average
    EXPECT_NEAR(d.osr, (surface - 1700) / 4080, kFigureTolerance);
    // One street of VA and one of VB per mesh, in km per km2.
    EXPECT_NEAR(d.networkDensity, ((va + vb) / 1000) / (va * vb / 1e6), kFigureTolerance);
    // Around 0.28 and 0.68: a low-rise terraced block.
    EXPECT_NEAR(d.gsi, 0.2833, 1e-4);
    EXPECT_NEAR(d.fsi, 0.6800, 1e-4);
}

// Figures from set totals: each is "no value" exactly where its divisor is 0.
TEST(DensityFigures, NoValueWhereADivisorIsZero) {
    struct Case {
        const char* name;
        double groundFloor, lots, surfaceHa, floorSpace, va, vb;
        bool gsi, fsi, osr, layers, network;  // whether each has a value
    };
    const Case cases[] = {
        {"all there", 100, 10, 0.5, 3000, 100, 50, true, true, true, true, true},
        {"no surface", 100, 10, 0, 3000, 100, 50, false, false, false, false, true},
        {"nothing built", 0, 10, 0.5, 0, 100, 50, true, true, false, false, true},
        {"no floor space", 100, 10, 0.5, 0, 100, 50, true, true, false, true, true},
        {"no mesh", 100, 10, 0.5, 3000, 0, 50, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockModel m;
        for (int side = block::kLeft; side <= block::kBelow; ++side) {
            m.grid(side, block::kGroundFloorSurface) = c.groundFloor;
            m.grid(side, block::kLots) = c.lots;
        }
        m.totalSurface = c.surfaceHa;
        m.totalFloorSpace = c.floorSpace;
        m.VA = c.va;
        m.VB = c.vb;
        const block::DensityFigures d = block::DensityFiguresOf(m);
        EXPECT_EQ(!std::isnan(d.gsi), c.gsi);
        EXPECT_EQ(!std::isnan(d.fsi), c.fsi);
        EXPECT_EQ(!std::isnan(d.osr), c.osr);
        EXPECT_EQ(!std::isnan(d.layers), c.layers);
        EXPECT_EQ(!std::isnan(d.networkDensity), c.network);
    }
    // The first case in numbers: 4 x 100 x 10 = 4000 m2 built on 5000 m2.
    BlockModel m;
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        m.grid(side, block::kGroundFloorSurface) = 100;
        m.grid(side, block::kLots) = 10;
    }
    m.totalSurface = 0.5;
    m.totalFloorSpace = 3000;
    m.VA = 100;
    m.VB = 50;
    const block::DensityFigures d = block::DensityFiguresOf(m);
    EXPECT_DOUBLE_EQ(d.gsi, 0.8);
    EXPECT_DOUBLE_EQ(d.fsi, 0.6);
    EXPECT_DOUBLE_EQ(d.osr, 0.2 / 0.6);
    EXPECT_DOUBLE_EQ(d.layers, 0.75);
    EXPECT_DOUBLE_EQ(d.networkDensity, 0.15 / 0.005);  // 30 km/km2
}

}  // namespace
