/*
 * Draws the block plan onto a canvas, sorts the recorded shapes back into plan parts, and compares
 * them with positions worked out separately from the model. BlockPlanTest supplies a default model
 * and a canvas; a test changes model values, calls Draw, checks that the reading met no problem,
 * and only then builds a Geometry for the expected positions. The changes are not followed by a
 * recalculation, so derived values such as VA keep their defaults unless set. Later tests feed
 * extreme values, where the number of shapes must stay bounded while what lies on the canvas stays
 * complete.
 */
#include "blockplan/BlockPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "PlanShapes.h"
#include "PlanSvg.h"
#include "Tolerance.h"
#include "block/BlockModel.h"
#include "blockplan/Layers.h"
#include "blockplan/VisibleRange.h"
#include "canvas/Canvas.h"

namespace {

using block::kAbove;
using block::kBelow;
using block::kLeft;
using block::kRight;
using canvas::Shape;
using planshapes::Chain;
using planshapes::PlanParts;
using planshapes::Point;
using planshapes::Row;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Where the plan's parts belong, worked out by hand from the model's values.
struct Geometry {
    // Takes the mesh size and margins once, here, but keeps a reference to the model for later
    // calls of c and S. Build it after the last change to the model, or the stored margins and the
    // computed widths belong to different plans. The model must outlive it. A mesh larger than the
    // canvas gives negative margins.
    Geometry(const block::BlockModel& m, const canvas::Canvas& canvas)
        : model(m), width(canvas.ScaleWidth()), height(canvas.ScaleHeight()) {
        planWidth = c(m.VB);
        planHeight = c(m.VA);
        planLeft = (width - planWidth) / 2;
        planTop = (height - planHeight) / 2;
    }

    // Turns metres into canvas millimetres. At scale factor 861, 1 m becomes 1000 / 861 = 1.161
    // mm, and at 2152.5 it becomes 0.465 mm.
    double c(double metres) const { return metres * 1000 / model.scaleFactor; }
    double S(int side, int row) const { return c(model.grid(side, row)); }

    double xLi() const { return planLeft + S(kLeft, 19) / 2; }
    double xLo() const { return planLeft - S(kLeft, 19) / 2; }
    double xRi() const { return planLeft + planWidth - S(kRight, 19) / 2; }
    double xRo() const { return planLeft + planWidth + S(kRight, 19) / 2; }
    double yTi() const { return planTop + S(kAbove, 19) / 2; }
    double yTo() const { return planTop - S(kAbove, 19) / 2; }
    double yBi() const { return planTop + planHeight - S(kBelow, 19) / 2; }
    double yBo() const { return planTop + planHeight + S(kBelow, 19) / 2; }
    double chamfer() const { return c(2.4); }

    // From a street's centre line to the front of its side's lots.
    double Profile(int side) const { return S(side, 19) / 2 + S(side, 18) + S(side, 17) + S(side, 16); }
    double XW() const { return planLeft + Profile(kLeft); }
    double XO() const { return planLeft + planWidth - Profile(kRight); }
    double YN() const { return planTop + Profile(kAbove); }
    // The left and right rows start only after the lots of the row above and that row's back path,
    // so this is their common starting height. It moves when rows 12, 16 to 20 of the side above
    // change.
    double YW() const { return YN() + S(kAbove, 12) + S(kAbove, 20); }
    double YZ() const { return planTop + planHeight - Profile(kBelow); }

    const block::BlockModel& model;
    double width;
    double height;
    double planWidth = 0;
    double planHeight = 0;
    double planLeft = 0;
    double planTop = 0;
};

// A row in its own terms: "along" runs down the row, "across" from the
// street into the lots.
struct RowFrame {
    bool alongY;
    double front;
    double inward;
    double alongStart;
    bool halfLinesAtBack;  // the hatch's half lines reach the back of the house

    double Along(Point p) const { return alongY ? p.y : p.x; }
    double Across(Point p) const { return alongY ? p.x : p.y; }
};

// Gives the four rows one set of terms, so that a test can be written once for all sides. For the
// right and bottom rows the lots lie towards smaller coordinates, hence inward is -1. Left and
// right rows run down from YW, top and bottom rows run right from XW. The default branch stands
// for kBelow.
RowFrame FrameOfRow(const Geometry& g, int side) {
    switch (side) {
        case kLeft: return {true, g.XW(), +1, g.YW(), true};
        case kRight: return {true, g.XO(), -1, g.YW(), false};
        case kAbove: return {false, g.YN(), +1, g.XW(), false};
        default: return {false, g.YZ(), -1, g.XW(), true};
    }
}

void ExpectPoint(Point actual, Point expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kMmTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kMmTolerance) << what;
}

void ExpectLine(const canvas::Shape& s, Point from, Point to, const char* what) {
    ExpectPoint(planshapes::Start(s), from, what);
    ExpectPoint(planshapes::End(s), to, what);
}

// Gives each test its own default model and its own canvas, so changes in one test cannot reach
// another. Both are members, which lets a test draw several times on the same canvas and compare
// the results.
class BlockPlanTest : public ::testing::Test {
protected:
    void SetUp() override { model.LoadBlockDefaults(); }

    // With GRIDVALE_PLAN_SVG naming a folder, a failing test leaves its last drawing there.
    void TearDown() override {
        const char* folder = std::getenv("GRIDVALE_PLAN_SVG");
        if (folder == nullptr || !HasFailure()) return;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Names of parameterised tests contain slashes, which would be taken as folders in the
        // path of the file.
        for (char& ch : name) ch = ch == '/' ? '_' : ch;
        planshapes::WriteSvg(canvas, std::string(folder) + "/" + name + ".svg");
    }

    // Replaces the canvas contents by a fresh drawing and reads it back. The returned parts are
    // meaningful only when their problem text is empty, so callers assert that before indexing
    // into axes, kerbs or rows. The parts can be kept for comparison with a later drawing.
    PlanParts Draw() {
        blockplan::DrawBlockPlan(model, canvas);
        return planshapes::ReadPlan(canvas.Shapes());
    }

    block::BlockModel model;
    canvas::Canvas canvas;
};

// ---------------------------------------------------------------- scale bars

struct ScaleBarCase {
    double VA;
    double VB;
    double scaleFactor;
    std::size_t verticalSegments;
    const char* verticalLabel;
    std::size_t horizontalSegments;
    const char* horizontalLabel;
};

class ScaleBarTest : public BlockPlanTest, public ::testing::WithParamInterface<ScaleBarCase> {};

