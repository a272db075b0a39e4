/*
 * Draws density charts into a canvas and checks the shapes it recorded, picked out by kind,
 * colour, text or layer. Expected places come from ChartAreaFor, which has to be given the same
 * data as DrawDensityChart, since the top of the FSI axis follows the data. Some tests turn GSI
 * and FSI into chart coordinates, others turn drawn coordinates back into figures and put those
 * into the formulas. The first group covers ordinary charts, the second extreme and non-finite
 * figures, the third the hatched zones where a norm is broken.
 */
#include "chart/DensityChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "Tolerance.h"
#include "block/DensityFigures.h"

namespace {

using canvas::Shape;

// Returns copies in drawing order, so tests may index the result and may pass a canvas that is
// only a temporary.
std::vector<Shape> OfColour(const canvas::Canvas& c, Shape::Kind kind, canvas::Colour colour) {
    std::vector<Shape> found;
    for (const Shape& s : c.Shapes())
        if (s.kind == kind && s.colour == colour) found.push_back(s);
    return found;
}

// Compares the whole text, so looking for "10" is not satisfied by a longer label that contains
// it.
bool HasText(const canvas::Canvas& c, const std::string& text) {
    return std::any_of(c.Shapes().begin(), c.Shapes().end(),
                       [&](const Shape& s) { return s.kind == Shape::Kind::Text && s.text == text; });
}

TEST(DensityChart, DefaultDesignSitsAtItsGsiAndFsi) {
    block::BlockModel m;
    m.LoadBlockDefaults();
    const block::DensityFigures d = block::DensityFiguresOf(m);
    chart::DensityChartData data;
    data.design = chart::ChartPoint{d.gsi, d.fsi, true};
    const canvas::Canvas c = chart::DrawDensityChart(data);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), chart::kChartWidthMm);

    // GSI runs over the whole width and FSI 0..4 up the height.
    const chart::ChartArea a = chart::ChartAreaFor(data);
    // The height worked out below divides by 4, so it holds only while the axis ends there.
    EXPECT_EQ(a.maxFsi, 4);
    const double x = a.left + d.gsi * a.width;
    // Chart y grows downwards: FSI 4 lies at a.top and FSI 0 at a.top + a.height.
    const double y = a.top + a.height * (1 - d.fsi / 4);
    const std::vector<Shape> circles = OfColour(c, Shape::Kind::Circle, chart::kDesignColour);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].x1, x, kMmTolerance);
    EXPECT_NEAR(circles[0].y1, y, kMmTolerance);
    // The cross through it.
    const std::vector<Shape> cross = OfColour(c, Shape::Kind::Line, chart::kDesignColour);
    ASSERT_EQ(cross.size(), 2u);
    // Only midpoints are compared, x for the first line and y for the second, so the arms of the
    // cross may have any length.
    EXPECT_NEAR((cross[0].x1 + cross[0].x2) / 2, x, kMmTolerance);
    EXPECT_NEAR((cross[1].y1 + cross[1].y2) / 2, y, kMmTolerance);
}

