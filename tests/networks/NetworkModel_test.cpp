/*
 * Drives the network model through the calls its screen makes and reads the outcome from its grid,
 * captions, check boxes, level colours, offsets and scale. Apart from the test of the initial
 * state, the tests use a fixture that has already been reset on a block, because the reset is what
 * fills the meshes, densities and level table. Roads (levels 1 to 8) and water (levels 11 to 16)
 * form two chains, in which a mesh is its factor times the mesh one level below. Where the rows of
 * a table could disturb each other, each row starts from a fresh reset or a fresh model.
 */
#include "networks/NetworkModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "Tolerance.h"

namespace networks {
namespace {

// The block's vertical and horizontal mesh in metres, in the order Reset takes them. They are
// equal, so a test that must tell the two apart uses other figures, such as 120 and 90.
constexpr double kVA = 100;
constexpr double kVB = 100;
// Street widths in metres. The first becomes the width of level 1, and so also the distance of one
// side step of level 2; the second is read back through NorthWidth.
constexpr double kOost = 20;
constexpr double kNoord = 15;
// Metres divided by this give drawing units, so 500 m becomes 500 / 8.61 = 58.07. Other scales
// have divisors in proportion: 1 : 25000 has 8.61 x 2.5 = 21.525.
constexpr double kDivisor = 8.61;  // 1 : 10000

const canvas::Colour kBlue = canvas::RGB(0, 0, 255);
const canvas::Colour kLightRed = canvas::RGB(255, 200, 200);

// A model reset on a 100 m x 100 m block.
class NetworkModelTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this reset meets a new model. A test that
    // needs another block calls Reset again.
    void SetUp() override { model.Reset(kVA, kVB, kOost, kNoord); }