// The number of segments is the whole tens plus one, and at least one: 9.99 m gives 1, 10 m gives
// 2, 130 m gives 14 and -20 m still gives 1. The label states the length of the bar, not of the
// mesh, so 130 m is marked 140 m. The scale changes the size of a segment but not how many there
// are.
TEST_P(ScaleBarTest, OneSegmentPerStartedTenMetresAlternatingFromBlack) {
    const ScaleBarCase& tc = GetParam();
    model.VA = tc.VA;
    model.VB = tc.VB;
    model.scaleFactor = tc.scaleFactor;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    const Geometry g(model, canvas);
    const double ten = g.c(10);
    auto colourOf = [](std::size_t i) { return i % 2 == 0 ? canvas::kBlack : canvas::kWhite; };

    const double bottom = g.planTop + g.planHeight;
    ASSERT_EQ(p.verticalBar.size(), tc.verticalSegments);
    for (std::size_t i = 0; i < p.verticalBar.size(); ++i) {
        // y grows downwards, so the bar climbs from the bottom of the mesh by subtracting ten
        // metres a segment. Each segment is a box given by two opposite corners, 1 m wide to scale
        // and standing against the left edge of the canvas.
        ExpectLine(p.verticalBar[i], {0, bottom - i * ten}, {g.c(1), bottom - (i + 1) * ten}, "vertical segment");
        EXPECT_EQ(p.verticalBar[i].colour, colourOf(i)) << "vertical segment " << i;
    }
    const double top = bottom - tc.verticalSegments * ten;
    ExpectLine(p.verticalBarLines[0], {0, top}, {g.c(1), top}, "vertical bar top");
    ExpectLine(p.verticalBarLines[1], {g.c(1), bottom}, {g.c(1), top}, "vertical bar edge");
    EXPECT_EQ(p.verticalLabel.text, tc.verticalLabel);
    ExpectPoint(planshapes::Start(p.verticalLabel), {0, top - 4}, "vertical label");

    const double left = g.planLeft;
    const double lower = g.height - g.c(0.3);
    const double upper = g.height - g.c(1.3);
    ASSERT_EQ(p.horizontalBar.size(), tc.horizontalSegments);
    for (std::size_t i = 0; i < p.horizontalBar.size(); ++i) {
        ExpectLine(p.horizontalBar[i], {left + i * ten, lower}, {left + (i + 1) * ten, upper}, "horizontal segment");
        EXPECT_EQ(p.horizontalBar[i].colour, colourOf(i)) << "horizontal segment " << i;
    }
    const double right = left + tc.horizontalSegments * ten;
    ExpectLine(p.horizontalBarLines[0], {right, lower}, {right, upper}, "horizontal bar end");
    ExpectLine(p.horizontalBarLines[1], {left, upper}, {right, upper}, "horizontal bar edge");
    EXPECT_EQ(p.horizontalLabel.text, tc.horizontalLabel);
    // The offsets of the label, 6.3 and 4, are canvas millimetres and do not shrink with the
    // scale, unlike the bar itself.
    ExpectPoint(planshapes::Start(p.horizontalLabel), {right - 6.3, upper - 4}, "horizontal label");
}

INSTANTIATE_TEST_SUITE_P(Bars, ScaleBarTest,
                         ::testing::Values(ScaleBarCase{5, 60, 861, 1, "10 m", 7, "70 m"},
                                           ScaleBarCase{130, 60, 861, 14, "140 m", 7, "70 m"},
                                           ScaleBarCase{130, 60, 2152.5, 14, "140 m", 7, "70 m"},
                                           ScaleBarCase{100.0044, 60, 2152.5, 11, "110 m", 7, "70 m"},
                                           ScaleBarCase{10, 9.99, 861, 2, "20 m", 1, "10 m"},
                                           ScaleBarCase{-20, -5, 861, 1, "10 m", 1, "10 m"},
                                           // Most of this bar lies above the canvas; it is drawn whole all the same.
                                           ScaleBarCase{300, 60, 861, 31, "310 m", 7, "70 m"}));

// ------------------------------------------------- axes, circles, chevron

struct FrameCase {
    double VA;
    double VB;
    double scaleFactor;
};

class FrameMarksTest : public BlockPlanTest, public ::testing::WithParamInterface<FrameCase> {};

// Puts a dash-dot style, a pen of 3 and a stray line on the canvas first. The drawing has to clear
// the line and set its own style and pen width, otherwise ReadPlan would meet a shape that is no
// part of the plan or the style check at the end would fail.
TEST_P(FrameMarksTest, AxesCirclesAndChevronFollowTheMesh) {
    model.VA = GetParam().VA;
    model.VB = GetParam().VB;
    model.scaleFactor = GetParam().scaleFactor;
    // Left-overs of an earlier user of the canvas must not show.
    canvas.SetDrawStyle(canvas::LineStyle::DashDot);
    canvas.SetDrawWidth(3);
    canvas.Line(1, 2, 3, 4);
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    const Geometry g(model, canvas);

    const double right = g.planLeft + g.planWidth;
    const double bottom = g.planTop + g.planHeight;
    ExpectLine(p.axes[0], {g.planLeft, 0}, {g.planLeft, g.height}, "left axis");
    ExpectLine(p.axes[1], {right, 0}, {right, g.height}, "right axis");
    ExpectLine(p.axes[2], {0, g.planTop}, {g.width, g.planTop}, "top axis");
    ExpectLine(p.axes[3], {0, bottom}, {g.width, bottom}, "bottom axis");

    const double radii[] = {g.c(10), g.c(30), g.c(100)};
    for (std::size_t i = 0; i < 3; ++i) {
        ExpectPoint(planshapes::Start(p.circles[i]), {g.planLeft, bottom}, "circle centre");
        EXPECT_NEAR(p.circles[i].r, radii[i], kMmTolerance);
        EXPECT_EQ(p.circles[i].colour, canvas::RGB(255, 0, 0));
    }

    // The apex lies as far above the bottom edge as the mesh lies below the top edge, halfway
    // across the left margin. When the mesh is higher than the canvas, planTop is negative and the
    // apex falls below the bottom edge.
    const Point apex{g.planLeft / 2, g.height - g.planTop};
    ExpectLine(p.chevron[0], {0, g.height}, apex, "chevron rise");
    ExpectLine(p.chevron[1], apex, {g.planLeft, g.height}, "chevron fall");

    const std::vector<canvas::Shape>& shapes = canvas.Shapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // The axes have to be the first four shapes drawn, and the style has to go back to solid
        // straight after them.
        EXPECT_EQ(shapes[i].style, i < 4 ? canvas::LineStyle::DashDot : canvas::LineStyle::Solid) << "shape " << i;
        EXPECT_EQ(shapes[i].penWidth, 1) << "shape " << i;
    }
}

// The last case is a mesh larger than the canvas: negative margins, a chevron pointing down.
INSTANTIATE_TEST_SUITE_P(Meshes, FrameMarksTest,
                         ::testing::Values(FrameCase{100.0044, 60, 861}, FrameCase{100.0044, 60, 2152.5},
                                           FrameCase{150, 100, 861}));