TEST(DensityChart, LinesOfEqualOsrAndLayersLieOnTheirFormulas) {
    const canvas::Canvas c = chart::DrawDensityChart({});
    const chart::ChartArea a = chart::ChartAreaFor({});
    // These two undo the chart's scaling: a.left gives GSI 0, a.top gives maxFsi and the bottom of
    // the plot gives FSI 0.
    auto gsiAt = [&](double x) { return (x - a.left) / a.width; };
    auto fsiAt = [&](double y) { return (a.top + a.height - y) / a.height * a.maxFsi; };

    const std::vector<Shape> osr = OfColour(c, Shape::Kind::Line, chart::kOsrColour);
    ASSERT_FALSE(osr.empty());
    for (const Shape& s : osr) {
        EXPECT_EQ(s.style, canvas::LineStyle::DashDot);
        // Every line ends at GSI 1, FSI 0; its start gives its OSR.
        EXPECT_NEAR(gsiAt(s.x2), 1, 1e-9);
        EXPECT_NEAR(fsiAt(s.y2), 0, 1e-9);
        // OSR is (1 - GSI) / FSI, so a line starting at GSI 0, FSI 2 has OSR 0.5 and needs the
        // label "OSR 0.5". Printing with %g keeps six significant digits, which hides the rounding
        // left by the way back from chart coordinates.
        const double value = (1 - gsiAt(s.x1)) / fsiAt(s.y1);
        char label[32];
        std::snprintf(label, sizeof label, "OSR %g", value);
        EXPECT_TRUE(HasText(c, label)) << label;
        // A line whose start would lie above the axis has to be cut off at the top of the plot.
        EXPECT_LE(fsiAt(s.y1), a.maxFsi + 1e-9);
    }
    const std::vector<Shape> layers = OfColour(c, Shape::Kind::Line, chart::kLayersColour);
    ASSERT_FALSE(layers.empty());
    for (const Shape& s : layers) {
        // L is FSI / GSI, so lines of equal L run through the origin and only their far end tells
        // the value: an end at GSI 0.5, FSI 4 gives 8.
        EXPECT_NEAR(gsiAt(s.x1), 0, 1e-9);
        EXPECT_NEAR(fsiAt(s.y1), 0, 1e-9);
        const double value = fsiAt(s.y2) / gsiAt(s.x2);
        char label[32];
        std::snprintf(label, sizeof label, "L %g", value);
        EXPECT_TRUE(HasText(c, label)) << label;
    }
    EXPECT_TRUE(OfColour(c, Shape::Kind::Circle, chart::kDesignColour).empty());
}

TEST(DensityChart, CloudColouredByVerdictAndAxisFittedToIt) {
    chart::DensityChartData data;
    data.hasNorms = true;
    data.cloud = {{0.2, 1.0, true}, {0.5, 2.0, false}, {0.4, 9.0, true}, {1.5, 1.0, true}};
    const chart::ChartArea a = chart::ChartAreaFor(data);
    // 9 x 1.1 = 9.9, up to the next half: 10.
    EXPECT_EQ(a.maxFsi, 10);
    const canvas::Canvas c = chart::DrawDensityChart(data);
    const std::vector<Shape> passing = OfColour(c, Shape::Kind::Fill, chart::kPassingColour);
    const std::vector<Shape> failing = OfColour(c, Shape::Kind::Fill, chart::kFailingColour);
    ASSERT_EQ(passing.size(), 2u);  // GSI 1.5 lies off the chart
    ASSERT_EQ(failing.size(), 1u);
    // The middle of the filled marker is compared, so neither its size nor the order of its
    // corners matters.
    EXPECT_NEAR((failing[0].x1 + failing[0].x2) / 2, a.X(0.5), kMmTolerance);
    EXPECT_NEAR((failing[0].y1 + failing[0].y2) / 2, a.Y(2.0), kMmTolerance);
    EXPECT_TRUE(HasText(c, "10"));
    // Without norms the cloud is one neutral colour.
    data.hasNorms = false;
    // Three of the four points remain whatever their verdict, as the one at GSI 1.5 is still off
    // the chart.
    EXPECT_EQ(OfColour(chart::DrawDensityChart(data), Shape::Kind::Fill, chart::kUnjudgedColour).size(), 3u);
}

}  // namespace