    NetworkModel model;
};

// --- Before the first reset -------------------------------------------------

TEST(NetworkModelCreated, HoldsTheScreensInitialState) {
    // A plain TEST with a model of its own, because the fixture would already have reset it.
    NetworkModel model;
    EXPECT_EQ(model.schaal(), "1000");
    EXPECT_TRUE(model.Check1(1));
    for (int n = 2; n <= kLevelCount; ++n) EXPECT_FALSE(model.Check1(n));
    EXPECT_EQ(model.Label1Caption(1), "02 Res. street (100m)");
    EXPECT_EQ(model.Label1Caption(16), "16 River|Canal");
    // A label has no colour until a reset takes one from the level table, so a caller has to allow
    // for the empty optional.
    EXPECT_FALSE(model.Label1Colour(1).has_value());
    EXPECT_EQ(model.Command5Caption(2), "o");
    EXPECT_EQ(model.Command6Caption(16), "o");
    // Row 1 has no "o" buttons, hence an empty caption instead of "o".
    EXPECT_EQ(model.Command5Caption(1), "");
    EXPECT_FALSE(model.ShownValue(CellColumn::W, 1).has_value());
    // The label captions are there from the start, but the level table is still blank: the two
    // agree only after a reset.
    EXPECT_EQ(model.Levels().LevelName(1), "");
}

// --- Reset --------------------------------------------------------------

struct ResetRow {
    // Meshes are in metres and the density in kilometres per square kilometre: for 100 m x 100 m,
    // 0.2 km of road on 0.01 km² gives 20.
    int level;
    double verticalMesh;
    double horizontalMesh;
    double density;  // ((V + H) / 1000) / (V * H / 1e6), worked by hand
    canvas::Colour colour;
};

const std::array<ResetRow, 14> kResetRows = {{
    {1, 100, 100, 0.2 / 0.01, canvas::kBlack},
    {2, 300, 500, 0.8 / 0.15, kBlue},
    {3, 900, 2500, 3.4 / 2.25, kBlue},
    {4, 2700, 12500, 15.2 / 33.75, kBlue},
    {5, 8100, 37500, 45.6 / 303.75, kBlue},
    {6, 24300, 112500, 136.8 / 2733.75, kBlue},
    // 0.01668 against a lower bound of 0.02 / 1.2 = 0.01667.
    {7, 72900, 337500, 410.4 / 24603.75, canvas::kBlack},
    // 0.00556 against 0.0066 / 1.2 = 0.0055.
    {8, 218700, 1012500, 1231.2 / 221433.75, canvas::kBlack},
    {11, 100, 100, 0.2 / 0.01, canvas::kBlack},
    {12, 300, 500, 0.8 / 0.15, kBlue},
    {13, 900, 2500, 3.4 / 2.25, kBlue},
    {14, 2700, 12500, 15.2 / 33.75, kBlue},
    {15, 8100, 37500, 45.6 / 303.75, kBlue},
    {16, 24300, 112500, 136.8 / 2733.75, kBlue},
}};

TEST_F(NetworkModelTest, ResetGivesMeshesDensitiesAndColours) {
    for (const ResetRow& row : kResetRows) {
        SCOPED_TRACE(row.level);
        EXPECT_NEAR(model.Grid().Value(kVerticalMesh, row.level), row.verticalMesh, kFigureTolerance);
        EXPECT_NEAR(model.Grid().Value(kHorizontalMesh, row.level), row.horizontalMesh, kFigureTolerance);
        // Asserted, not expected, because the next line dereferences the optional.
        ASSERT_TRUE(model.Grid().Cell(kDensity, row.level).has_value());
        EXPECT_NEAR(*model.Grid().Cell(kDensity, row.level), row.density, kFigureTolerance);
        EXPECT_EQ(model.DensityColour(row.level), row.colour);
    }
}

TEST_F(NetworkModelTest, ResetLinksTheBlockAndSetsTheScale) {
    EXPECT_EQ(model.Grid().Value(kWidth, 1), kOost);
    EXPECT_EQ(model.NorthWidth(), kNoord);
    EXPECT_EQ(model.ScaleDivisor(), 8.61);
    EXPECT_EQ(model.schaal(), "10000");
    EXPECT_EQ(model.ScaleNumber(), 10000);
    // Row 1 shows the block's own meshes in the two columns where the rows above it show their
    // factors.
    EXPECT_EQ(model.ShownValue(CellColumn::W, 1), kVA);
    EXPECT_EQ(model.ShownValue(CellColumn::O, 1), kVB);
    EXPECT_EQ(model.ShownValue(CellColumn::Z, 1), kOost);
    EXPECT_EQ(model.ShownValue(CellColumn::W, 2), 3.0);
    EXPECT_EQ(model.ShownValue(CellColumn::O, 2), 5.0);
    EXPECT_EQ(model.ShownValue(CellColumn::Z, 16), 300.0);
    EXPECT_EQ(model.ShownValue(CellColumn::W, 11), 1.0);
    EXPECT_EQ(model.Grid().Value(kNormDensity, 2), 6.6666);
    // Level 1 has no factors.
    EXPECT_FALSE(model.Grid().Cell(kVerticalFactor, 1).has_value());
}

TEST_F(NetworkModelTest, ResetLeavesHiddenRowsEmpty) {
    // A sample of the hidden rows, including both that lie between roads and water.
    for (int n : {9, 10, 17, 23, 30}) {
        SCOPED_TRACE(n);
        for (CellColumn column : {CellColumn::W, CellColumn::O, CellColumn::N, CellColumn::Z}) {
            EXPECT_FALSE(model.ShownValue(column, n).has_value());
        }
        // Comparing the optional itself tells a stored 0 from an empty cell; Value would read 0.0
        // for both. Hidden rows do hold zeros for their steps and side states.
        EXPECT_EQ(model.Grid().Cell(kStepsLeft, n), 0.0);
        EXPECT_EQ(model.Grid().Cell(kSideVertical, n), 0.0);
    }
}

TEST_F(NetworkModelTest, ResetPutsEveryOffsetAtZero) {
    for (int n = 1; n <= kLevelCount; ++n) {
        EXPECT_EQ(model.LevelOffset(n).vertical, 0.0);
        EXPECT_EQ(model.LevelOffset(n).horizontal, 0.0);
    }
}

TEST_F(NetworkModelTest, ResetUndoesTheUsersSettingsButKeepsCheckBoxOne) {
    // The calls up to the reset touch each kind of setting: check boxes, steps, both side states,
    // a factor and the label that changes scale and mark. Each must leave no trace, box 1 apart.
    model.ClickCheck(2);
    model.ClickCheck(5);
    model.ClickCheck(1);  // unticks level 1
    model.PressLeft(3);
    model.PressSideHorizontal(4);
    model.PressSideVertical(12);
    model.SetVerticalFactor(2, 4.0);
    model.ClickLevelLabel(7);  // ticks 6 and 7, scale 1 : 2500000, 7 black
    ASSERT_FALSE(model.Check1(1));

    model.Reset(kVA, kVB, kOost, kNoord);

    // Box 1 keeps whatever state the user gave it. It is checked both ways, unticked here and
    // ticked at the end, since a reset that always set or always cleared it would pass one of the
    // two.
    EXPECT_FALSE(model.Check1(1));
    for (int n = 2; n <= kLevelCount; ++n) EXPECT_FALSE(model.Check1(n)) << n;
    EXPECT_EQ(model.Grid().Value(kStepsLeft, 3), 0.0);
    EXPECT_EQ(model.Grid().Value(kSideHorizontal, 4), 0.0);
    EXPECT_EQ(model.Command5Caption(4), "o");
    EXPECT_EQ(model.Command6Caption(12), "o");
    EXPECT_EQ(model.Grid().Value(kVerticalFactor, 2), 3.0);
    EXPECT_EQ(model.schaal(), "10000");
    EXPECT_EQ(model.ScaleDivisor(), 8.61);
    for (int n = 1; n <= kLevelCount; ++n) {
        SCOPED_TRACE(n);
        // After a reset the captions and colours of the labels come from the level table, for
        // hidden rows too.
        EXPECT_EQ(model.Label1Caption(n), model.Levels().LevelName(n));
        ASSERT_TRUE(model.Label1Colour(n).has_value());
        EXPECT_EQ(*model.Label1Colour(n), model.Levels().LevelColour(n));
    }
    // The loop compares the model with itself, so a few literal values pin down what the table
    // holds. A hidden row's name is just its number.
    EXPECT_EQ(model.Label1Caption(7), "08Met.higway(100km)");
    EXPECT_EQ(*model.Label1Colour(7), canvas::RGB(255, 94, 94));
    EXPECT_EQ(model.Label1Caption(10), "10");

    model.ClickCheck(1);
    model.Reset(kVA, kVB, kOost, kNoord);
    EXPECT_TRUE(model.Check1(1));
}

TEST_F(NetworkModelTest, ResetSeatsOnTheBlockAsItIsNow) {
    // A step taken on the old block has to be gone afterwards, which the offset of 0 at the end
    // shows.
    model.PressDown(2);
    model.Reset(120, 90, 18, 12);
    EXPECT_EQ(model.Grid().Value(kVerticalMesh, 1), 120.0);
    EXPECT_EQ(model.Grid().Value(kHorizontalMesh, 1), 90.0);
    EXPECT_EQ(model.Grid().Value(kVerticalMesh, 11), 120.0);
    EXPECT_EQ(model.Grid().Value(kHorizontalMesh, 11), 90.0);
    // The factors are back at 3 and 5, so the new block gives 3 x 120 = 360 and 5 x 90 = 450.
    EXPECT_NEAR(model.Grid().Value(kVerticalMesh, 2), 360.0, kFigureTolerance);
    EXPECT_NEAR(model.Grid().Value(kHorizontalMesh, 2), 450.0, kFigureTolerance);
    EXPECT_EQ(model.Grid().Value(kWidth, 1), 18.0);
    EXPECT_EQ(model.NorthWidth(), 12.0);
    EXPECT_EQ(model.LevelOffset(2).vertical, 0.0);
}

// A mesh of 0 gives no density and no colour rule; nothing divides by zero.
TEST_F(NetworkModelTest, ZeroBlockMeshLeavesDensitiesEmpty) {
    // With meshes of 0 both the street length and the area are 0, and the density would be 0 / 0.
    // The cell has to stay empty, and the colour falls back to black.
    model.Reset(0, 0, 0, 0);
    for (const ResetRow& row : kResetRows) {
        SCOPED_TRACE(row.level);
        EXPECT_FALSE(model.Grid().Cell(kDensity, row.level).has_value());
        EXPECT_FALSE(model.ShownValue(CellColumn::N, row.level).has_value());
        EXPECT_EQ(model.DensityColour(row.level), canvas::kBlack);
        EXPECT_TRUE(std::isfinite(model.LevelOffset(row.level).vertical));
    }
}

TEST_F(NetworkModelTest, AbsurdBlockValuesDoNotBreakTheRecalculation) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The extremes also travel up the chain: from 1e300 the meshes of level 8 are about 2.2e303
    // and 1.0e6, whose product is too large for a double.
    for (double va : {nan, inf, -100.0, 1e-300, 1e300}) {
        SCOPED_TRACE(va);
        // The two street widths are NaN and infinity, so the side step below has bad input of its
        // own to cope with.
        model.Reset(va, 100, nan, inf);
        model.PressDown(2);
        model.PressSideVertical(12);
        for (int n : {1, 2, 8, 11, 16}) {
            const std::optional<double> density = model.Grid().Cell(kDensity, n);
            // Either outcome is accepted: no density, or a finite one. NaN or infinity in the cell
            // fails.
            EXPECT_TRUE(!density || std::isfinite(*density));
        }
    }
}