// The two scale factors differ by 2152.5 / 861 = 2.5 exactly, so lengths in the drawing shrink by
// that factor while the middle of the mesh stays on the middle of the canvas.
TEST_F(BlockPlanTest, At1To2500TheMeshIsTwoAndAHalfTimesSmallerAndStaysCentred) {
    const PlanParts at1000 = Draw();
    blockplan::SwitchScale(model);
    const PlanParts at2500 = Draw();
    ASSERT_EQ(at1000.problem, "");
    ASSERT_EQ(at2500.problem, "");
    auto meshWidth = [](const PlanParts& p) { return p.axes[1].x1 - p.axes[0].x1; };
    auto meshCentre = [](const PlanParts& p) { return (p.axes[1].x1 + p.axes[0].x1) / 2; };
    EXPECT_NEAR(meshWidth(at1000), 2.5 * meshWidth(at2500), kMmTolerance);
    EXPECT_NEAR(meshCentre(at2500), canvas.ScaleWidth() / 2, kMmTolerance);
    EXPECT_NEAR(at1000.circles[2].r, 2.5 * at2500.circles[2].r, kMmTolerance);
}

// ---------------------------------------------------------------- kerbs

struct StreetCase {
    double left, right, above, below;  // street widths, metres
    double parking;                    // spaces on every side
    double scaleFactor;
};

class KerbClosureTest : public BlockPlanTest, public ::testing::WithParamInterface<StreetCase> {};

// Chains 1 to 4 run from bottom to top and 5 to 8 from left to right; in each pair the block's own
// kerb comes before the one across the street. Whatever the bays take up, the last lines must
// bring the chain to its corner. With 40 spaces, 20 bays of 10.1 m make 202 m, far past the kerb,
// so the closing line has to run back.
TEST_P(KerbClosureTest, ChainsStartAndEndAtTheirCorners) {
    const StreetCase& tc = GetParam();
    model.grid(kLeft, 19) = tc.left;
    model.grid(kRight, 19) = tc.right;
    model.grid(kAbove, 19) = tc.above;
    model.grid(kBelow, 19) = tc.below;
    model.parking.fill(tc.parking);
    model.scaleFactor = tc.scaleFactor;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    ASSERT_EQ(p.kerbs.size(), 8u);
    const Geometry g(model, canvas);
    const double ch = g.chamfer();

    struct Ends {
        Point begin, finish;
    };
    const Ends expected[8] = {
        {{g.xLi() + ch, g.yBi()}, {g.xLi() + ch, g.yTi()}}, {{g.xLo() - ch, g.yBi()}, {g.xLo() - ch, g.yTi()}},
        {{g.xRi() - ch, g.yBi()}, {g.xRi() - ch, g.yTi()}}, {{g.xRo() + ch, g.yBi()}, {g.xRo() + ch, g.yTi()}},
        {{g.xLi() + ch, g.yTi()}, {g.xRi() - ch, g.yTi()}}, {{g.xLi(), g.yTo() - ch}, {g.xRi(), g.yTo() - ch}},
        {{g.xLi() + ch, g.yBi()}, {g.xRi() - ch, g.yBi()}}, {{g.xLi(), g.yBo() + ch}, {g.xRi(), g.yBo() + ch}},
    };
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE("kerb chain " + std::to_string(k + 1));
        ExpectPoint(p.kerbs[k].Begin(), expected[k].begin, "begin");
        ExpectPoint(p.kerbs[k].Finish(), expected[k].finish, "finish");
        for (const canvas::Shape& line : p.kerbs[k].lines) EXPECT_EQ(line.colour, canvas::kBlack);
    }
    // The block's top and bottom kerbs meet the side kerbs' chamfers.
    ExpectPoint(p.kerbs[4].Begin(), p.kerbs[0].Finish(), "top kerb starts where the left one ends");
    ExpectPoint(p.kerbs[4].Finish(), p.kerbs[2].Finish(), "top kerb ends where the right one ends");
    ExpectPoint(p.kerbs[6].Begin(), p.kerbs[0].Begin(), "bottom kerb starts where the left one starts");
    ExpectPoint(p.kerbs[6].Finish(), p.kerbs[2].Begin(), "bottom kerb ends where the right one starts");
}

// 40 spaces overrun every kerb; -5 draws no bays.
INSTANTIATE_TEST_SUITE_P(Streets, KerbClosureTest,
                         ::testing::Values(StreetCase{6, 6, 6, 6, 8, 861}, StreetCase{0, 12, 3.5, 20, 4, 861},
                                           StreetCase{25, 1, 0, 7.3, 6, 2152.5}, StreetCase{6, 6, 6, 6, 40, 861},
                                           StreetCase{9, 4, 11, 2, -5, 2152.5}));

// The kerb chains of one side, as drawn: its own kerb and the far one.
struct KerbOfSide {
    std::size_t chain;
    bool up;         // travels up (vertical kerb) or right (horizontal kerb)
    double outward;  // direction of the notches: +1 right or down, -1 left or up
    bool chamfered;
};

// The block's own top and bottom kerbs have no chamfer, because they start and end where the
// chamfers of the side kerbs do. Notches point away from the roadway, so the two kerbs of one
// street cut in opposite directions. The order must match the order of the chains in PlanParts.
std::vector<KerbOfSide> KerbsOf(int side) {
    switch (side) {
        case kLeft: return {{0, true, +1, true}, {1, true, -1, true}};
        case kRight: return {{2, true, -1, true}, {3, true, +1, true}};
        case kAbove: return {{4, false, +1, false}, {5, false, -1, true}};
        default: return {{6, false, -1, false}, {7, false, +1, true}};
    }
}

// One move of a chain, measured along its travel and across the kerb.
struct Move {
    double forward;
    double across;
};

// Travelling up means a falling y, so the sign is turned to make forward positive for both kinds
// of kerb. Across keeps the sign of the axis, which is how a notch to the right differs from one
// to the left.
Move MoveOf(const canvas::Shape& s, bool up) {
    return up ? Move{-(s.y2 - s.y1), s.x2 - s.x1} : Move{s.x2 - s.x1, s.y2 - s.y1};
}

struct BayCase {
    int side;
    double parking;
    double strip;                    // S(18), metres
    double rest;                     // left-over strip length, metres
    std::vector<double> bayLengths;  // metres
};

class BayTest : public BlockPlanTest, public ::testing::WithParamInterface<BayCase> {};