namespace {

using canvas::Shape;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// 1.1 times this value overflows to infinity, yet the axis top has to stay finite and may not fall
// below it.
constexpr double kLargest = std::numeric_limits<double>::max();

// The highest FSIs a chart may have to show, ordinary and not.
constexpr double kHighestFsis[] = {0.68, 4, 5.9, 9, 11, 12.5, 1e3, 123456, 1e7, 1e9, 1e308, kLargest, kInf, kNaN};

// The second cloud point is half as high as the design, so the highest finite FSI is the larger of
// fsi and 1. With an infinite or NaN fsi both it and the design are non-finite, which leaves only
// the point at FSI 1 to fit the axis to.
chart::DensityChartData WithDesignAt(double fsi) {
    chart::DensityChartData data;
    data.design = chart::ChartPoint{0.3, fsi, true};
    data.cloud = {{0.2, 1.0, true}, {0.5, fsi / 2, true}};
    return data;
}

// 1, 2 or 5 times a power of ten.
bool IsNiceStep(double step) {
    // Takes the power of ten at or below the step: 0.5 has a log10 of about -0.3, floored to -1,
    // so the power is 0.1 and the factor 5 fits. The factor 10 is there for a log10 that rounds to
    // just under a whole number and so gives a power one too low.
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (std::abs(step - m * power) <= 1e-9 * step) return true;
    return false;
}

// The heights of the tick marks left of the FSI axis, as drawn.
std::vector<double> TickMarkHeights(const canvas::Canvas& c, const chart::ChartArea& a) {
    // A tick mark is a level line that ends exactly on the axis and starts left of it, which
    // leaves out lines that begin at the axis and run into the plot. Heights keep the drawing
    // order.
    std::vector<double> ys;
    for (const Shape& s : c.Shapes())
        if (s.kind == Shape::Kind::Line && s.x2 == a.left && s.x1 < a.left && s.y1 == s.y2) ys.push_back(s.y1);
    return ys;
}

TEST(DensityChart, AsManyShapesAtAnyFigures) {
    // The number of shapes must not grow with the figures: steps of 0.5 on an axis up to 1e7 would
    // mean some twenty million ticks.
    const std::size_t ordinary = chart::DrawDensityChart(WithDesignAt(0.68)).Shapes().size();
    for (double fsi : kHighestFsis) {
        const canvas::Canvas c = chart::DrawDensityChart(WithDesignAt(fsi));
        // A few more ticks than the ordinary chart at most.
        EXPECT_LE(c.Shapes().size(), ordinary + 10) << fsi;
        for (const Shape& s : c.Shapes()) {
            // A single infinite or NaN figure in the scaling would spread to the coordinates of
            // other shapes, so each shape is checked, not just the points.
            EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2))
                << fsi << " " << s.text;
            EXPECT_GE(s.x1, 0) << fsi << " " << s.text;
            EXPECT_LE(s.x1, chart::kChartWidthMm) << fsi << " " << s.text;
        }
    }
}

TEST(DensityChart, FsiTicksAreNiceStepsCoveringTheAxis) {
    for (double fsi : kHighestFsis) {
        const chart::DensityChartData data = WithDesignAt(fsi);
        const chart::ChartArea a = chart::ChartAreaFor(data);
        // Stops the test here, because the tick checks below mean nothing on an axis without a
        // finite top.
        ASSERT_TRUE(std::isfinite(a.maxFsi)) << fsi;
        // Every finite point fits under the top.
        EXPECT_TRUE(!std::isfinite(fsi) || a.maxFsi >= fsi) << fsi << " above " << a.maxFsi;
        EXPECT_TRUE(IsNiceStep(a.fsiStep)) << fsi << " step " << a.fsiStep;

        const std::vector<double> ticks = chart::FsiTicks(a);
        // An assertion rather than an expectation, since front() and back() below need a tick to
        // read.
        ASSERT_GE(ticks.size(), 5u) << fsi;
        EXPECT_LE(ticks.size(), 13u) << fsi;
        EXPECT_EQ(ticks.front(), 0) << fsi;
        // The tolerance is a share of the step, as the steps run from 0.5 up to around 1e307,
        // where no fixed tolerance would fit.
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i] - ticks[i - 1], a.fsiStep, 1e-9 * a.fsiStep) << fsi << " tick " << i;
        // The last tick may lie below the top, but by less than one step. FSI 5.9 gives 6.49 and
        // so a top of 6.5, where steps of 0.5 would make 14 ticks, one too many; with steps of 1
        // the last tick is 6, and 7 would be past the top.
        EXPECT_LE(ticks.back(), a.maxFsi * (1 + 1e-12)) << fsi;
        EXPECT_GT(ticks.back() + a.fsiStep, a.maxFsi) << fsi;

        // Each is marked on the axis where its value lies.
        const canvas::Canvas c = chart::DrawDensityChart(data);
        const std::vector<double> marks = TickMarkHeights(c, a);
        // Marks and ticks are paired by index below, so the counts must agree first and the marks
        // must be drawn in the order of the ticks.
        ASSERT_EQ(marks.size(), ticks.size()) << fsi;
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(marks[i], a.Y(ticks[i]), kMmTolerance) << fsi;
    }
}