// --- Density colour at its bounds ------------------------------------------

// A reference density r with r * 1.2 (or r / 1.2) exactly equal to `target`.
double ReferenceHitting(double target, bool upperBound) {
    // Dividing by 1.2 and multiplying again need not give the same double back, so this first
    // guess may miss the target by a rounding step.
    double r = upperBound ? target / kDensityTolerance : target * kDensityTolerance;
    for (int tries = 0; tries < 8; ++tries) {
        const double bound = upperBound ? r * kDensityTolerance : r / kDensityTolerance;
        if (bound == target) return r;
        // Both bounds grow with r, so a bound that is too low moves r up and one that is too high
        // moves it down, one representable double at a time.
        r = std::nextafter(r, bound < target ? INFINITY : -INFINITY);
    }
    // Rounding can skip the target altogether. NaN says so, and the callers assert against it
    // before they use the result.
    return std::nan("");
}

TEST_F(NetworkModelTest, DensityExactlyOnABoundIsBlack) {
    // A 250 m square mesh has a density of exactly 0.5 / 0.0625 = 8 on
    // water level 11, whose factors are 1.
    model.Reset(250, 250, kOost, kNoord);
    // Compared exactly, since the whole test rests on the density being 8 with no rounding error.
    ASSERT_EQ(model.Grid().Cell(kDensity, 11), 8.0);

    const double upper = ReferenceHitting(8.0, true);
    ASSERT_FALSE(std::isnan(upper));
    // The reference is written straight into the grid, so the colour follows only after the
    // explicit recalculation.
    model.Grid().Set(kNormDensity, 11, upper);
    model.RecalculateNetworks();
    EXPECT_EQ(model.DensityColour(11), canvas::kBlack);
    // The next double down puts the upper bound just under 8, so the same density now lies above
    // it. The colour changes on a strict comparison: equal to the bound is still black.
    const double belowUpper = std::nextafter(upper, 0.0);
    // Neighbouring doubles can round to the same product. This makes sure the bound has really
    // moved before the colour is judged.
    ASSERT_LT(belowUpper * kDensityTolerance, 8.0);
    model.Grid().Set(kNormDensity, 11, belowUpper);
    model.RecalculateNetworks();
    EXPECT_EQ(model.DensityColour(11), kLightRed);

    const double lower = ReferenceHitting(8.0, false);
    ASSERT_FALSE(std::isnan(lower));
    model.Grid().Set(kNormDensity, 11, lower);
    model.RecalculateNetworks();
    EXPECT_EQ(model.DensityColour(11), canvas::kBlack);
    // The mirror case: a slightly higher reference lifts the lower bound above 8, and the density
    // counts as too low.
    const double aboveLower = std::nextafter(lower, INFINITY);
    ASSERT_GT(aboveLower / kDensityTolerance, 8.0);
    model.Grid().Set(kNormDensity, 11, aboveLower);
    model.RecalculateNetworks();
    EXPECT_EQ(model.DensityColour(11), kBlue);
}

