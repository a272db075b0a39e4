/*
 * Draws a network model onto a 100 mm x 150 mm canvas and checks the shapes that come out: street
 * patch, road and water bands, scale bar, scale text and distance circles. A test changes the
 * model through its clicks, ticks, steps or grid, then looks at the canvas, which draws the model
 * afresh at each look. Shapes are told apart by colour, kind and extent, and often by index too,
 * so the drawing order is part of what is checked. Expected positions are worked out in metres,
 * divided by the scale divisor and measured from the canvas centre, with y growing downwards. A
 * pressed or clicked level is marked black until the canvas is clicked, so tests that look for a
 * level's own colour click the canvas first.
 */
#include "networkplan/NetworkPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Tolerance.h"

namespace networkplan {
namespace {

using canvas::Shape;
using networks::NetworkModel;

constexpr double kWidthMm = 100;
constexpr double kHeightMm = 150;
// Half of the width and height above. Streets, bands and circles are measured from this point, so
// it has to change together with the canvas size.
constexpr double kCX = 50;
constexpr double kCY = 75;
// Metres of ground per millimetre of canvas at the scale a reset model starts with: a 100 m mesh
// becomes 100 / 8.61 = 11.614 mm. Tests that change the scale can't use it and ask the model or
// work from the segment length instead.
constexpr double kDivisor = 8.61;

// Gives three decimals, so 0.4 becomes "0.400". snprintf never writes past the buffer: a longer
// number is cut to 63 characters.
std::string PointText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string CommaText(double value) {
    std::string text = PointText(value);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// These repeat the level table's colours for levels 1, 2 and 12. The tests find a level's shapes
// by colour alone, so this works only while no two drawn levels share one.
const canvas::Colour kStreetGrey = canvas::RGB(110, 110, 110);
const canvas::Colour kLevel2 = canvas::RGB(255, 209, 209);
const canvas::Colour kLevel12 = canvas::RGB(175, 175, 255);

// The picture of a model as it stands, drawn anew at each look, as the
// screen draws after each action. Earlier pictures are kept, so a test may
// hold on to the shapes of one look while it takes another.
class DrawnCanvas {
public:
    explicit DrawnCanvas(const networks::NetworkModel& model) : model_(model) {}
    const std::vector<canvas::Shape>& Shapes() const {
        // A deque keeps references to its elements valid when another is added at the end. With a
        // vector, a second look could move the earlier canvases and leave a test's shape
        // references dangling.
        canvas::Canvas& canvas = drawn_.emplace_back(kWidthMm, kHeightMm);
        DrawNetworks(model_, canvas, format);
        return canvas.Shapes();
    }

    // Read at each look, so a test may replace it before asking for the shapes. The default writes
    // a decimal comma.
    ScaleTextFormatter format = CommaText;

private:
    // Held by reference, so each look sees the model's present state. The model has to outlive
    // this object.
    const networks::NetworkModel& model_;
    // Mutable because looking is const for the caller, though each look stores one more picture.
    mutable std::deque<canvas::Canvas> drawn_;
};

// A model reset on a 100 m x 100 m block, drawn onto a 100 mm x 150 mm
// canvas.
class NetworkPlanTest : public ::testing::Test {
protected:
    // Vertical mesh 100 m, horizontal mesh 100 m, vertical streets 20 m wide and horizontal
    // streets 15 m wide. The two widths differ, so a mix-up of the directions shows in the
    // expected edges.
    void SetUp() override { model.Reset(100, 100, 20, 15); }

    // Ticks levels as the program does and draws again.
    void Tick(std::initializer_list<int> levels) {
        // Only adds ticks. Level 1 is already ticked after a reset, so its 12 streets are in the
        // picture as well unless a test unticks it.
        for (int n : levels) model.SetCheck1(n, true);
        model.ClickCanvas();
    }

    std::vector<canvas::Shape> OfColour(canvas::Colour colour) const {
        std::vector<canvas::Shape> result;
        for (const canvas::Shape& s : canvas.Shapes()) {
            // Circles and texts are left out, but the scale bar's boxes and lines are not. Asking
            // for black therefore returns parts of the bar too, and the caller has to filter them.
            if (s.colour == colour && s.kind != canvas::Shape::Kind::Circle && s.kind != canvas::Shape::Kind::Text)
                result.push_back(s);
        }
        return result;
    }

    // Filled boxes spanning the whole canvas width: horizontal bands.
    static std::vector<canvas::Shape> Horizontal(const std::vector<canvas::Shape>& shapes) {
        std::vector<canvas::Shape> result;
        for (const canvas::Shape& s : shapes) {
            // Exact comparison works because full bands end precisely on the canvas edges. Street
            // patches and scale bar segments are shorter and drop out. A box over the whole canvas
            // passes both this filter and the vertical one.
            if (s.kind == canvas::Shape::Kind::Fill && s.x1 == 0 && s.x2 == kWidthMm) result.push_back(s);
        }
        return result;
    }

    // Filled boxes spanning the whole canvas height: vertical bands.
    static std::vector<canvas::Shape> Vertical(const std::vector<canvas::Shape>& shapes) {
        std::vector<canvas::Shape> result;
        for (const canvas::Shape& s : shapes) {
            if (s.kind == canvas::Shape::Kind::Fill && s.y1 == 0 && s.y2 == kHeightMm) result.push_back(s);
        }
        return result;
    }

    // Position in drawing order, counting shapes of any kind. A missing colour gives the number of
    // shapes, which is larger than any real index, so an "is before" check against it passes
    // wrongly unless the test first makes sure that the colour is there.
    std::size_t IndexOfFirst(canvas::Colour colour) const {
        const auto& shapes = canvas.Shapes();
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (shapes[i].colour == colour) return i;
        }
        return shapes.size();
    }

    std::size_t IndexOfLast(canvas::Colour colour) const {
        const auto& shapes = canvas.Shapes();
        // Runs on i and reads i - 1, because an unsigned index counting down to 0 would wrap round
        // instead of ending the loop.
        for (std::size_t i = shapes.size(); i > 0; --i) {
            if (shapes[i - 1].colour == colour) return i - 1;
        }
        return shapes.size();
    }

    // Returns a pointer into the picture drawn by this call. It stays valid through later looks
    // because the earlier pictures are kept.
    const canvas::Shape* Text() const {
        for (const canvas::Shape& s : canvas.Shapes()) {
            if (s.kind == canvas::Shape::Kind::Text) return &s;
        }
        return nullptr;
    }

    // Must be declared before the canvas: members are built in this order and destroyed in
    // reverse, so the model exists for as long as the canvas refers to it.
    NetworkModel model;
    DrawnCanvas canvas{model};
};

// Scale bar: 10 + 4 segments, 4 lines, 1 text; then 8 circles.
constexpr std::size_t kFrameShapes = 10 + 4 + 4 + 1 + 8;

TEST_F(NetworkPlanTest, WithNoLevelTickedOnlyTheScaleBarAndCirclesAreDrawn) {
    // Level 1 is ticked after the reset, so one click on its check box unticks it and leaves no
    // level to draw.
    model.ClickCheck(1);
    ASSERT_FALSE(model.Check1(1));
    EXPECT_EQ(canvas.Shapes().size(), kFrameShapes);
}

TEST_F(NetworkPlanTest, DrawingStartsFromAClearCanvas) {
    model.ClickCanvas();
    // Each look uses a new canvas, so equal counts show that a click on the canvas leaves nothing
    // behind in the model that would be drawn twice.
    const std::size_t once = canvas.Shapes().size();
    model.ClickCanvas();
    EXPECT_EQ(canvas.Shapes().size(), once);
}

TEST_F(NetworkPlanTest, StreetPatchOfAHundredMetreMeshHasSixStreetsEachWay) {
    const double sv = 100 / kDivisor;
    // The patch reaches 300 m, or 34.843 mm, from the centre each way. With a 100 m mesh the ratio
    // is 3, which gives the streets floor(-3) + 1 = -2 up to 3.
    const double r = 300 / kDivisor;
    const double nw = 15 / kDivisor;
    const double sw = 20 / kDivisor;
    const std::vector<canvas::Shape> streets = OfColour(kStreetGrey);
    ASSERT_EQ(streets.size(), 12u);
    // Horizontal streets first, for i = -2 to 3: one more below the centre.
    for (int k = 0; k < 6; ++k) {
        // For k = 0, i is -2: the street's centre lies at 75 - 23.229 = 51.771 mm, and its 1.742
        // mm width puts the edges at 50.900 and 52.642.
        const int i = k - 2;
        const canvas::Shape& s = streets[k];
        EXPECT_EQ(s.kind, canvas::Shape::Kind::Fill);
        EXPECT_NEAR(s.x1, kCX - r, kMmTolerance);
        EXPECT_NEAR(s.x2, kCX + r, kMmTolerance);
        EXPECT_NEAR(s.y1, kCY + i * sv - nw / 2, kMmTolerance);
        EXPECT_NEAR(s.y2, kCY + i * sv + nw / 2, kMmTolerance);
    }
    for (int k = 0; k < 6; ++k) {
        const int i = k - 2;
        // The vertical streets follow the six horizontal ones, so their indices start at 6. The
        // same spacing serves here because both meshes are 100 m.
        const canvas::Shape& s = streets[6 + k];
        EXPECT_NEAR(s.x1, kCX + i * sv - sw / 2, kMmTolerance);
        EXPECT_NEAR(s.x2, kCX + i * sv + sw / 2, kMmTolerance);
        EXPECT_NEAR(s.y1, kCY - r, kMmTolerance);
        EXPECT_NEAR(s.y2, kCY + r, kMmTolerance);
    }
}

// One mesh and scale with the street loop expected for it. firstStreet is the loop's first index,
// counted in meshes from the centre, and not a position in the shape list.
struct PatchRow {
    double verticalMesh;  // metres
    int scaleClicks;
    int firstStreet;
    int streets;
};

// 300 / mesh gives the loop: from floor(-ratio) + 1 while i <= ratio.
const std::array<PatchRow, 8> kPatchRows = {{
    {100, 0, -2, 6},
    {100, 1, -2, 6},
    {100, 2, -2, 6},
    {100, 3, -2, 6},
    {90, 0, -3, 7},  // ratio 3.33
    {300, 0, 0, 2},  // ratio 1
    {600, 0, 0, 1},  // ratio 0.5
    {75, 2, -3, 8},  // ratio 4
}};

// Patch radius and mesh are divided by the same divisor, so a change of scale resizes the patch
// but leaves its number of streets alone. At 75 m the ratio is 4, and the streets run from -3 to
// 4, eight in all, whatever the scale.
TEST_F(NetworkPlanTest, StreetCountFollowsTheMeshAtEveryScale) {
    for (const PatchRow& row : kPatchRows) {
        SCOPED_TRACE(std::to_string(row.verticalMesh) + " m, clicks " + std::to_string(row.scaleClicks));
        model.Reset(row.verticalMesh, 100, 20, 15);
        for (int c = 0; c < row.scaleClicks; ++c) model.ClickScale();
        // Taken from the model after the clicks, so the expected lengths follow the scale that was
        // reached.
        const double divisor = model.ScaleDivisor();
        const double r = 300 / divisor;
        std::vector<canvas::Shape> horizontal;
        for (const canvas::Shape& s : OfColour(kStreetGrey)) {
            // Both directions share one colour, so the horizontal streets are picked by their
            // length of twice the radius. The vertical ones are only 20 m wide.
            if (std::abs((s.x2 - s.x1) - 2 * r) < kMmTolerance) horizontal.push_back(s);
        }
        ASSERT_EQ(horizontal.size(), static_cast<std::size_t>(row.streets));
        const double sv = row.verticalMesh / divisor;
        EXPECT_NEAR(horizontal.front().y1, kCY + row.firstStreet * sv - 15 / divisor / 2, kMmTolerance);
    }
}

// One press to the left moves level 1 by a quarter of its mesh, 2.904 mm, and each press down by a
// sixth, so two presses give 3.871 mm. Street ends and street centres are both checked, because
// the patch has to move as a whole.
TEST_F(NetworkPlanTest, StepsOfLevelOneMoveThePatchInQuartersAndSixths) {
    model.PressLeft(1);
    model.PressDown(1);
    model.PressDown(1);
    model.ClickCanvas();  // clears the mark
    const double sv = 100 / kDivisor;
    const double dx = -sv / 4;
    const double dy = 2 * sv / 6;
    // Finds nothing if the canvas click above is dropped, since a pressed level is still black
    // then.
    const std::vector<canvas::Shape> streets = OfColour(kStreetGrey);
    ASSERT_EQ(streets.size(), 12u);
    EXPECT_NEAR(streets[0].x1, kCX - 300 / kDivisor + dx, kMmTolerance);
    EXPECT_NEAR(streets[0].y1, kCY - 2 * sv - 15 / kDivisor / 2 + dy, kMmTolerance);
    EXPECT_NEAR(streets[6].x1, kCX - 2 * sv - 20 / kDivisor / 2 + dx, kMmTolerance);
    EXPECT_NEAR(streets[6].y1, kCY - 300 / kDivisor + dy, kMmTolerance);
}

TEST_F(NetworkPlanTest, BandGridOfLevelTwo) {
    Tick({2});
    // 75 / (300 / 8.61) = 2.15: i = -3 to 2; 50 / (500 / 8.61) = 0.86: i = -1 to 0.
    const double sv = 300 / kDivisor;
    const double sh = 500 / kDivisor;
    const double sw = 30 / kDivisor;
    const std::vector<canvas::Shape> bands = OfColour(kLevel2);
    ASSERT_EQ(bands.size(), 8u);
    for (int k = 0; k < 6; ++k) {
        // The loop starts at floor(-2.15) = -3, without the extra 1 of the street patch. Band -3
        // has its centre at 75 - 104.53 = -29.53 mm, above the canvas, and is still among the
        // shapes, so the count of eight includes bands that can't be seen.
        const int i = k - 3;
        EXPECT_NEAR(bands[k].x1, 0, kMmTolerance);
        EXPECT_NEAR(bands[k].x2, kWidthMm, kMmTolerance);
        EXPECT_NEAR(bands[k].y1, kCY + i * sv - sw / 2, kMmTolerance);
        EXPECT_NEAR(bands[k].y2, kCY + i * sv + sw / 2, kMmTolerance);
    }
    for (int k = 0; k < 2; ++k) {
        const int i = k - 1;
        EXPECT_NEAR(bands[6 + k].x1, kCX + i * sh - sw / 2, kMmTolerance);
        EXPECT_NEAR(bands[6 + k].x2, kCX + i * sh + sw / 2, kMmTolerance);
        EXPECT_NEAR(bands[6 + k].y1, 0, kMmTolerance);
        EXPECT_NEAR(bands[6 + k].y2, kHeightMm, kMmTolerance);
    }
}

// Presses on level 2 with the bands expected afterwards. The first index of each direction stays
// at -3 and -1 in each row; only the number of bands grows. Three presses down turn 6 horizontal
// bands into 6 + 2 x 3 = 12.
struct ExtensionRow {
    const char* name;
    int down;  // presses of "v" (negative: "^")
    int left;  // presses of "<" (negative: ">")
    int horizontalFirst;
    std::size_t horizontalBands;
    int verticalFirst;
    std::size_t verticalBands;
};

// The loop gains 2 x |steps| bands at its upper end only, whichever way
// the level moved.
const std::array<ExtensionRow, 4> kExtensionRows = {{
    {"down 3", 3, 0, -3, 12, -1, 2},
    {"up 3", -3, 0, -3, 12, -1, 2},
    {"right 2", 0, -2, -3, 6, -1, 6},
    {"left 1 down 1", 1, 1, -3, 8, -1, 4},
}};

TEST_F(NetworkPlanTest, StepsExtendTheBandLoopAtItsUpperEnd) {
    const double sv = 300 / kDivisor;
    const double sh = 500 / kDivisor;
    const double sw = 30 / kDivisor;
    for (const ExtensionRow& row : kExtensionRows) {
        SCOPED_TRACE(row.name);
        // Each row counts its presses from zero, so the steps of the row before have to be gone.
        model.Reset(100, 100, 20, 15);
        model.SetCheck1(2, true);
        for (int k = 0; k < std::abs(row.down); ++k) row.down > 0 ? model.PressDown(2) : model.PressUp(2);
        for (int k = 0; k < std::abs(row.left); ++k) row.left > 0 ? model.PressLeft(2) : model.PressRight(2);
        model.ClickCanvas();  // clears the mark
        // Level 2 moves by meshes of level 1 (100 m).
        const double offsetY = row.down * 100 / kDivisor;
        // Left is positive in the table but x grows to the right, hence the minus sign. For y the
        // signs agree: three presses down give 300 m, or 34.84 mm.
        const double offsetX = -row.left * 100 / kDivisor;

        const std::vector<canvas::Shape> horizontal = Horizontal(OfColour(kLevel2));
        ASSERT_EQ(horizontal.size(), row.horizontalBands);
        EXPECT_NEAR(horizontal.front().y1, kCY + row.horizontalFirst * sv - sw / 2 + offsetY, kMmTolerance);
        // Checking the last band as well shows where the added ones went. For "down 3" it is -3 +
        // 12 - 1 = 8, so all six new bands lie beyond the old last index of 2.
        const int horizontalLast = row.horizontalFirst + static_cast<int>(row.horizontalBands) - 1;
        EXPECT_NEAR(horizontal.back().y1, kCY + horizontalLast * sv - sw / 2 + offsetY, kMmTolerance);

        const std::vector<canvas::Shape> vertical = Vertical(OfColour(kLevel2));
        ASSERT_EQ(vertical.size(), row.verticalBands);
        EXPECT_NEAR(vertical.front().x1, kCX + row.verticalFirst * sh - sw / 2 + offsetX, kMmTolerance);
    }
}

TEST_F(NetworkPlanTest, ScaleBarAtTenThousand) {
    // A segment stands for the scale number divided by 100, in metres: 100 m at 1:10,000. The
    // upright bar stacks ten of them upwards from 148.7 mm, and the lying one has four from the
    // left edge.
    const double segment = (10000.0 / 100) / kDivisor;  // 11.614
    const double base = kHeightMm - 1.3;
    const std::vector<canvas::Shape>& shapes = canvas.Shapes();
    // The streets come before the frame. From here on, 0 to 9 are the upright segments, 10 and 11
    // lines, 12 to 15 the lying segments, 16 and 17 lines, 18 the text and 19 to 26 the circles.
    const std::size_t start = shapes.size() - kFrameShapes;
    for (int k = 0; k < 10; ++k) {
        const canvas::Shape& s = shapes[start + k];
        EXPECT_EQ(s.kind, canvas::Shape::Kind::Fill);
        EXPECT_EQ(s.colour, k % 2 == 0 ? canvas::kBlack : canvas::kWhite);
        EXPECT_NEAR(s.x1, 0, kMmTolerance);
        EXPECT_NEAR(s.x2, 1.0, kMmTolerance);
        EXPECT_NEAR(s.y1, base - (k + 1) * segment, kMmTolerance);
        EXPECT_NEAR(s.y2, base - k * segment, kMmTolerance);
    }
    const canvas::Shape& up = shapes[start + 10];
    const canvas::Shape& across = shapes[start + 11];
    EXPECT_EQ(up.kind, canvas::Shape::Kind::Line);
    EXPECT_NEAR(up.y2, base - 10 * segment, kMmTolerance);
    EXPECT_NEAR(across.x1, 1.0, kMmTolerance);
    // The closing stroke runs from 1 mm inside the canvas to 1 mm left of its edge, so a negative
    // x is expected here.
    EXPECT_NEAR(across.x2, -1.0, kMmTolerance);
    EXPECT_NEAR(across.y2, base - 10 * segment, kMmTolerance);
    for (int k = 0; k < 4; ++k) {
        const canvas::Shape& s = shapes[start + 12 + k];
        EXPECT_EQ(s.colour, k % 2 == 0 ? canvas::kBlack : canvas::kWhite);
        EXPECT_NEAR(s.x1, k * segment, kMmTolerance);
        EXPECT_NEAR(s.x2, (k + 1) * segment, kMmTolerance);
        EXPECT_NEAR(s.y1, base, kMmTolerance);
        EXPECT_NEAR(s.y2, base + 1.0, kMmTolerance);
    }
    const canvas::Shape& tick = shapes[start + 16];
    const canvas::Shape& bottom = shapes[start + 17];
    EXPECT_NEAR(tick.x1, 4 * segment, kMmTolerance);
    EXPECT_NEAR(tick.y2, base + 2.0, kMmTolerance);
    EXPECT_NEAR(bottom.x1, 0, kMmTolerance);
    EXPECT_NEAR(bottom.x2, 4 * segment, kMmTolerance);

    // This look draws a new picture, while the shapes reference above still points at the first
    // one.
    const canvas::Shape* text = Text();
    ASSERT_NE(text, nullptr);
    // The lying bar's length: four segments of 100 m, written in kilometres with three decimals.
    EXPECT_EQ(text->text, "0,400 km");
    EXPECT_EQ(text->colour, canvas::kBlack);
    EXPECT_NEAR(text->x1, 4 * segment + 1.0, kMmTolerance);
    EXPECT_NEAR(text->y1, base - 2.0, kMmTolerance);
}

TEST_F(NetworkPlanTest, ScaleTextUsesTheGivenDecimalSeparator) {
    canvas.format = PointText;
    ASSERT_NE(Text(), nullptr);
    EXPECT_EQ(Text()->text, "0.400 km");
}

struct ScaleTextRow {
    int label;
    const char* text;
};

// The comma is the decimal separator, so "1,000 km" is one kilometre. The text is four segments of
// a hundredth of the scale number in metres: 4 x 25,000 / 100 = 1000 m for label 2.
const std::array<ScaleTextRow, 4> kScaleTextRows = {{
    {2, "1,000 km"},
    {6, "40,000 km"},
    {7, "100,000 km"},
    {8, "400,000 km"},
}};

// Every offered scale draws the segments 1 / 0.0861 = 11.614 mm long.
TEST_F(NetworkPlanTest, ScaleTextAndSegmentAtOtherScales) {
    for (const ScaleTextRow& row : kScaleTextRows) {
        SCOPED_TRACE(row.label);
        model.ClickLevelLabel(row.label);
        ASSERT_NE(Text(), nullptr);
        EXPECT_EQ(Text()->text, row.text);
        // The text starts 1 mm past the bar's end, at 46.458 + 1 = 47.458 mm. The same x at each
        // scale shows that the segment length on the canvas doesn't change.
        EXPECT_NEAR(Text()->x1, 4 / 0.0861 + 1.0, 1e-6);
    }
}

TEST_F(NetworkPlanTest, EightRedDistanceCirclesComeLast) {
    // In metres and in drawing order, which is not sorted: 300 comes before 100. The largest has a
    // radius of about 34,843 mm, far beyond the canvas, and is still listed.
    const std::array<double, 8> radii = {300, 100, 1000, 3000, 10000, 30000, 100000, 300000};
    const std::vector<canvas::Shape>& shapes = canvas.Shapes();
    ASSERT_GE(shapes.size(), 8u);
    const std::size_t start = shapes.size() - 8;
    for (std::size_t k = 0; k < 8; ++k) {
        const canvas::Shape& s = shapes[start + k];
        EXPECT_EQ(s.kind, canvas::Shape::Kind::Circle);
        EXPECT_EQ(s.colour, canvas::RGB(255, 0, 0));
        EXPECT_NEAR(s.x1, kCX, kMmTolerance);
        EXPECT_NEAR(s.y1, kCY, kMmTolerance);
        EXPECT_NEAR(s.r, radii[k] / kDivisor, kMmTolerance);
    }
}

TEST_F(NetworkPlanTest, RoadsAreDrawnOverWater) {
    Tick({2, 12, 16});
    // Without these two checks the order test could pass for the wrong reason: were level 2
    // missing, its first index would be the shape count, and the streets would seem to lie before
    // it.
    ASSERT_FALSE(OfColour(kLevel12).empty());
    ASSERT_FALSE(OfColour(kLevel2).empty());
    const canvas::Colour level16 = canvas::RGB(75, 75, 255);
    EXPECT_LT(IndexOfLast(kLevel12), IndexOfFirst(level16));
    EXPECT_LT(IndexOfLast(level16), IndexOfFirst(kStreetGrey));
    EXPECT_LT(IndexOfLast(kStreetGrey), IndexOfFirst(kLevel2));
}

TEST_F(NetworkPlanTest, LevelsNineAndTenAreNeverDrawn) {
    // Give them a mesh and width, so that drawing them would show.
    for (int n : {9, 10, 20}) {
        model.Grid().Set(networks::kVerticalMesh, n, 300.0);
        model.Grid().Set(networks::kHorizontalMesh, n, 300.0);
        model.Grid().Set(networks::kWidth, n, 20.0);
    }
    // The values went straight into the grid, past the model's own setters, so the sizes that the
    // drawing uses have to be rebuilt before the look.
    model.RebuildScaledSizes();
    Tick({9, 10, 20});
    EXPECT_TRUE(OfColour(canvas::RGB(255, 48, 48)).empty());
    EXPECT_TRUE(OfColour(canvas::RGB(255, 25, 25)).empty());
    EXPECT_TRUE(OfColour(canvas::RGB(125, 255, 125)).empty());
    // The frame plus level 1's twelve streets, so the three levels added nothing in any colour.
    EXPECT_EQ(canvas.Shapes().size(), kFrameShapes + 12);
}

TEST_F(NetworkPlanTest, MarkedLevelIsDrawnBlack) {
    model.ClickCheck(2);
    EXPECT_TRUE(OfColour(kLevel2).empty());
    // The scale bar has black boxes too, but none spans the canvas, so the filters leave just the
    // 6 + 2 bands of level 2.
    EXPECT_EQ(Horizontal(OfColour(canvas::kBlack)).size(), 6u);
    EXPECT_EQ(Vertical(OfColour(canvas::kBlack)).size(), 2u);

    model.ClickCanvas();
    EXPECT_EQ(OfColour(kLevel2).size(), 8u);
}

TEST_F(NetworkPlanTest, ZeroMeshLeavesTheLevelOut) {
    Tick({2, 3, 12});
    // Level 3's colour disappears as well, because its mesh is built on that of level 2. Level 12
    // and the streets don't depend on level 2 and have to stay.
    model.SetVerticalFactor(2, 0.0);
    EXPECT_TRUE(OfColour(kLevel2).empty());
    EXPECT_TRUE(OfColour(canvas::RGB(255, 186, 186)).empty());
    EXPECT_FALSE(OfColour(kLevel12).empty());
    EXPECT_EQ(OfColour(kStreetGrey).size(), 12u);
    // The text is drawn after the levels, so finding it shows that the drawing ran on to the
    // frame.
    ASSERT_NE(Text(), nullptr);
}

TEST_F(NetworkPlanTest, BandsAsWideAsTheirMeshFillTheCanvasOnce) {
    Tick({2});
    // 400 m bands on a 300 m vertical mesh cover it; the 500 m horizontal
    // mesh keeps its two bands.
    model.SetWidth(2, 400.0);
    // One box for the whole horizontal direction, then the two vertical bands. The latter run from
    // -31.30 to 15.16 mm and from 26.77 to 73.23 mm, so there is a gap between them and they are
    // not merged.
    const std::vector<canvas::Shape> bands = OfColour(kLevel2);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_NEAR(bands[0].x1, 0, kMmTolerance);
    EXPECT_NEAR(bands[0].y1, 0, kMmTolerance);
    EXPECT_NEAR(bands[0].x2, kWidthMm, kMmTolerance);
    EXPECT_NEAR(bands[0].y2, kHeightMm, kMmTolerance);
    const double sh = 500 / kDivisor;
    const double sw = 400 / kDivisor;
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(bands[1 + k].x1, kCX + (k - 1) * sh - sw / 2, kMmTolerance);
        EXPECT_NEAR(bands[1 + k].x2, kCX + (k - 1) * sh + sw / 2, kMmTolerance);
    }
}

// A mesh of 0.1 m is 0.0116 mm on the canvas, which would mean more than 6400 bands on each side
// of the centre. Bands at least as wide as their mesh are therefore expected as a single box for
// each direction.
TEST_F(NetworkPlanTest, TinyFactorDrawsABoundedPicture) {
    Tick({2, 3, 4, 5, 6, 7, 8, 11, 12});
    model.SetVerticalFactor(2, 0.001);
    model.SetHorizontalFactor(2, 0.001);
    // Level 2 is 0.1 m by 0.1 m with 30 m roads, and levels 3 to 7 too are
    // narrower than their roads (level 7: 24.3 m by 67.5 m, 100 m roads):
    // solid colour everywhere, one box each way.
    for (int level = 2; level <= 7; ++level) {
        SCOPED_TRACE(level);
        const std::vector<canvas::Shape> shapes = OfColour(model.Levels().LevelColour(level));
        ASSERT_EQ(shapes.size(), 2u);
        for (const canvas::Shape& s : shapes) {
            EXPECT_NEAR(s.x1, 0, kMmTolerance);
            EXPECT_NEAR(s.y1, 0, kMmTolerance);
            EXPECT_NEAR(s.x2, kWidthMm, kMmTolerance);
            EXPECT_NEAR(s.y2, kHeightMm, kMmTolerance);
        }
    }
    // Level 8 is 72.9 m by 202.5 m with 120 m roads. Its horizontal bands
    // -9 to 8 (75 / (72.9 / 8.61) = 8.86) overlap into one box that ends
    // where band 8 ends, short of the bottom edge; 50 / (202.5 / 8.61) = 2.13
    // gives the six vertical bands -3 to 2.
    const std::vector<canvas::Shape> level8 = OfColour(model.Levels().LevelColour(8));
    ASSERT_EQ(level8.size(), 1u + 6u);
    EXPECT_NEAR(level8[0].y1, 0, kMmTolerance);
    // 75 + 67.74 + 6.97 = 149.70 mm. Since the box misses the bottom edge by 0.3 mm, the vertical
    // filter below doesn't count it and finds exactly the six vertical bands.
    EXPECT_NEAR(level8[0].y2, kCY + 8 * 72.9 / kDivisor + 120 / kDivisor / 2, kMmTolerance);
    EXPECT_EQ(Vertical(level8).size(), 6u);
}

TEST_F(NetworkPlanTest, HugeStepsAreClippedToTheCanvas) {
    Tick({2});
    // Sets the step count directly, since a billion presses are out of the question. The
    // recalculation then turns the steps into an offset.
    model.Grid().Set(networks::kStepsDown, 2, 1e9);
    model.RecalculateNetworks();
    model.ClickCanvas();
    // Moved a billion level-1 meshes down: no horizontal band is left on
    // the canvas; the two vertical bands stay.
    EXPECT_TRUE(Horizontal(OfColour(kLevel2)).empty());
    EXPECT_EQ(Vertical(OfColour(kLevel2)).size(), 2u);

    // The shift is about a third of a billion band spacings, while the loop gains two billion
    // bands at its upper end, so some reach the canvas again. Moving down, the extra bands only
    // lie further away.
    model.Grid().Set(networks::kStepsDown, 2, -1e9);
    model.RecalculateNetworks();
    model.ClickCanvas();
    // Moved up instead, the extension brings bands back; those that touch
    // the 150 mm canvas at a 34.8 mm spacing and 3.5 mm width are 4 or 5.
    const std::vector<canvas::Shape> horizontal = Horizontal(OfColour(kLevel2));
    EXPECT_GE(horizontal.size(), 4u);
    EXPECT_LE(horizontal.size(), 5u);
    for (const canvas::Shape& s : horizontal) {
        EXPECT_GE(s.y2, 0);
        EXPECT_LE(s.y1, kHeightMm);
    }
}

TEST_F(NetworkPlanTest, AbsurdBlockValuesDrawABoundedPicture) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each value is used for both meshes and both widths at once: zero, not a number, infinite,
    // negative, and sizes far too small or too large for the canvas.
    const std::array<double, 7> values = {0, nan, inf, -100, 1e-300, 1e300, 1e-3};
    for (double va : values) {
        SCOPED_TRACE(va);
        model.Reset(va, va, va, va);
        Tick({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16});
        // Adds a step and a mark, so the offset and the longer loop are tried with these values
        // too.
        model.PressUp(3);
        // 14 levels of at most a few bands each at these sizes.
        EXPECT_LE(canvas.Shapes().size(), 1000u);
        for (const canvas::Shape& s : canvas.Shapes()) {
            if (s.kind == canvas::Shape::Kind::Fill) {
                EXPECT_FALSE(std::isnan(s.x1) || std::isnan(s.y1) || std::isnan(s.x2) || std::isnan(s.y2));
            }
        }
    }
}

}  // namespace
}  // namespace networkplan