TEST(DensityChart, OrdinaryAxesKeepTheirSteps) {
    struct Case {
        // An FSI of exactly 4 gets no headroom, 5 gives 5.5, which is already a half, 5.4 gives
        // 5.94 and so 6, and 10.9 gives 11.99 and so 12.
        double fsi, top, step;
    };
    // Up to 4 the axis stays; above, 1.1 times the highest, to the next half.
    const Case cases[] = {{0.68, 4, 0.5}, {4, 4, 0.5}, {5, 5.5, 0.5}, {5.4, 6, 0.5}, {9, 10, 1}, {10.9, 12, 1}};
    for (const Case& c : cases) {
        const chart::ChartArea a = chart::ChartAreaFor(WithDesignAt(c.fsi));
        // Exact comparison works because halves and whole numbers have exact double values.
        EXPECT_EQ(a.maxFsi, c.top) << c.fsi;
        EXPECT_EQ(a.fsiStep, c.step) << c.fsi;
        // The extra one is the tick at 0: a top of 6 in steps of 0.5 has 12 steps and 13 ticks.
        EXPECT_EQ(chart::FsiTicks(a).size(), static_cast<std::size_t>(c.top / c.step) + 1) << c.fsi;
    }
}

TEST(DensityChart, NonFinitePointsAreCountedAndLeftOff) {
    chart::DensityChartData data;
    data.hasNorms = true;
    data.design = chart::ChartPoint{kNaN, 1, true};
    data.cloud = {{0.2, 1.0, true}, {0.5, kInf, true}, {kNaN, 2, true}, {0.3, -kInf, true}, {0.4, kNaN, true}};
    // The design counts because its GSI is NaN, and so do four cloud points; one coordinate that
    // is not finite is enough.
    EXPECT_EQ(chart::NonFinitePoints(data), 5u);
    const chart::ChartArea a = chart::ChartAreaFor(data);
    // Only the point at FSI 1 still counts for the axis, so neither infinity stretches it.
    EXPECT_EQ(a.maxFsi, 4);
    const canvas::Canvas c = chart::DrawDensityChart(data);
    EXPECT_EQ(OfColour(c, Shape::Kind::Fill, chart::kPassingColour).size(), 1u);
    EXPECT_TRUE(OfColour(c, Shape::Kind::Circle, chart::kDesignColour).empty());

    // Mends the design and keeps just the first, finite cloud point, so nothing is left to count.
    data.design->gsi = 0.3;
    data.cloud.resize(1);
    EXPECT_EQ(chart::NonFinitePoints(data), 0u);
    EXPECT_EQ(chart::NonFinitePoints({}), 0u);
}