TEST_F(NetworkModelTest, DenserThanTheReferenceIsLightRed) {
    // Factors of 1 keep level 2 at 100 m x 100 m: density 20 > 6.6666 x 1.2.
    model.SetVerticalFactor(2, 1.0);
    model.SetHorizontalFactor(2, 1.0);
    // The model recalculates within the setters, so no further call is needed before the colour is
    // read.
    EXPECT_EQ(model.DensityColour(2), kLightRed);
}

// --- Offsets ----------------------------------------------------------------

struct OffsetRow {
    const char* name;
    // Runs on a model that has just been reset, so the expected offset is the effect of these
    // calls alone.
    std::function<void(NetworkModel&)> act;
    // The level whose offset is read. It may differ from the level acted on, because a level
    // carries the moves of those below it in its chain.
    int level;
    // Positive is down, and for the horizontal offset positive is right, so a step to the left is
    // expected as a negative figure.
    double vertical;    // drawing units
    double horizontal;  // drawing units
};

// A step moves a level by one mesh of the level below it, and a side state by one width of that
// level. Level 2 down is therefore 100 m, and level 4 up twice is 2 x 900 m upwards. Levels 1 and
// 11 have no level below in their chain and follow rules of their own.
const std::vector<OffsetRow>& OffsetRows() {
    static const std::vector<OffsetRow> rows = {
        // StepsLeft(3) = 1: one horizontal mesh of level 2 (500 m) to the left.
        {"left twice right once, level 3",
         [](NetworkModel& m) {
             m.PressLeft(3);
             m.PressLeft(3);
             m.PressRight(3);
         },
         3, 0, -500 / kDivisor},
        {"left of level 3 moves level 8", [](NetworkModel& m) { m.PressLeft(3); }, 8, 0, -500 / kDivisor},
        {"left of level 3 leaves level 2", [](NetworkModel& m) { m.PressLeft(3); }, 2, 0, 0},
        {"down of level 2", [](NetworkModel& m) { m.PressDown(2); }, 2, 100 / kDivisor, 0},
        {"up twice of level 4",
         [](NetworkModel& m) {
             m.PressUp(4);
             m.PressUp(4);
         },
         4, -2 * 900 / kDivisor, 0},
        // Side state -1: one width of road level 1 (oostbreedte) to the left.
        {"side horizontal of level 2", [](NetworkModel& m) { m.PressSideHorizontal(2); }, 2, 0, -kOost / kDivisor},
        // Water level 12 sits beside road level 2 (30 m), not ditch 11 (1 m).
        {"side vertical of level 12", [](NetworkModel& m) { m.PressSideVertical(12); }, 12, 30 / kDivisor, 0},
        {"side vertical of level 12 moves level 16", [](NetworkModel& m) { m.PressSideVertical(12); }, 16,
         30 / kDivisor, 0},
        // Level 11 moves by sixths and quarters of its own mesh.
        {"down and left of level 11",
         [](NetworkModel& m) {
             // In drawing units this is 16.67 m / 8.61 = 1.94 down and 25 m / 8.61 = 2.90 to the
             // left.
             m.PressDown(11);
             m.PressLeft(11);
         },
         11, 100 / kDivisor / 6, -100 / kDivisor / 4},
        {"side states of level 11 use road level 1",
         [](NetworkModel& m) {
             m.PressSideVertical(11);
             m.PressSideHorizontal(11);
         },
         11, kOost / kDivisor, -kOost / kDivisor},
        {"down of level 12 by the mesh of level 11", [](NetworkModel& m) { m.PressDown(12); }, 12, 100 / kDivisor, 0},
        // Level 1's own steps move only its street patch.
        {"down and left of level 1",
         [](NetworkModel& m) {
             m.PressDown(1);
             m.PressLeft(1);
         },
         2, 0, 0},
        // The offsets rest on this recalculation's meshes: level 2 is 400 m now.
        {"factor change after a step",
         [](NetworkModel& m) {
             // The step is kept as a count, not as a distance, so the later factor turns its 300 m
             // into 400 m.
             m.PressDown(3);
             m.SetVerticalFactor(2, 4.0);
         },
         3, 400 / kDivisor, 0},
        {"width change after a side state",
         [](NetworkModel& m) {
             // The side state is kept as a state as well: it takes the width of level 2 at the
             // time of recalculation, 50 m instead of 30 m.
             m.PressSideHorizontal(3);
             m.SetWidth(2, 50.0);
         },
         3, 0, -50 / kDivisor},
        // A change of scale recomputes the offsets at the new scale.
        {"scale click after a step",
         [](NetworkModel& m) {
             m.PressDown(3);
             m.ClickScale();
         },
         3, 300 / 21.525, 0},
        {"level label after a step",
         [](NetworkModel& m) {
             m.PressDown(3);
             m.ClickLevelLabel(4);
         },
         3, 300 / 215.25, 0},
        {"a factor of 0 below a step",
         [](NetworkModel& m) {
             // Level 2 has a vertical mesh of 0 now, so a step of level 3 covers no distance.
             m.SetVerticalFactor(2, 0.0);
             m.PressDown(3);
         },
         3, 0, 0},
    };
    return rows;
}

