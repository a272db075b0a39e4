/*
 * Checks which shapes DrawBandRun puts on a canvas for a run of evenly spaced bands. Each test
 * starts from the run made by Ordinary(), changes a few fields and compares the number of shapes
 * and their edges with values worked out by hand. Band i is centred at origin + i x spacing +
 * shift and reaches half the thickness to either side. The tests cover the three outcomes: a fill
 * per band, one box for the whole area when bands cannot be told apart or are too many, and
 * nothing for an unusable run.
 */
#include "networkplan/Bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Tolerance.h"

namespace networkplan {
namespace {

using canvas::Shape;

// The three channels differ, so a swapped channel would show in the comparison.
const canvas::Colour kColour = canvas::RGB(1, 2, 3);

// Horizontal bands centred at 50 + i * 10 + 3, 2 mm thick, 100 mm long.
BandRun Ordinary() {
    BandRun run;
    run.direction = BandDirection::Horizontal;
    run.first = -1;
    // The last index need not be whole: 1.5 ends the run at band 1, so the bands are -1, 0 and 1,
    // centred at 43, 53 and 63.
    run.last = 1.5;
    run.origin = 50;
    run.spacing = 10;
    run.thickness = 2;
    run.shift = 3;
    run.spanFrom = 0;
    run.spanLength = 100;
    run.colour = kColour;
    return run;
}

TEST(Bands, OrdinaryRunDrawsEveryBand) {
    canvas::Canvas canvas(100, 150);
    DrawBandRun(canvas, Ordinary());
    const auto& shapes = canvas.Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const canvas::Shape& s = shapes[k];
        EXPECT_EQ(s.kind, canvas::Shape::Kind::Fill);
        EXPECT_EQ(s.colour, kColour);
        EXPECT_NEAR(s.x1, 0, kMmTolerance);
        EXPECT_NEAR(s.x2, 100, kMmTolerance);
        // Shape k is band k - 1, since the run starts at -1. The first is centred at 43 and is 2
        // thick, hence 42 to 44.
        EXPECT_NEAR(s.y1, 42 + 10 * k, kMmTolerance);
        EXPECT_NEAR(s.y2, 44 + 10 * k, kMmTolerance);
    }
}

TEST(Bands, VerticalRunSwapsTheAxes) {
    canvas::Canvas canvas(100, 150);
    BandRun run = Ordinary();
    // The position now runs along x and the span along y: 42 to 44 across, and 5 to 5 + 20 = 25
    // down.
    run.direction = BandDirection::Vertical;
    run.spanFrom = 5;
    run.spanLength = 20;
    DrawBandRun(canvas, run);
    ASSERT_EQ(canvas.Shapes().size(), 3u);
    const canvas::Shape& s = canvas.Shapes().front();
    EXPECT_NEAR(s.x1, 42, kMmTolerance);
    EXPECT_NEAR(s.x2, 44, kMmTolerance);
    EXPECT_NEAR(s.y1, 5, kMmTolerance);
    EXPECT_NEAR(s.y2, 25, kMmTolerance);
}

TEST(Bands, BandsOffTheCanvasOfAnOrdinaryRunAreStillDrawn) {
    canvas::Canvas canvas(100, 150);
    BandRun run = Ordinary();
    // Bands -1 to 30 make 32 shapes. A short run is not cut to the canvas, unlike the endless and
    // very long runs further on.
    run.last = 30;  // bands up to 353 mm, far below the canvas
    DrawBandRun(canvas, run);
    EXPECT_EQ(canvas.Shapes().size(), 32u);
}

TEST(Bands, EmptyOrUnusableRunsDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        // A lambda converts to a plain function pointer only if it captures nothing, so NaN and
        // infinity are passed in as arguments.
        void (*change)(BandRun&, double, double);
    };
    const Row rows[] = {
        {"last before first", [](BandRun& r, double, double) { r.last = -1.5; }},
        {"zero spacing", [](BandRun& r, double, double) { r.spacing = 0; }},
        {"NaN spacing", [](BandRun& r, double n, double) { r.spacing = n; }},
        {"infinite spacing", [](BandRun& r, double, double i) { r.spacing = i; }},
        {"NaN shift", [](BandRun& r, double n, double) { r.shift = n; }},
        {"infinite thickness", [](BandRun& r, double, double i) { r.thickness = i; }},
        {"NaN last", [](BandRun& r, double n, double) { r.last = n; }},
        {"infinite first", [](BandRun& r, double, double i) { r.first = -i; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        canvas::Canvas canvas(100, 150);
        BandRun run = Ordinary();
        // The run is made anew for each row, so only one field is unusable at a time.
        row.change(run, nan, inf);
        DrawBandRun(canvas, run);
        EXPECT_TRUE(canvas.Shapes().empty());
    }
}

TEST(Bands, EndlessRunIsClippedToTheCanvas) {
    canvas::Canvas canvas(100, 150);
    BandRun run = Ordinary();
    // An infinite last index is allowed, whereas an infinite first one draws nothing: here
    // counting can start at band -1 and end where the canvas does.
    run.last = std::numeric_limits<double>::infinity();
    DrawBandRun(canvas, run);
    // Centres 53 + 10 i within 1 mm of [0, 150]: i = -1 (first) to 9.
    const auto& shapes = canvas.Shapes();
    ASSERT_EQ(shapes.size(), 11u);
    // Band -1 covers 42 to 44 and band 9 covers 142 to 144. Band 10 would start at 152, past the
    // canvas height of 150.
    EXPECT_NEAR(shapes.front().y1, 42, kMmTolerance);
    EXPECT_NEAR(shapes.back().y1, 142, kMmTolerance);
}

TEST(Bands, FarShiftedLongRunKeepsOnlyTheBandsOnTheCanvas) {
    canvas::Canvas canvas(100, 150);
    BandRun run = Ordinary();
    run.first = 0;
    run.last = 1e12;
    // The visible bands have indices near 1e8, so the first one has to be calculated; stepping
    // there from band 0 would take 1e8 steps.
    run.shift = -1e9 - 0.5;  // band 1e8 + k is centred at 49.5 + 10 k
    DrawBandRun(canvas, run);
    const auto& shapes = canvas.Shapes();
    // Centres within 1 mm of [0, 150]: k = -5 (centre -0.5) to 10.
    ASSERT_EQ(shapes.size(), 16u);
    // Bands at the border are kept whole, so the first starts above the canvas at -1.5. The
    // tolerance is 1e-6 because doubles near 1e9 are about 1.2e-7 apart, and that rounding remains
    // after the large terms cancel.
    EXPECT_NEAR(shapes.front().y1, -1.5, 1e-6);
    EXPECT_NEAR(shapes.back().y1, 148.5, 1e-6);
}

TEST(Bands, FarShiftedRunOffTheCanvasDrawsNothing) {
    canvas::Canvas canvas(100, 150);
    BandRun run = Ordinary();
    run.last = 1e9;
    // The nearest band, -1, is centred at 1e12 + 43, so none of the billion bands reaches the
    // canvas.
    run.shift = 1e12;
    DrawBandRun(canvas, run);
    EXPECT_TRUE(canvas.Shapes().empty());
}

TEST(Bands, OverlappingBandsBecomeOneClippedBox) {
    canvas::Canvas canvas(100, 150);
    BandRun run = Ordinary();
    // Neighbours overlap by 2 mm and leave no gap, so the 15 bands look like one area. The box is
    // cut at the canvas edge, which separately drawn bands are not.
    run.thickness = 12;  // wider than the 10 mm spacing
    run.first = -10;
    run.last = 4;
    DrawBandRun(canvas, run);
    // Band -10 starts above the canvas; band 4 ends at 53 + 40 + 6 = 99.
    ASSERT_EQ(canvas.Shapes().size(), 1u);
    const canvas::Shape& s = canvas.Shapes().front();
    EXPECT_NEAR(s.y1, 0, kMmTolerance);
    EXPECT_NEAR(s.y2, 99, kMmTolerance);
    EXPECT_NEAR(s.x1, 0, kMmTolerance);
    EXPECT_NEAR(s.x2, 100, kMmTolerance);
}

TEST(Bands, BandsDenserThanThePixelsBecomeOneBox) {
    canvas::Canvas canvas(100, 150);
    BandRun run = Ordinary();
    // The spacing is below the 0.05 mm floor, so the gaps are lost even though each band covers
    // only a tenth of its step.
    run.spacing = 0.01;
    run.thickness = 0.001;
    run.first = -5300;
    run.last = 2000;
    DrawBandRun(canvas, run);
    // Centres from 53 - 53 = 0 to 53 + 20 = 73.
    ASSERT_EQ(canvas.Shapes().size(), 1u);
    EXPECT_NEAR(canvas.Shapes().front().y1, 0, 1e-6);
    // The far edge includes half a band, 73 + 0.0005, and the tolerance is fine enough to notice
    // if it were left out. The near edge would be -0.0005 and is cut to 0.
    EXPECT_NEAR(canvas.Shapes().front().y2, 73.0005, 1e-6);
}

TEST(Bands, TooManyBandsOnAHugeCanvasBecomeOneBox) {
    canvas::Canvas canvas(1000, 1000);
    BandRun run = Ordinary();
    // At 0.06 mm the spacing is above the 0.05 mm floor. The run itself goes far past both sides
    // of the canvas, but the box ends at the outer edges of the first and last bands that touch
    // it, not at 0 and 1000.
    run.spacing = 0.06;
    run.thickness = 0.01;
    run.first = -1e6;
    run.last = 1e6;
    DrawBandRun(canvas, run);
    // 16 667 bands touch the canvas: one box from the first, centred at
    // 53 - 883 x 0.06 = 0.02, to the last, centred at 53 + 15783 x 0.06.
    ASSERT_EQ(canvas.Shapes().size(), 1u);
    EXPECT_NEAR(canvas.Shapes().front().y1, 0.015, 1e-6);
    EXPECT_NEAR(canvas.Shapes().front().y2, 999.985, 1e-6);
}

// Whether bands are drawn one by one depends on what the canvas's target
// shows apart, never below the 0.05 mm floor.
TEST(Bands, BandsCloserThanTheTargetShowsBecomeOneBox) {
    struct Case {
        double finestDetail;
        double spacing;
        std::size_t shapes;
    };
    const Case cases[] = {
        {canvas::kFinestDetailMm, 0.06, 1001},  // a vector file's canvas keeps them
        {canvas::kScreenPixelMm, 0.06, 1},      // a pixel holds four: one area
        {canvas::kScreenPixelMm, 0.26, 1},      // just under a pixel
        {canvas::kScreenPixelMm, 0.27, 1001},   // just over
        {0.01, 0.04, 1},                        // finer targets keep the floor
    };
    for (const Case& c : cases) {
        // At 400 mm the canvas holds every run in the table: the widest ends at 53 + 1000 x 0.27 =
        // 323 mm. No band is therefore lost at the border, and a count of 1001 means all of them.
        canvas::Canvas canvas(100, 400);
        // Must be set before drawing, since DrawBandRun chooses between bands and box by the
        // detail of the canvas it is given.
        canvas.SetFinestDetail(c.finestDetail);
        BandRun run = Ordinary();
        run.spacing = c.spacing;
        run.thickness = 0.01;
        run.first = 0;
        run.last = 1000;
        DrawBandRun(canvas, run);
        ASSERT_EQ(canvas.Shapes().size(), c.shapes) << c.finestDetail << " / " << c.spacing;
        if (c.shapes == 1) {
            // The area from the first band's near edge to the last's far edge.
            const canvas::Shape& s = canvas.Shapes().front();
            EXPECT_NEAR(s.y1, 53 - 0.005, 1e-9);
            EXPECT_NEAR(s.y2, 53 + 1000 * c.spacing + 0.005, 1e-9);
            EXPECT_EQ(s.colour, kColour);
        }
    }
}

TEST(Bands, NegativeSpacingRunsTheOtherWay) {
    canvas::Canvas canvas(100, 150);
    BandRun run = Ordinary();
    // Centres now fall as the index rises: band -1 is at 63 and band 1 at 43. Shapes keep the
    // order of the indices, so the first is the lowest on the canvas, and y1 remains the smaller
    // edge.
    run.spacing = -10;
    DrawBandRun(canvas, run);
    ASSERT_EQ(canvas.Shapes().size(), 3u);
    EXPECT_NEAR(canvas.Shapes().front().y1, 62, kMmTolerance);
    EXPECT_NEAR(canvas.Shapes().back().y1, 42, kMmTolerance);
}

}  // namespace
}  // namespace networkplan