TEST(DensityChart, LineLabelsNeverCoverEachOther) {
    const auto isLineLabel = [](const Shape& s) {
        // Labels are known by their line's colour, so the numbers along the axes are not compared.
        return s.kind == Shape::Kind::Text && (s.colour == chart::kOsrColour || s.colour == chart::kLayersColour);
    };
    for (double fsi : kHighestFsis) {
        const canvas::Canvas c = chart::DrawDensityChart(WithDesignAt(fsi));
        std::vector<Shape> labels;
        std::copy_if(c.Shapes().begin(), c.Shapes().end(), std::back_inserter(labels), isLineLabel);
        // Squeezed together, the lines keep one label a bundle at least.
        EXPECT_GE(OfColour(c, Shape::Kind::Text, chart::kOsrColour).size(), 1u) << fsi;
        EXPECT_GE(OfColour(c, Shape::Kind::Text, chart::kLayersColour).size(), 1u) << fsi;
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                // Clear of each other by a line of text down, or by the first one's width across.
                const Shape& left = labels[i].x1 <= labels[j].x1 ? labels[i] : labels[j];
                // Finds the other label by address, which works because left refers to an element
                // of labels; a copy would never match.
                const Shape& other = &left == &labels[i] ? labels[j] : labels[i];
                // Allows 1.5 of width a character: "OSR 0.5" has seven, so a label on the same
                // height must start at least 10.5 further right.
                const bool clear = std::abs(labels[i].y1 - labels[j].y1) >= 2.8 ||
                                   other.x1 - left.x1 >= 1.5 * static_cast<double>(left.text.size());
                EXPECT_TRUE(clear) << fsi << ": \"" << labels[i].text << "\" and \"" << labels[j].text << "\"";
            }
    }
    // The ordinary chart labels every line.
    const canvas::Canvas ordinary = chart::DrawDensityChart(WithDesignAt(0.68));
    // As many texts as lines in a colour means no label was dropped for lack of room.
    for (canvas::Colour colour : {chart::kOsrColour, chart::kLayersColour})
        EXPECT_EQ(OfColour(ordinary, Shape::Kind::Text, colour).size(),
                  OfColour(ordinary, Shape::Kind::Line, colour).size());
}

}  // namespace