// A bay is 9.6 m long and holds 2 spaces, or 4 when the strip is at least 4.8 m wide. A left-over
// fraction of a bay lengthens the middle bay by that part of 5.25 m. So 7 spaces at 2 a bay are
// 3.5: three bays, the second 9.6 + 0.5 x 5.25 = 12.225 m. With 15 at 4 a bay it is 3.75, and the
// middle one measures 9.6 + 0.75 x 5.25 = 13.5375 m.
TEST_P(BayTest, BaysFollowTheLeadInWithTheMiddleOneExtended) {
    const BayCase& tc = GetParam();
    // Sides are numbered from 1, so the first entry is a filler that keeps the index equal to the
    // side.
    double* parking[] = {nullptr, &model.parking[block::kLeft], &model.parking[block::kRight],
                         &model.parking[block::kAbove], &model.parking[block::kBelow]};
    double* rest[] = {nullptr, &model.parkingRest[block::kLeft], &model.parkingRest[block::kRight],
                      &model.parkingRest[block::kAbove], &model.parkingRest[block::kBelow]};
    *parking[tc.side] = tc.parking;
    *rest[tc.side] = tc.rest;
    model.grid(tc.side, 18) = tc.strip;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    ASSERT_EQ(p.kerbs.size(), 8u);
    const Geometry g(model, canvas);
    const double depth = g.c(tc.strip);

    for (const KerbOfSide& kerb : KerbsOf(tc.side)) {
        SCOPED_TRACE("kerb chain " + std::to_string(kerb.chain + 1));
        const std::vector<canvas::Shape>& lines = p.kerbs[kerb.chain].lines;
        const std::size_t leadIn = kerb.chamfered ? 1 : 0;
        const std::size_t closing = kerb.chamfered ? 2 : 1;
        // A chamfered chain has its chamfer, the lead-in, four lines a bay, then the last straight
        // piece and the second chamfer; the others lack both chamfers. Seven spaces on the left
        // give 1 + 1 + 4 x 3 + 2 = 16 lines. Without bays the lead-in and the closing line remain.
        ASSERT_EQ(lines.size(), leadIn + 1 + 4 * tc.bayLengths.size() + closing);

        const Move lead = MoveOf(lines[leadIn], kerb.up);
        // Bays keep 5 m from the corner and share the left-over length equally between both ends.
        // The chain has already covered 2.4 m of those 5 m at its start, so only the difference is
        // drawn. With a rest of 1 m the lead-in is 5 - 2.4 + 0.5 = 3.1 m.
        EXPECT_NEAR(lead.forward, g.c(5) - g.c(2.4) + g.c(tc.rest) / 2, kMmTolerance);
        EXPECT_NEAR(lead.across, 0, kMmTolerance);
        for (std::size_t b = 0; b < tc.bayLengths.size(); ++b) {
            SCOPED_TRACE("bay " + std::to_string(b + 1));
            const std::size_t first = leadIn + 1 + 4 * b;
            const Move in = MoveOf(lines[first], kerb.up);
            const Move along = MoveOf(lines[first + 1], kerb.up);
            const Move out = MoveOf(lines[first + 2], kerb.up);
            const Move gap = MoveOf(lines[first + 3], kerb.up);
            EXPECT_NEAR(in.across, kerb.outward * depth, kMmTolerance);
            EXPECT_NEAR(in.forward, 0, kMmTolerance);
            EXPECT_NEAR(along.forward, g.c(tc.bayLengths[b]), kMmTolerance);
            EXPECT_NEAR(along.across, 0, kMmTolerance);
            EXPECT_NEAR(out.across, -kerb.outward * depth, kMmTolerance);
            EXPECT_NEAR(gap.forward, g.c(0.5), kMmTolerance);
            EXPECT_NEAR(gap.across, 0, kMmTolerance);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bays, BayTest,
    ::testing::Values(BayCase{kLeft, 7, 2.5, 0.5, {9.6, 12.225, 9.6}},      // 2 a bay, fraction 0.5
                      BayCase{kRight, 12, 4.8, 1, {9.6, 9.6, 9.6}},         // 4.8 m is crosswise
                      BayCase{kAbove, 5, 4.8, 0, {10.9125}},                // 4 a bay, fraction 0.25
                      BayCase{kBelow, 6, 5, 2, {12.225}},                   // 4 a bay, fraction 0.5
                      BayCase{kBelow, 9, 2.5, 0, {9.6, 9.6, 12.225, 9.6}},  // the middle bay is the third
                      BayCase{kRight, 15, 5, 0, {9.6, 13.5375, 9.6}},       // fraction 0.75
                      BayCase{kAbove, 8, 4.79, 3.6, {9.6, 9.6, 9.6, 9.6}},  // just under crosswise
                      BayCase{kLeft, 16, 2.5, 3.2044, std::vector<double>(8, 9.6)},
                      BayCase{kRight, 0, 0, 44, {}},   // no strip: straight from chamfer to chamfer
                      BayCase{kAbove, 1, 2.5, 0, {}},  // half a bay is none
                      BayCase{kBelow, -3, 2.5, 1, {}}));

// ------------------------------------------------------------- lot rows

struct LotCase {
    int side;
    double lots;
    double roof;
    int lotLines;
    int hatchedHouses;
};

class LotRowTest : public BlockPlanTest, public ::testing::WithParamInterface<LotCase> {};

// A line follows each whole lot that still has something after it: 7.5 lots give 7 lines, 10 give
// 9 and 1 gives none. Hatching covers whole houses only, and only under a roof higher than 0, with
// 3 full and 6 half lines a house. Ten lots with a 3 m roof therefore give 9 + 9 x 10 = 99 lines.
// A negative number of lots gives a strip of negative length and no lines.
TEST_P(LotRowTest, LinesBetweenWholeLotsAndHatchOverWholeHouses) {
    const LotCase& tc = GetParam();
    model.grid(tc.side, 6) = tc.lots;
    model.grid(tc.side, 4) = tc.roof;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    const Geometry g(model, canvas);
    const RowFrame f = FrameOfRow(g, tc.side);
    const Row& row = p.rows[tc.side - 1];
    const double width = g.S(tc.side, 5);
    const double housesStart = f.alongStart + g.S(tc.side, 7);
    const double houseFront = f.front + f.inward * g.S(tc.side, 15);
    const double houseBack = houseFront + f.inward * g.S(tc.side, 9);
    const double houseMiddle = houseFront + f.inward * g.S(tc.side, 9) / 2;
    const double lotBack = f.front + f.inward * g.S(tc.side, 12);

    // The strip of houses is as long as the number of lots, whole or not.
    EXPECT_NEAR(f.Along(planshapes::End(row.houses)) - f.Along(planshapes::Start(row.houses)), tc.lots * width,
                kMmTolerance);
    ASSERT_EQ(row.lines.size(), static_cast<std::size_t>(tc.lotLines + 9 * tc.hatchedHouses));

    std::vector<double> lotLines, fullHatch;
    int halfLines = 0;
    for (const canvas::Shape& line : row.lines) {
        const double from = f.Across(planshapes::Start(line));
        const double to = f.Across(planshapes::End(line));
        const double along = f.Along(planshapes::Start(line));
        EXPECT_NEAR(along, f.Along(planshapes::End(line)), kMmTolerance) << "lines cross the row";
        EXPECT_EQ(line.colour, canvas::kBlack);
        // Sorts the lines by where they start and end across the row. Where there is no front
        // garden, lot lines and full hatch lines start at the same place, so only the far end
        // tells them apart. Whatever fits neither must be a half hatch line, and the checks in the
        // last branch fail if it is not.
        if (planshapes::Near(from, f.front) && planshapes::Near(to, lotBack)) {
            lotLines.push_back(along);
        } else if (planshapes::Near(from, houseFront) && planshapes::Near(to, houseBack)) {
            fullHatch.push_back(along);
        } else {
            EXPECT_NEAR(from, houseMiddle, kMmTolerance) << "a half hatch line starts mid-house";
            EXPECT_NEAR(to, f.halfLinesAtBack ? houseBack : houseFront, kMmTolerance) << "half line side";
            ++halfLines;
        }
    }
    ASSERT_EQ(lotLines.size(), static_cast<std::size_t>(tc.lotLines));
    for (int k = 1; k <= tc.lotLines; ++k) EXPECT_NEAR(lotLines[k - 1], housesStart + k * width, kMmTolerance);
    ASSERT_EQ(fullHatch.size(), static_cast<std::size_t>(3 * tc.hatchedHouses));
    for (int k = 1; k <= tc.hatchedHouses; ++k) {
        for (int j = 0; j < 3; ++j) {
            // Full hatch lines stand at the start of the house and at one and two thirds of its
            // width, for 5 m at 0, 1.667 and 3.333 m. This also requires them to be drawn house by
            // house in rising order.
            EXPECT_NEAR(fullHatch[3 * (k - 1) + j], housesStart + (k - 1) * width + j * width / 3, kMmTolerance);
        }
    }
    EXPECT_EQ(halfLines, 6 * tc.hatchedHouses);
}

// In the default block the lots are longer than the houses are deep, so lot lines and full hatch lines end
// apart; the left and right rows have a front garden, the top and bottom rows none.
INSTANTIATE_TEST_SUITE_P(Rows, LotRowTest,
                         ::testing::Values(LotCase{kLeft, 7.5, 3, 7, 7}, LotCase{kRight, 10, 3, 9, 10},
                                           LotCase{kAbove, 1, 3, 0, 1}, LotCase{kBelow, 9, 0, 8, 0},
                                           LotCase{kBelow, 7.5, 2, 7, 7}, LotCase{kAbove, 4, -1, 3, 0},
                                           LotCase{kLeft, 0, 3, 0, 0}, LotCase{kRight, -2, 3, 0, 0}));

struct VergeCase {
    int side;
    double verge;  // metres
};

class VergeTest : public BlockPlanTest, public ::testing::WithParamInterface<VergeCase> {};

// Only a verge of exactly 0 is left out. A width of -1 m is still drawn and reaches the other way,
// towards the lots, which is why the signed extent is compared and not its size. The front of the
// lots moves with the verge too, so the Geometry has to be built from the changed model.
TEST_P(VergeTest, VergeLiesBetweenPavementAndStreetUnlessItIsZero) {
    const VergeCase& tc = GetParam();
    model.grid(tc.side, 17) = tc.verge;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    const Row& row = p.rows[tc.side - 1];
    if (tc.verge == 0) {
        EXPECT_FALSE(row.verge.has_value());
        return;
    }
    ASSERT_TRUE(row.verge.has_value());
    const Geometry g(model, canvas);
    const RowFrame f = FrameOfRow(g, tc.side);
    const double from = f.Across(planshapes::Start(*row.verge));
    const double to = f.Across(planshapes::End(*row.verge));
    EXPECT_NEAR(from, f.front - f.inward * g.S(tc.side, 16), kMmTolerance);
    EXPECT_NEAR(to - from, -f.inward * g.c(tc.verge), kMmTolerance);
}

INSTANTIATE_TEST_SUITE_P(Verges, VergeTest,
                         ::testing::Values(VergeCase{kLeft, 0}, VergeCase{kLeft, 2}, VergeCase{kRight, 3},
                                           VergeCase{kAbove, -1}, VergeCase{kBelow, 1.5}, VergeCase{kBelow, 0}));

// The outline across the right street mixes two sources. Width, number, side garden and depth come
// from the left row, giving 7 x 6 = 42 m along and 8 m across, starting 1.5 m down. The 2 m
// between it and the pavement is the front garden set for the right row, and the street profile is
// the right side's, mirrored about the right axis.
TEST_F(BlockPlanTest, HousesAcrossTheRightStreetTakeTheLeftRowsHouses) {
    model.grid(kLeft, 5) = 6;
    model.grid(kLeft, 6) = 7;
    model.grid(kLeft, 7) = 1.5;
    model.grid(kLeft, 9) = 8;
    model.grid(kRight, 5) = 4;
    model.grid(kRight, 6) = 11;
    model.grid(kRight, 7) = 0.25;
    model.grid(kRight, 9) = 12;
    model.grid(kRight, 15) = 2;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    ASSERT_EQ(p.rows[kRight - 1].neighbours.size(), 1u);
    const canvas::Shape acrossRight = p.rows[kRight - 1].neighbours[0];
    const Geometry g(model, canvas);

    const double XR = g.planLeft + g.planWidth + g.Profile(kRight);
    const Point corner{XR + g.c(2), g.YW() + g.c(1.5)};
    ExpectLine(acrossRight, corner, {corner.x + g.c(8), corner.y + 7 * g.c(6)}, "outline");
    EXPECT_EQ(acrossRight.kind, canvas::Shape::Kind::Box);
    EXPECT_EQ(acrossRight.colour, planshapes::kHouseRed);

    // The right row's own houses leave it alone.
    model.grid(kRight, 5) = 7;
    model.grid(kRight, 6) = 3;
    model.grid(kRight, 7) = 4;
    model.grid(kRight, 9) = 5;
    const PlanParts again = Draw();
    ASSERT_EQ(again.problem, "");
    EXPECT_TRUE(planshapes::SameShape(again.rows[kRight - 1].neighbours[0], acrossRight));
}

// ------------------------------------------------------------ back path

struct BackPathCase {
    double path;  // W(20), metres
    double scaleFactor;
    bool shown;
    double stripWidth;  // metres, when shown
};

class BackPathTest : public BlockPlanTest, public ::testing::WithParamInterface<BackPathCase> {};

TEST_P(BackPathTest, StripShowsWhenThePathIsWiderThanThreeMillimetresOnTheCanvas) {
    const BackPathCase& tc = GetParam();
    model.grid(kLeft, 20) = tc.path;
    model.scaleFactor = tc.scaleFactor;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    ASSERT_EQ(p.backPathStrip.has_value(), tc.shown);
    if (!tc.shown) return;
    const Geometry g(model, canvas);
    const Point corner{g.XW() + g.S(kLeft, 12) + g.c(1.5), g.YW()};
    ExpectPoint(planshapes::Start(*p.backPathStrip), corner, "strip corner");
    EXPECT_NEAR(p.backPathStrip->x2 - corner.x, g.c(tc.stripWidth), kMmTolerance);
    EXPECT_NEAR(p.backPathStrip->y2 - corner.y, g.S(kLeft, 8), kMmTolerance);
}

// 3 mm is 2.583 m at 1 : 1000 and 6.4575 m at 1 : 2500; below 3 m the strip lies left of its corner.
INSTANTIATE_TEST_SUITE_P(Paths, BackPathTest,
                         ::testing::Values(BackPathCase{5, 861, true, 2}, BackPathCase{5, 2152.5, false, 0},
                                           BackPathCase{2.8, 861, true, -0.2}, BackPathCase{2.5, 861, false, 0},
                                           BackPathCase{7, 2152.5, true, 4}, BackPathCase{6.4, 2152.5, false, 0}));

// ------------------------------------------------------- scale and repeats

TEST_F(BlockPlanTest, TwoDrawingsGiveTheSamePicture) {
    model.grid(kLeft, 4) = 3;
    model.grid(kLeft, 20) = 5;
    blockplan::DrawBlockPlan(model, canvas);
    const std::vector<canvas::Shape> first = canvas.Shapes();
    ASSERT_EQ(planshapes::ReadPlan(first).problem, "");

    blockplan::DrawBlockPlan(model, canvas);
    const std::vector<canvas::Shape> second = canvas.Shapes();
    blockplan::SwitchScale(model);
    blockplan::DrawBlockPlan(model, canvas);
    blockplan::SwitchScale(model);
    blockplan::DrawBlockPlan(model, canvas);
    const std::vector<canvas::Shape> afterTwoSwitches = canvas.Shapes();

    // Both later pictures must match the first shape by shape and in the same order. This shows
    // that drawing starts from an empty canvas, leaves the model as it was, and that two switches
    // bring back the same scale factor without rounding.
    for (const std::vector<canvas::Shape>* again : {&second, &afterTwoSwitches}) {
        ASSERT_EQ(again->size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_TRUE(planshapes::SameShape((*again)[i], first[i])) << "shape " << i;
        }
    }
}

struct SwitchCase {
    double before;
    double after;
    const char* caption;
};

// Any factor other than 861 switches to 861, so a model holding an unexpected 1000 falls back to
// the first scale rather than staying stuck. The factors are compared exactly.
TEST(ScaleSwitchTest, ClickTogglesBetween1000And2500) {
    const SwitchCase cases[] = {{861, 2152.5, "2500"}, {2152.5, 861, "1000"}, {1000, 861, "1000"}};
    for (const SwitchCase& tc : cases) {
        block::BlockModel model;
        model.scaleFactor = tc.before;
        blockplan::SwitchScale(model);
        EXPECT_EQ(model.scaleFactor, tc.after) << "from " << tc.before;
        EXPECT_STREQ(blockplan::ScaleCaption(model.scaleFactor), tc.caption) << "from " << tc.before;
    }
}

// ------------------------------------------------------------ robustness

struct AbsurdCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*apply)(block::BlockModel&);
};