TEST_F(NetworkModelTest, OffsetsFollowStepsAndSideStates) {
    for (const OffsetRow& row : OffsetRows()) {
        SCOPED_TRACE(row.name);
        // The rows share the fixture's model; without a reset, steps and factors of one row would
        // add to the next.
        model.Reset(kVA, kVB, kOost, kNoord);
        row.act(model);
        EXPECT_NEAR(model.LevelOffset(row.level).vertical, row.vertical, kMmTolerance);
        EXPECT_NEAR(model.LevelOffset(row.level).horizontal, row.horizontal, kMmTolerance);
    }
}

TEST_F(NetworkModelTest, ScaledSizesFollowTheCurrentScale) {
    // A click moves the scale on to 1 : 25000. Sizes still held from the reset's scale would be
    // 2.5 times too large here.
    model.ClickScale();
    EXPECT_NEAR(model.ScaledSizes(2).verticalMesh, 300 / 21.525, kMmTolerance);
    EXPECT_NEAR(model.ScaledSizes(2).horizontalMesh, 500 / 21.525, kMmTolerance);
    EXPECT_NEAR(model.ScaledSizes(2).width, 30 / 21.525, kMmTolerance);
}

// --- Controls -------------------------------------------------------------

TEST_F(NetworkModelTest, ShiftButtonsCountWithoutLimit) {
    for (int i = 0; i < 100; ++i) model.PressUp(5);
    // Opposite buttons share one signed count: up takes one off kStepsDown, and right takes one
    // off kStepsLeft.
    EXPECT_EQ(model.Grid().Value(kStepsDown, 5), -100.0);
    model.PressDown(5);
    EXPECT_EQ(model.Grid().Value(kStepsDown, 5), -99.0);
    model.PressRight(13);
    model.PressRight(13);
    EXPECT_EQ(model.Grid().Value(kStepsLeft, 13), -2.0);
    // They also work on a level that is not ticked.
    EXPECT_FALSE(model.Check1(13));
}

struct SideRow {
    const char* name;
    int level;
    bool horizontal;
    // The state and caption after each of four clicks. The fourth repeats the first, which shows
    // that the cycle of three closes.
    std::array<double, 4> states;
    std::array<const char*, 4> captions;
};

// The horizontal state goes 0, -1, 1, 0 and the vertical one 0, 1, -1, 0, so the two kinds of
// button start in opposite directions.
const std::array<SideRow, 3> kSideRows = {{
    {"first o button of level 2", 2, true, {-1, 1, 0, -1}, {"<", ">", "o", "<"}},
    {"second o button of level 12", 12, false, {1, -1, 0, 1}, {"v", "^", "o", "v"}},
    {"second o button of level 8", 8, false, {1, -1, 0, 1}, {"v", "^", "o", "v"}},
}};

TEST_F(NetworkModelTest, SideButtonsCycleTheirStateAndCaption) {
    for (const SideRow& row : kSideRows) {
        SCOPED_TRACE(row.name);
        for (std::size_t click = 0; click < row.states.size(); ++click) {
            if (row.horizontal) {
                model.PressSideHorizontal(row.level);
            } else {
                model.PressSideVertical(row.level);
            }
            const int column = row.horizontal ? kSideHorizontal : kSideVertical;
            EXPECT_EQ(model.Grid().Value(column, row.level), row.states[click]);
            const std::string& caption =
                row.horizontal ? model.Command5Caption(row.level) : model.Command6Caption(row.level);
            EXPECT_EQ(caption, row.captions[click]);
        }
    }
}

TEST_F(NetworkModelTest, VerticalFactorChangesTheChainAbove) {
    model.SetVerticalFactor(2, 4.0);
    EXPECT_EQ(model.ShownValue(CellColumn::W, 2), 4.0);
    // The factor replaces 3 by 4 on a block mesh of 100 m, and level 3 still multiplies by its own
    // 3.
    EXPECT_NEAR(model.Grid().Value(kVerticalMesh, 2), 400, kFigureTolerance);
    EXPECT_NEAR(model.Grid().Value(kVerticalMesh, 3), 1200, kFigureTolerance);
    // From level 2 to level 8 there are six more factors of 3, and 3 to the sixth is 729.
    EXPECT_NEAR(model.Grid().Value(kVerticalMesh, 8), 400 * 729, kFigureTolerance);
    // Water keeps its own chain.
    EXPECT_NEAR(model.Grid().Value(kVerticalMesh, 12), 300, kFigureTolerance);
    // (400 + 500) / 1000 = 0.9 km on 400 x 500 / 1000000 = 0.2 km², so 4.5.
    EXPECT_NEAR(*model.Grid().Cell(kDensity, 2), 0.9 / 0.2, kFigureTolerance);
}

