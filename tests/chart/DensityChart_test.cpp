#include "chart/DensityChart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Tolerance.h"
#include "block/DensityFigures.h"

namespace {

using canvas::Shape;

std::vector<Shape> OfColour(const canvas::Canvas& c, Shape::Kind kind, canvas::Colour colour) {
    std::vector<Shape> found;
    for (const Shape& s : c.Shapes())
        if (s.kind == kind && s.colour == colour) found.push_back(s);
    return found;
}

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
    EXPECT_EQ(a.maxFsi, 4);
    const double x = a.left + d.gsi * a.width;
    const double y = a.top + a.height * (1 - d.fsi / 4);
    const std::vector<Shape> circles = OfColour(c, Shape::Kind::Circle, chart::kDesignColour);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].x1, x, kMmTolerance);
    EXPECT_NEAR(circles[0].y1, y, kMmTolerance);
    // The cross through it.
    const std::vector<Shape> cross = OfColour(c, Shape::Kind::Line, chart::kDesignColour);
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_NEAR((cross[0].x1 + cross[0].x2) / 2, x, kMmTolerance);
    EXPECT_NEAR((cross[1].y1 + cross[1].y2) / 2, y, kMmTolerance);
}

TEST(DensityChart, LinesOfEqualOsrAndLayersLieOnTheirFormulas) {
    const canvas::Canvas c = chart::DrawDensityChart({});
    const chart::ChartArea a = chart::ChartAreaFor({});
    auto gsiAt = [&](double x) { return (x - a.left) / a.width; };
    auto fsiAt = [&](double y) { return (a.top + a.height - y) / a.height * a.maxFsi; };

    const std::vector<Shape> osr = OfColour(c, Shape::Kind::Line, chart::kOsrColour);
    ASSERT_FALSE(osr.empty());
    for (const Shape& s : osr) {
        EXPECT_EQ(s.style, canvas::LineStyle::DashDot);
        // Every line ends at GSI 1, FSI 0; its start gives its OSR.
        EXPECT_NEAR(gsiAt(s.x2), 1, 1e-9);
        EXPECT_NEAR(fsiAt(s.y2), 0, 1e-9);
        const double value = (1 - gsiAt(s.x1)) / fsiAt(s.y1);
        char label[32];
        std::snprintf(label, sizeof label, "OSR %g", value);
        EXPECT_TRUE(HasText(c, label)) << label;
        EXPECT_LE(fsiAt(s.y1), a.maxFsi + 1e-9);
    }
    const std::vector<Shape> layers = OfColour(c, Shape::Kind::Line, chart::kLayersColour);
    ASSERT_FALSE(layers.empty());
    for (const Shape& s : layers) {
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
    EXPECT_NEAR((failing[0].x1 + failing[0].x2) / 2, a.X(0.5), kMmTolerance);
    EXPECT_NEAR((failing[0].y1 + failing[0].y2) / 2, a.Y(2.0), kMmTolerance);
    EXPECT_TRUE(HasText(c, "10"));
    // Without norms the cloud is one neutral colour.
    data.hasNorms = false;
    EXPECT_EQ(OfColour(chart::DrawDensityChart(data), Shape::Kind::Fill, chart::kUnjudgedColour).size(), 3u);
}

}  // namespace