void FillGrid(block::BlockModel& m, double value) {
    for (int side = 1; side <= 4; ++side) {
        for (int row = 1; row <= block::kRows; ++row) m.grid(side, row) = value;
    }
}

// Each entry upsets one kind of loop or division. Huge counts must not be walked one by one, and a
// width of 0 never moves a position forward. Counts such as 1e17 lie past 2 to the 53rd, about
// 9.007e15, where adding 1 to a double may leave it unchanged, so a loop counting in doubles up to
// them would not end. NaN makes comparisons false, which can defeat a loop's end condition as well
// as a range check.
const AbsurdCase kAbsurdCases[] = {
    {"BillionLots", [](block::BlockModel& m) { m.grid(kLeft, 6) = 1e9, m.grid(kLeft, 4) = 3; }},
    {"BillionLotsOfNoWidth", [](block::BlockModel& m) { m.grid(kAbove, 6) = 1e9, m.grid(kAbove, 5) = 0; }},
    {"BillionLotsOfAHairsWidth", [](block::BlockModel& m) { m.grid(kBelow, 6) = 1e9, m.grid(kBelow, 5) = 1e-9; }},
    {"InfiniteLots", [](block::BlockModel& m) { m.grid(kRight, 6) = kInf; }},
    {"TrillionSpaces", [](block::BlockModel& m) { m.parking[block::kLeft] = 1e12, m.parking[block::kAbove] = 1e12; }},
    {"SpacesPastTwoToThe53",
     [](block::BlockModel& m) { m.parking[block::kRight] = 1e17, m.parking[block::kBelow] = 3e16; }},
    {"LeftOverLengthInfinite", [](block::BlockModel& m) { m.parkingRest[block::kAbove] = -kInf; }},
    {"MeshNotANumber", [](block::BlockModel& m) { m.VA = kNaN, m.VB = kNaN; }},
    {"MeshHuge", [](block::BlockModel& m) { m.VA = 1e300, m.VB = 1e300; }},
    {"MeshNegative", [](block::BlockModel& m) { m.VA = -1e9, m.VB = -1e6; }},
    {"MeshInfinite", [](block::BlockModel& m) { m.VA = kInf, m.VB = -kInf; }},
    {"ScaleZero", [](block::BlockModel& m) { m.scaleFactor = 0; }},
    {"ScaleNegative", [](block::BlockModel& m) { m.scaleFactor = -861; }},
    {"ScaleNotANumber", [](block::BlockModel& m) { m.scaleFactor = kNaN; }},
    {"ScaleTiny", [](block::BlockModel& m) { m.scaleFactor = 1e-300; }},
    {"GridNotANumber", [](block::BlockModel& m) { FillGrid(m, kNaN), m.parking[block::kLeft] = kNaN; }},
    {"GridHuge", [](block::BlockModel& m) { FillGrid(m, 1e308), m.parking[block::kBelow] = 1e308; }},
    {"GridNegative", [](block::BlockModel& m) { FillGrid(m, -1e6), m.parking[block::kRight] = -1e6; }},
};