TEST_F(NetworkModelTest, HorizontalFactorOfTheDitchChangesTheWaterChain) {
    model.SetHorizontalFactor(11, 2.0);
    EXPECT_NEAR(model.Grid().Value(kHorizontalMesh, 11), 200, kFigureTolerance);
    // The ditch's 200 m times level 12's factor of 5. The road mesh below it must stay at 500 m,
    // since roads do not build on water.
    EXPECT_NEAR(model.Grid().Value(kHorizontalMesh, 12), 1000, kFigureTolerance);
    EXPECT_NEAR(model.Grid().Value(kHorizontalMesh, 2), 500, kFigureTolerance);
}

TEST_F(NetworkModelTest, WidthIsStoredAndRowOneKeepsTheBlockMesh) {
    model.SetWidth(3, 40.0);
    EXPECT_EQ(model.ShownValue(CellColumn::Z, 3), 40.0);
    model.SetWidth(1, 18.25);
    EXPECT_EQ(model.Grid().Value(kWidth, 1), 18.25);

    // The call takes no value: the meshes of row 1 belong to the block, and leaving the cell shows
    // them unchanged.
    model.LeaveBlockMeshCell();
    EXPECT_EQ(model.ShownValue(CellColumn::W, 1), kVA);
    EXPECT_EQ(model.ShownValue(CellColumn::O, 1), kVB);
}

TEST_F(NetworkModelTest, EmptyFactorReadsAsZero) {
    model.SetVerticalFactor(2, std::nullopt);
    EXPECT_FALSE(model.ShownValue(CellColumn::W, 2).has_value());
    EXPECT_EQ(model.Grid().Value(kVerticalMesh, 2), 0.0);
    // The zero carries up the chain, as a later mesh is a product that includes this one.
    EXPECT_EQ(model.Grid().Value(kVerticalMesh, 5), 0.0);
    EXPECT_FALSE(model.ShownValue(CellColumn::N, 2).has_value());
    EXPECT_EQ(model.DensityColour(2), canvas::kBlack);
    // Level 1's density is computed as before.
    EXPECT_NEAR(*model.ShownValue(CellColumn::N, 1), 20, kFigureTolerance);
}

TEST_F(NetworkModelTest, CheckBoxTogglesAndMarksItsLevel) {
    model.ClickCheck(5);
    EXPECT_TRUE(model.Check1(5));
    EXPECT_EQ(model.Levels().LevelColour(5), canvas::kBlack);

    model.ClickCheck(6);
    model.PressDown(6);
    // Once level 6 has been ticked and moved, level 5 has its own colour back and the black mark
    // is on level 6.
    EXPECT_EQ(model.Levels().LevelColour(5), canvas::RGB(255, 140, 140));
    EXPECT_EQ(model.Levels().LevelColour(6), canvas::kBlack);

    // Unticking marks the level just as ticking does.
    model.ClickCheck(6);
    EXPECT_FALSE(model.Check1(6));
    EXPECT_EQ(model.Levels().LevelColour(6), canvas::kBlack);

    // With the second argument true, two clicks leave the box ticked; two plain clicks would have
    // cancelled each other.
    model.ClickCheck(7, true);
    model.ClickCheck(7, true);
    EXPECT_TRUE(model.Check1(7));
}

TEST_F(NetworkModelTest, TextCellsKeepAnEarlierMark) {
    model.ClickCheck(5);
    // Entering a width or a factor recalculates the networks but leaves the level table alone, so
    // the mark set by the check box survives.
    model.SetWidth(3, 50.0);
    model.SetVerticalFactor(4, 2.0);
    EXPECT_EQ(model.Levels().LevelColour(5), canvas::kBlack);
}

TEST_F(NetworkModelTest, ControlsOnRowsWithoutThemDoNothing) {
    // Rows 9, 10, 17 and 30 are hidden, and 0, 31 and -4 lie outside the levels. The false result
    // tells the caller that nothing was done.
    for (int n : {0, 9, 10, 17, 30, 31, -4}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(model.PressDown(n));
        EXPECT_FALSE(model.ClickCheck(n));
        EXPECT_FALSE(model.PressSideHorizontal(n));
        EXPECT_FALSE(model.SetVerticalFactor(n, 7.0));
        EXPECT_FALSE(model.SetWidth(n, 7.0));
        EXPECT_FALSE(model.ClickLevelLabel(n));
        EXPECT_FALSE(model.Check1(n));
        EXPECT_FALSE(model.ShownValue(CellColumn::W, n).has_value());
    }
    // Row 1 has no "o" buttons and no factors.
    EXPECT_FALSE(model.PressSideVertical(1));
    EXPECT_FALSE(model.SetHorizontalFactor(1, 7.0));
    EXPECT_EQ(model.Grid().Value(kSideVertical, 1), 0.0);
    // The refused factor of 7 must not have reached the mesh, nor the refused label clicks the
    // scale.
    EXPECT_EQ(model.Grid().Value(kHorizontalMesh, 1), kVB);
    EXPECT_EQ(model.schaal(), "10000");
}