namespace {

using canvas::Shape;

std::vector<Shape> OnZoneLayer(const canvas::Canvas& c) {
    std::vector<Shape> found;
    for (const Shape& s : c.Shapes())
        if (s.layer == chart::kNormZoneLayer) found.push_back(s);
    return found;
}

// Lines, boxes and texts the same, one by one.
void ExpectSameShapes(const canvas::Canvas& a, const canvas::Canvas& b) {
    // Ends this helper when the counts differ, so the loop cannot index past the end of b; the
    // calling test goes on.
    ASSERT_EQ(a.Shapes().size(), b.Shapes().size());
    for (std::size_t i = 0; i < a.Shapes().size(); ++i) {
        const Shape& s = a.Shapes()[i];
        const Shape& t = b.Shapes()[i];
        EXPECT_TRUE(s.kind == t.kind && s.x1 == t.x1 && s.y1 == t.y1 && s.x2 == t.x2 && s.y2 == t.y2 && s.r == t.r &&
                    s.text == t.text && s.colour == t.colour && s.style == t.style && s.layer == t.layer)
            << "shape " << i;
    }
}

// One norm on a figure the chart shows, and by how much the figure at a
// GSI and FSI lies above a bound, multiplied out so the origin has one.
struct ZoneCase {
    const char* name;
    // A pointer to the member, so one test body can set the norm on whichever figure the row
    // names.
    chart::NormBounds chart::ChartNorms::*figure;
    // Each row sets just one of the two, and the test tells from min which side of the bound is
    // broken.
    std::optional<double> min, max;
    // Positive above the bound, negative below it and zero on it.
    double (*above)(double gsi, double fsi, double bound);
};

double GsiAbove(double g, double, double b) {
    return g - b;
}
double FsiAbove(double, double f, double b) {
    return f - b;
}
// L = FSI / GSI.
double LayersAbove(double g, double f, double b) {
    // A GSI above 0 leaves the sign as it is, and at the origin this gives 0 instead of 0 / 0.
    // With a bound of 3, GSI 0.3 and FSI 0.7 give 0.7 - 0.9 = -0.2, so L is below 3.
    return f - b * g;
}
// OSR = (1 - GSI) / FSI.
double OsrAbove(double g, double f, double b) {
    // Needs no division at FSI 0, where it gives 1 - GSI. With a bound of 0.35, GSI 0.3 and FSI
    // 0.7 give 0.7 - 0.245 = 0.455, so the OSR is above it.
    return 1 - g - b * f;
}

const ZoneCase kZoneCases[] = {
    {"GSI at most 0.4", &chart::ChartNorms::gsi, std::nullopt, 0.4, GsiAbove},
    {"GSI at least 0.3", &chart::ChartNorms::gsi, 0.3, std::nullopt, GsiAbove},
    {"FSI at most 1.5", &chart::ChartNorms::fsi, std::nullopt, 1.5, FsiAbove},
    {"FSI at least 0.8", &chart::ChartNorms::fsi, 0.8, std::nullopt, FsiAbove},
    {"L at most 3", &chart::ChartNorms::layers, std::nullopt, 3, LayersAbove},
    {"L at least 2", &chart::ChartNorms::layers, 2, std::nullopt, LayersAbove},
    {"OSR at most 1", &chart::ChartNorms::osr, std::nullopt, 1, OsrAbove},
    {"OSR at least 0.35", &chart::ChartNorms::osr, 0.35, std::nullopt, OsrAbove},
};

// Each norm hatches the side of its bound where it is broken, under the
// chart's lines and points, with its edge on the bound and a legend entry.
TEST(DensityChartNorms, ZoneLiesOnTheBrokenSideWithItsEdgeOnTheBound) {
    for (const ZoneCase& zone : kZoneCases) {
        SCOPED_TRACE(zone.name);
        chart::DensityChartData data;
        // An FSI this low keeps the axis at 4, so the bounds of all the rows cross the plot.
        data.design = chart::ChartPoint{0.3, 0.7, false};
        data.hasNorms = true;
        (data.norms.*zone.figure) = {zone.min, zone.max};
        const chart::ChartArea a = chart::ChartAreaFor(data);
        const canvas::Canvas c = chart::DrawDensityChart(data);
        auto gsiAt = [&](double x) { return (x - a.left) / a.width; };
        auto fsiAt = [&](double y) { return (a.top + a.height - y) / a.height * a.maxFsi; };
        const double bound = zone.min ? *zone.min : *zone.max;
        auto above = [&](double x, double y) { return zone.above(gsiAt(x), fsiAt(y), bound); };
        // On the bound counts as the zone's edge.
        auto breaks = [&](double x, double y) { return zone.min ? above(x, y) <= 1e-9 : above(x, y) >= -1e-9; };

        const std::vector<Shape> edges = OfColour(c, Shape::Kind::Line, chart::kNormEdgeColour);
        ASSERT_FALSE(edges.empty());
        for (const Shape& e : edges) {
            EXPECT_EQ(e.layer, chart::kNormZoneLayer);
            EXPECT_NEAR(above(e.x1, e.y1), 0, 1e-9);
            EXPECT_NEAR(above(e.x2, e.y2), 0, 1e-9);
        }
        // The edge crosses the whole plotting area, from side to side.
        double longest = 0;
        // Takes the longest piece, so short ones beside it do no harm.
        for (const Shape& e : edges) longest = std::max(longest, std::hypot(e.x2 - e.x1, e.y2 - e.y1));
        EXPECT_GT(longest, 20);

        const std::vector<Shape> hatch = OfColour(c, Shape::Kind::Line, chart::kNormZoneColour);
        std::size_t inPlot = 0;
        for (const Shape& h : hatch) {
            if (h.y1 < a.top - 1e-9) continue;  // the legend's sample
            ++inPlot;
            // Checking the two ends is enough: each measure is linear in GSI and FSI, so a
            // straight line with both ends on the broken side stays there.
            EXPECT_TRUE(breaks(h.x1, h.y1) && breaks(h.x2, h.y2)) << h.x1 << "," << h.y1 << " " << h.x2 << "," << h.y2;
            for (double x : {h.x1, h.x2}) EXPECT_TRUE(x >= a.left - 1e-9 && x <= a.X(1) + 1e-9);
            for (double y : {h.y1, h.y2}) EXPECT_TRUE(y >= a.top - 1e-9 && y <= a.Y(0) + 1e-9);
        }
        // Without a minimum the loop above would also pass on a chart with no hatching in the
        // plot.
        EXPECT_GT(inPlot, 10u);
        EXPECT_TRUE(HasText(c, chart::kNormZoneLegend));

        // Under the lines of the chart and its design.
        const auto zoneEnd = std::find_if(c.Shapes().rbegin(), c.Shapes().rend(),
                                          [](const Shape& s) { return s.layer == chart::kNormZoneLayer; });
        const auto firstLine = std::find_if(c.Shapes().begin(), c.Shapes().end(),
                                            [](const Shape& s) { return s.colour == chart::kOsrColour; });
        // The base of the reverse iterator is one past the last zone shape, so at most equal means
        // that the whole zone layer comes before the first OSR line.
        EXPECT_LE(std::distance(c.Shapes().begin(), zoneEnd.base()), std::distance(c.Shapes().begin(), firstLine));
    }
}

// Without norms on its figures the chart is the chart it always was, and
// a bound the chart cannot show breaks nothing on it.
TEST(DensityChartNorms, NoZoneWithoutANormItCanShow) {
    chart::DensityChartData data;
    data.design = chart::ChartPoint{0.3, 0.7, true};
    data.hasNorms = true;
    const canvas::Canvas plain = chart::DrawDensityChart(data);
    // Setting hasNorms alone draws no zone; it takes a bound.
    EXPECT_TRUE(OnZoneLayer(plain).empty());
    EXPECT_FALSE(HasText(plain, chart::kNormZoneLegend));

    chart::ChartNorms outside;
    // These are the two ends of the GSI axis, so no place in the plot lies outside them.
    outside.gsi = {0, 1};
    outside.fsi = {std::nullopt, 10};  // the axis ends at 4
    // Within the plot GSI runs from 0 to 1 and FSI is not negative, so neither L nor OSR can fall
    // below 0.
    outside.layers.min = 0;
    outside.osr.min = 0;
    data.norms = outside;
    ExpectSameShapes(chart::DrawDensityChart(data), plain);

    // A bound inside does draw.
    data.norms.fsi.max = 3;
    // The top of 3 lies under the axis end at 4, which leaves a strip to hatch; the other bounds
    // stay as they were.
    EXPECT_FALSE(OnZoneLayer(chart::DrawDensityChart(data)).empty());
}

// Zones that overlap share one hatching, and every norm gets its own edge.
TEST(DensityChartNorms, OverlappingZonesShareTheirHatching) {
    chart::DensityChartData one;
    one.norms.gsi.max = 0.4;
    chart::DensityChartData two = one;
    two.norms.fsi.max = 1.5;
    auto hatchOf = [](const canvas::Canvas& c) { return OfColour(c, Shape::Kind::Line, chart::kNormZoneColour); };
    const std::vector<Shape> a = hatchOf(chart::DrawDensityChart(one));
    const std::vector<Shape> b = hatchOf(chart::DrawDensityChart(two));
    // Each line of the first lies on a line of the second's grid.
    const chart::ChartArea area = chart::ChartAreaFor(one);
    for (const Shape& s : a) {
        if (s.y1 < area.top) continue;
        // x - y is the same all along a line on which both grow equally: (30, 50) and (40, 60)
        // both give -20. Equal values therefore mean the same grid line, even where the pieces
        // start at different places.
        const double k = s.x1 - s.y1;
        EXPECT_TRUE(std::any_of(b.begin(), b.end(), [k](const Shape& t) { return std::abs(t.x1 - t.y1 - k) < 1e-6; }))
            << k;
    }
    const canvas::Canvas c = chart::DrawDensityChart(two);
    EXPECT_EQ(OfColour(c, Shape::Kind::Line, chart::kNormEdgeColour).size(), 2u);
    // No zone's hatching over another's edge.
    const auto firstEdge = std::find_if(c.Shapes().begin(), c.Shapes().end(),
                                        [](const Shape& s) { return s.colour == chart::kNormEdgeColour; });
    // Only hatching inside the plot counts, as the legend's sample above it may be drawn after the
    // edges.
    EXPECT_TRUE(std::none_of(firstEdge, c.Shapes().end(), [&area](const Shape& s) {
        return s.colour == chart::kNormZoneColour && s.y1 >= area.top;
    }));
}

}  // namespace