class AbsurdValuesTest : public BlockPlanTest, public ::testing::WithParamInterface<AbsurdCase> {};

// Draws directly instead of through Draw, as pictures built from NaN or infinite coordinates need
// not be readable as plan parts. What counts is that the call returns, that the number of shapes
// has a ceiling independent of the inputs, and that something is drawn at all.
TEST_P(AbsurdValuesTest, DrawingEndsWithABoundedPicture) {
    GetParam().apply(model);
    blockplan::DrawBlockPlan(model, canvas);
    // Two bars, eight kerbs and four rows of ten lines a lot, each loop capped, plus the single shapes.
    const std::size_t cap = static_cast<std::size_t>(blockplan::kMaxItemsPerLoop);
    const std::size_t bound = 2 * cap + 8 * (4 * cap + 6) + 4 * (10 * cap + 8) + 100;
    EXPECT_LE(canvas.Shapes().size(), bound);
    EXPECT_GT(canvas.Shapes().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Absurd, AbsurdValuesTest, ::testing::ValuesIn(kAbsurdCases),
                         [](const ::testing::TestParamInfo<AbsurdCase>& info) { return info.param.name; });

struct ManyLotsCase {
    double houseWidth;  // W(5), metres
    double sideGarden;  // W(7), metres: a large negative one starts the row far above the canvas
};

class ManyLotsTest : public BlockPlanTest, public ::testing::WithParamInterface<ManyLotsCase> {};

// The cap on each loop must not cost visible lines. At a width of 0.15 m and a side garden of -300
// m, about 2000 lots pass before that offset is made up, so a loop that spent its allowance from
// the first lot on could run out above the canvas. Lines outside the canvas are not counted on
// either side.
TEST_P(ManyLotsTest, ABillionLotsStillShowEveryLotLineOnTheCanvas) {
    model.grid(kLeft, 6) = 1e9;
    model.grid(kLeft, 5) = GetParam().houseWidth;
    model.grid(kLeft, 7) = GetParam().sideGarden;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    const Geometry g(model, canvas);
    const double step = g.S(kLeft, 5);
    const double start = g.YW() + g.S(kLeft, 7);
    // The counting loop below ends only because each step moves down; with a width of 0 it would
    // run on.
    ASSERT_GT(step, 0);

    int expected = 0;
    for (int k = 1; start + k * step <= g.height; ++k) expected += start + k * step >= 0 ? 1 : 0;
    int onCanvas = 0;
    for (const canvas::Shape& line : p.rows[kLeft - 1].lines) {
        const bool lotLine = planshapes::Near(line.x1, g.XW()) && planshapes::Near(line.x2, g.XW() + g.S(kLeft, 12));
        if (lotLine && line.y1 >= 0 && line.y1 <= g.height) ++onCanvas;
    }
    EXPECT_GT(expected, 0);
    EXPECT_EQ(onCanvas, expected);
}

INSTANTIATE_TEST_SUITE_P(Lots, ManyLotsTest,
                         ::testing::Values(ManyLotsCase{5, 0}, ManyLotsCase{0.15, -300}, ManyLotsCase{0.15, 0}));

// Keeps the drawing order, so the first shape returned is the first one drawn on that layer.
// FineLotsTest relies on this to find the area of the left row.
std::vector<Shape> OnLayer(const std::vector<Shape>& shapes, const char* layer) {
    std::vector<Shape> on;
    for (const Shape& s : shapes)
        if (s.layer == layer) on.push_back(s);
    return on;
}

// A plan drawn for the screen is the plan drawn for a vector file: ordinary
// designs have no detail finer than a pixel.
TEST_F(BlockPlanTest, OrdinaryPlansAreTheSameForEveryTarget) {
    // Only the second canvas is told its finest detail; the first keeps whatever a new canvas has.
    // Coordinates are compared exactly, so at both scales the screen setting may not move, merge
    // or drop a single shape of the default block.
    for (const double scale : {861.0, 2152.5}) {
        model.scaleFactor = scale;
        canvas::Canvas fine;
        canvas::Canvas screen;
        screen.SetFinestDetail(canvas::kScreenPixelMm);
        blockplan::DrawBlockPlan(model, fine);
        blockplan::DrawBlockPlan(model, screen);
        ASSERT_EQ(fine.Shapes().size(), screen.Shapes().size());
        for (std::size_t i = 0; i < fine.Shapes().size(); ++i) {
            const Shape& a = fine.Shapes()[i];
            const Shape& b = screen.Shapes()[i];
            EXPECT_TRUE(a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                        a.layer == b.layer)
                << "shape " << i;
        }
    }
}

struct FineLotsCase {
    const char* name;
    double houseWidth;  // metres, on every side
    bool lotLinesAsArea;
    bool hatchAsArea;
};

class FineLotsTest : public BlockPlanTest, public ::testing::WithParamInterface<FineLotsCase> {};

// A million lots a side, drawn for the screen: lot lines and roof
// hatching closer than a pixel become the black area they cover.
TEST_P(FineLotsTest, DetailFinerThanAPixelBecomesAnArea) {
    const FineLotsCase& param = GetParam();
    canvas.SetFinestDetail(canvas::kScreenPixelMm);
    for (int side : {kLeft, kRight, kAbove, kBelow}) {
        model.grid(side, 5) = param.houseWidth;
        model.grid(side, 6) = 1e6;
    }
    ASSERT_GT(model.grid(kLeft, 4), 0) << "the roofs are hatched";
    blockplan::DrawBlockPlan(model, canvas);

    const std::vector<Shape> lotLines = OnLayer(canvas.Shapes(), blockplan::layers::kLotLines);
    const std::vector<Shape> hatch = OnLayer(canvas.Shapes(), blockplan::layers::kRoofHatching);
    const auto fills = [](const std::vector<Shape>& shapes) {
        return std::count_if(shapes.begin(), shapes.end(),
                             [](const Shape& s) { return s.kind == Shape::Kind::Fill && s.colour == canvas::kBlack; });
    };
    EXPECT_EQ(fills(lotLines), param.lotLinesAsArea ? 4 : 0);
    // Four means one area for each side. The size checks after it make sure that no single lines
    // remain on the layer beside the areas.
    EXPECT_EQ(fills(hatch), param.hatchAsArea ? 4 : 0);
    if (param.lotLinesAsArea) {
        EXPECT_EQ(lotLines.size(), 4u);
    }
    if (param.hatchAsArea) {
        EXPECT_EQ(hatch.size(), 4u);
    }

    if (param.lotLinesAsArea) {
        // The left row's area: from its first lot line to the band's end,
        // across from the front line to the back of the lots.
        const Geometry g(model, canvas);
        const double start = g.YW() + g.S(kLeft, 7);
        const Shape& left = lotLines.front();
        EXPECT_NEAR(std::min(left.y1, left.y2), start + g.S(kLeft, 5), 1e-9);
        // A million lots of 0.01 m run for 10 km, so the area has to reach at least the bottom of
        // the canvas. How far beyond it goes is left open, since the drawing may cut it off
        // anywhere past the edge.
        EXPECT_GE(std::max(left.y1, left.y2), g.height);
        EXPECT_NEAR(std::min(left.x1, left.x2), g.XW(), 1e-9);
        EXPECT_NEAR(std::max(left.x1, left.x2), g.XW() + g.S(kLeft, 12), 1e-9);
    }
    if (param.lotLinesAsArea && param.hatchAsArea) {
        EXPECT_LT(canvas.Shapes().size(), 1000u);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, FineLotsTest,
                         ::testing::Values(FineLotsCase{"HairWidth", 0.01, true, true},
                                           FineLotsCase{"HalfAMetre", 0.5, false, true},
                                           FineLotsCase{"ThreeMetres", 3, false, false}),
                         [](const ::testing::TestParamInfo<FineLotsCase>& info) { return info.param.name; });

// Half a trillion bays cannot all be drawn, yet those on the canvas must be complete and the chain
// must still end at its corner. The expected count repeats the lead-in of BayTest and then steps
// up by one bay and its gap, 9.6 + 0.5 = 10.1 m, until it leaves the top of the canvas.
TEST_F(BlockPlanTest, ATrillionSpacesStillShowEveryBayOnTheCanvasAndTheKerbCloses) {
    model.parking[block::kLeft] = 1e12;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    ASSERT_EQ(p.kerbs.size(), 8u);
    const Geometry g(model, canvas);
    const Chain& kerb = p.kerbs[0];
    ExpectPoint(kerb.Finish(), {g.xLi() + g.chamfer(), g.yTi()}, "closing corner");

    // Bay i (from 1) starts its notch at this height; the middle bay lies far beyond the canvas.
    const double firstBay = g.yBi() - g.chamfer() - (g.c(5) - g.c(2.4) + g.c(model.parkingRest[block::kLeft]) / 2);
    const double pitch = g.c(9.6) + g.c(0.5);
    int expected = 0;
    for (double y = firstBay; y >= 0; y -= pitch) expected += y <= g.height ? 1 : 0;
    int onCanvas = 0;
    for (const canvas::Shape& line : kerb.lines) {
        // On this kerb a notch opens with a level move to the right and closes with one to the
        // left. Comparing the signed difference with the strip width therefore counts each bay
        // once, by its opening line.
        const bool notchIn = planshapes::Near(line.x2 - line.x1, g.S(kLeft, 18)) && line.y1 == line.y2;
        if (notchIn && line.y1 >= 0 && line.y1 <= g.height) ++onCanvas;
    }
    EXPECT_GT(expected, 0);
    EXPECT_EQ(onCanvas, expected);
}

}  // namespace

// ---------------------------------------------------------------- layers

namespace layertest {

// An empty list fails as well, since otherwise a part that was not drawn at all would pass for one
// on the right layer.
void ExpectLayer(const std::vector<canvas::Shape>& shapes, const char* layer, const char* what) {
    EXPECT_FALSE(shapes.empty()) << what;
    for (const canvas::Shape& s : shapes) EXPECT_EQ(s.layer, layer) << what << ": " << ::testing::PrintToString(s);
}

}  // namespace layertest

TEST_F(BlockPlanTest, EveryPartLiesOnItsOwnLayer) {
    namespace layers = blockplan::layers;
    // A back path wide enough to show its strip.
    model.grid(kLeft, 20) = 10;
    const PlanParts p = Draw();
    ASSERT_EQ(p.problem, "");
    const Geometry g(model, canvas);
    layertest::ExpectLayer(p.axes, layers::kMeshAxes, "axes");
    layertest::ExpectLayer(p.circles, layers::kDistanceCircles, "circles");
    layertest::ExpectLayer(p.verticalBar, layers::kScaleBars, "vertical bar");
    layertest::ExpectLayer(p.verticalBarLines, layers::kScaleBars, "vertical bar lines");
    layertest::ExpectLayer(p.horizontalBar, layers::kScaleBars, "horizontal bar");
    layertest::ExpectLayer(p.horizontalBarLines, layers::kScaleBars, "horizontal bar lines");
    layertest::ExpectLayer({p.verticalLabel, p.horizontalLabel}, layers::kScaleTexts, "bar labels");
    layertest::ExpectLayer(p.chevron, layers::kChevron, "chevron");
    ASSERT_TRUE(p.backPathStrip.has_value());
    layertest::ExpectLayer({*p.backPathStrip}, layers::kPaths, "back path");

    // A line of a kerb chain is a bay's when it leaves the kerb line or
    // runs beside it; the kerb's own lines lie on it (or are its chamfers).
    int bayLines = 0;
    for (const Chain& chain : p.kerbs) {
        for (const canvas::Shape& line : chain.lines) {
            ASSERT_TRUE(line.layer == layers::kKerbs || line.layer == layers::kParkingBays) << line.layer;
            if (line.layer == layers::kParkingBays) ++bayLines;
        }
    }
    // Three lines a bay: out, along, back.
    EXPECT_GT(bayLines, 0);
    // The gap after a bay lies on the kerb line and so belongs to the kerb layer, although it is
    // drawn as the fourth line of each bay. If it slipped onto the bay layer, the total would in
    // general no longer divide by three.
    EXPECT_EQ(bayLines % 3, 0);

    for (int side : {kLeft, kRight, kAbove, kBelow}) {
        const Row& row = p.rows[side - 1];
        if (row.verge) layertest::ExpectLayer({*row.verge}, layers::kGreen, "verge");
        layertest::ExpectLayer({row.lots}, layers::kGardens, "lots");
        layertest::ExpectLayer({row.houses}, layers::kHouses, "houses");
        layertest::ExpectLayer(row.neighbours, layers::kNeighbouringRows, "neighbours");
        // Lines between lots reach the back of the lot; the hatch stays on the house.
        const RowFrame f = FrameOfRow(g, side);
        int lotLines = 0;
        for (const canvas::Shape& line : row.lines) {
            const double length = std::fabs(f.Across(planshapes::End(line)) - f.Across(planshapes::Start(line)));
            // Tells the two kinds apart by length, which works because the default lots, 17.56 m
            // long or more, are longer than the 10 m deep houses. With a lot as long as its house
            // is deep, a full hatch line would be taken for a lot line.
            const bool lotLine = std::fabs(length - g.S(side, 12)) < kMmTolerance;
            EXPECT_EQ(line.layer, lotLine ? layers::kLotLines : layers::kRoofHatching) << "side " << side;
            lotLines += lotLine;
        }
        // A line after every whole lot but the row's last one.
        const double lots = model.grid(side, 6);
        // Adds 1 for each whole lot that ends before the row does: 9 lots give 8, because the
        // ninth ends the row, while 7.5 would give 7 with the half lot as the last neighbour.
        int wholeLotsWithANeighbour = 0;
        for (double k = 1; k <= std::floor(lots); ++k) wholeLotsWithANeighbour += k < lots;
        EXPECT_EQ(lotLines, wholeLotsWithANeighbour) << "side " << side;
    }
}