// --- What each action changes -----------------------------------------------

// What an action leaves behind, beyond its own change: whether level 3 ends
// marked black, whether level 3's meshes were recalculated from a factor
// set behind the model's back, and whether the offsets were recomputed at
// a new scale.
struct EffectRow {
    const char* name;
    std::function<void(NetworkModel&)> act;
    bool marksLevel3;
    bool recalculates;
};

TEST_F(NetworkModelTest, EachActionMarksAndRecalculatesAsItShould) {
    const std::vector<EffectRow> rows = {
        {"check box", [](NetworkModel& m) { m.ClickCheck(3); }, true, false},
        {"<", [](NetworkModel& m) { m.PressLeft(3); }, true, true},
        {">", [](NetworkModel& m) { m.PressRight(3); }, true, true},
        {"v", [](NetworkModel& m) { m.PressDown(3); }, true, true},
        {"^", [](NetworkModel& m) { m.PressUp(3); }, true, true},
        {"first o", [](NetworkModel& m) { m.PressSideHorizontal(3); }, true, true},
        {"second o", [](NetworkModel& m) { m.PressSideVertical(3); }, true, true},
        {"W cell", [](NetworkModel& m) { m.SetVerticalFactor(4, 4.0); }, false, true},
        {"Z cell", [](NetworkModel& m) { m.SetWidth(1, 12.0); }, false, true},
        {"W(1) cell", [](NetworkModel& m) { m.LeaveBlockMeshCell(); }, false, true},
        {"level label", [](NetworkModel& m) { m.ClickLevelLabel(3); }, true, false},
        {"scale", [](NetworkModel& m) { m.ClickScale(); }, false, false},
        {"canvas", [](NetworkModel& m) { m.ClickCanvas(); }, false, false},
    };
    for (const EffectRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh model for each row, since the factor of 7 and the mark would otherwise carry
        // over.
        NetworkModel m;
        m.Reset(kVA, kVB, kOost, kNoord);
        m.ClickCheck(5);  // a mark that any fill of the table clears
        // A factor changed without its action: only a recalculation shows it.
        m.Grid().Set(kVerticalFactor, 3, 7.0);
        // Still 900, as writing to the grid recalculates nothing. An action that does recalculate
        // gives 7 x 300 = 2100.
        const double before = m.Grid().Value(kVerticalMesh, 3);
        row.act(m);
        EXPECT_EQ(m.Levels().LevelColour(3) == canvas::kBlack, row.marksLevel3);
        EXPECT_EQ(m.Grid().Value(kVerticalMesh, 3) != before, row.recalculates);
    }
}

TEST_F(NetworkModelTest, ScaleAndLabelRecomputeTheOffsetsAtTheNewScale) {
    model.PressDown(3);
    const double at10000 = model.LevelOffset(3).vertical;
    model.ClickScale();
    EXPECT_EQ(model.schaal(), "25000");
    // The offset shrinks from 300 / 8.61 = 34.84 to 300 / 21.525 = 13.94. The next figure is again
    // worked from the first one, so an error that built up over scale changes would show.
    EXPECT_NEAR(model.LevelOffset(3).vertical, at10000 * 8.61 / 21.525, kFigureTolerance);
    model.ClickLevelLabel(4);
    EXPECT_NEAR(model.LevelOffset(3).vertical, at10000 * 8.61 / 215.25, kFigureTolerance);
}

TEST_F(NetworkModelTest, TheCanvasAndTheScaleClearAMark) {
    // The plus sign turns each lambda into a plain function pointer. Without it the two have
    // different types and cannot share one list.
    for (auto act : {+[](NetworkModel& m) { m.ClickCanvas(); }, +[](NetworkModel& m) { m.ClickScale(); }}) {
        // On the second pass this click unticks the box, but it marks the level all the same.
        model.ClickCheck(5);
        ASSERT_EQ(model.Levels().LevelColour(5), canvas::kBlack);
        act(model);
        EXPECT_NE(model.Levels().LevelColour(5), canvas::kBlack);
    }
}

// --- Level labels, the scale and the canvas -----------------------------------

struct LabelRow {
    int level;
    // Boxes the label switches on and boxes it switches off. The two lists do not overlap, and a
    // box in neither keeps its state.
    std::vector<int> on;
    std::vector<int> off;
    double divisor;
    const char* caption;
};