namespace networkplan {
namespace {

TEST_F(NetworkPlanTest, EachLevelLiesOnALayerOfItsLegendName) {
    Tick({2, 3, 11});
    // Counts the shapes on each layer. Looking up an absent layer with [] gives 0, so a missing
    // layer fails the checks below instead of stopping the test.
    std::map<std::string, std::size_t> perLayer;
    for (const canvas::Shape& s : canvas.Shapes()) ++perLayer[s.layer];
    EXPECT_EQ(perLayer.count(""), 0u) << "a shape without a layer";
    for (int n : {1, 2, 3, 11}) {
        const std::string& name = model.Levels().LevelName(n);
        ASSERT_FALSE(name.empty());
        EXPECT_GT(perLayer[name], 0u) << name;
        // The level's colour is its own, so its shapes are exactly its layer's.
        EXPECT_EQ(perLayer[name], OfColour(model.Levels().LevelColour(n)).size()) << name;
    }
    // Scale bar: 14 segments and 4 lines; one text; 8 circles.
    EXPECT_EQ(perLayer[kScaleBarLayer], 18u);
    EXPECT_EQ(perLayer[kScaleTextLayer], 1u);
    // Together with the 18 shapes of the bar and the one text this makes up the 27 shapes of the
    // frame.
    EXPECT_EQ(perLayer[kDistanceCircleLayer], std::size(kDistanceCircleRadiiM));
}

}  // namespace
}  // namespace networkplan