// A water level takes the scale of the road level ten below it: 14 and 4 both give 1 : 250000. The
// divisor is 8.61 times the scale number over 10000, so 8.61 x 25 = 215.25.
const std::vector<LabelRow>& LabelRows() {
    static const std::vector<LabelRow> rows = {
        {1, {1}, {}, 8.61, "10000"},
        {2, {2}, {}, 21.525, "25000"},
        {3, {1, 2, 3}, {}, 43.05, "50000"},
        {4, {3, 4}, {2}, 215.25, "250000"},
        {5, {4, 5}, {2, 3}, 430.5, "500000"},
        {6, {5, 6}, {2, 3, 4}, 861, "1000000"},
        {7, {6, 7}, {2, 3, 4, 5}, 2152.5, "2500000"},
        {8, {6, 7, 8}, {2, 3, 4, 5}, 8610, "10000000"},
        {11, {1, 11}, {}, 8.61, "10000"},
        {12, {2, 11, 12}, {}, 21.525, "25000"},
        {13, {1, 2, 3, 12, 13}, {11}, 43.05, "50000"},
        {14, {3, 4, 13, 14}, {2, 11, 12}, 215.25, "250000"},
        {15, {4, 5, 14, 15}, {2, 3, 11, 12, 13}, 430.5, "500000"},
        {16, {5, 6, 15, 16}, {2, 3, 4, 11, 12, 13, 14}, 861, "1000000"},
    };
    return rows;
}

TEST_F(NetworkModelTest, LevelLabelSelectsLevelsAndScale) {
    // Both starts are needed. From a reset a label that forgets to switch a box off goes
    // unnoticed, and with all boxes ticked so does one that forgets to switch a box on.
    for (bool allTicked : {false, true}) {
        for (const LabelRow& row : LabelRows()) {
            SCOPED_TRACE(std::to_string(row.level) + (allTicked ? " from all ticked" : " from reset"));
            model.Reset(kVA, kVB, kOost, kNoord);
            // Covers box 1, which the reset leaves as the previous row had it. Unlike a click,
            // SetCheck1 also works on hidden rows, so those are expected to stay ticked below.
            for (int n = 1; n <= kLevelCount; ++n) model.SetCheck1(n, allTicked || n == 1);
            model.ClickLevelLabel(row.level);

            const std::set<int> on(row.on.begin(), row.on.end());
            const std::set<int> off(row.off.begin(), row.off.end());
            for (int n = 1; n <= kLevelCount; ++n) {
                const bool expected = on.count(n) ? true : off.count(n) ? false : (allTicked || n == 1);
                EXPECT_EQ(model.Check1(n), expected) << "box " << n;
            }
            EXPECT_EQ(model.ScaleDivisor(), row.divisor);
            EXPECT_EQ(model.schaal(), row.caption);
            for (int n = 1; n <= kLevelCount; ++n) {
                // Exactly one level may be black, the one whose label was clicked.
                EXPECT_EQ(model.Levels().LevelColour(n) == canvas::kBlack, n == row.level) << "colour " << n;
            }
        }
    }
}

TEST_F(NetworkModelTest, LevelThreeLabelSwitchesLevelTwoOnButMarksThree) {
    model.SetCheck1(3, true);
    model.ClickLevelLabel(3);
    EXPECT_TRUE(model.Check1(2));
    EXPECT_EQ(model.Levels().LevelColour(3), canvas::kBlack);
    // The label switched level 2 on without marking it, so it shows its normal colour.
    EXPECT_EQ(model.Levels().LevelColour(2), canvas::RGB(255, 209, 209));
}

TEST_F(NetworkModelTest, ScaleLabelCyclesFourScales) {
    // Four scales, starting from the reset's 1 : 10000. The fifth entry repeats the first to show
    // that the cycle closes.
    const std::array<std::pair<double, const char*>, 5> cycle = {
        {{21.525, "25000"}, {43.05, "50000"}, {86.1, "100000"}, {8.61, "10000"}, {21.525, "25000"}}};
    for (const auto& [divisor, caption] : cycle) {
        model.ClickScale();
        EXPECT_EQ(model.ScaleDivisor(), divisor);
        EXPECT_EQ(model.schaal(), caption);
    }
}

TEST_F(NetworkModelTest, ScaleLabelGoesBackToTenThousandFromOtherScales) {
    // These labels give scales outside the cycle of four, from 1 : 250000 to 1 : 10000000. One
    // click on the scale has to lead back into it.
    for (int level : {4, 5, 6, 7, 8, 16}) {
        SCOPED_TRACE(level);
        model.ClickLevelLabel(level);
        model.ClickScale();
        EXPECT_EQ(model.ScaleDivisor(), 8.61);
        EXPECT_EQ(model.schaal(), "10000");
        EXPECT_EQ(model.ScaleNumber(), 10000);
    }
}

TEST_F(NetworkModelTest, ScaleAndCanvasClicksClearTheMarkOnly) {
    model.ClickLevelLabel(4);
    model.ClickCanvas();
    EXPECT_EQ(model.Levels().LevelColour(4), canvas::RGB(255, 163, 163));
    EXPECT_EQ(model.schaal(), "250000");
    EXPECT_TRUE(model.Check1(3));
    EXPECT_TRUE(model.Check1(4));

    // The label of level 4 switched box 2 off, so this click ticks and marks it. The click on the
    // scale then has a mark to clear and a tick to leave alone.
    model.ClickCheck(2);
    model.ClickScale();
    EXPECT_EQ(model.Levels().LevelColour(2), canvas::RGB(255, 209, 209));
    EXPECT_TRUE(model.Check1(2));
}

}  // namespace
}  // namespace networks
