#include "chart/DensityChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace chart {

namespace {

constexpr double kOsrLines[] = {0.2, 0.35, 0.5, 1, 2, 4};
constexpr double kLayerLines[] = {1, 2, 3, 4, 6, 8};

std::string Text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

bool Inside(const ChartArea& a, const ChartPoint& p) {
    return p.gsi >= 0 && p.gsi <= 1 && p.fsi >= 0 && p.fsi <= a.maxFsi;
}

void Label(canvas::Canvas& c, double x, double y, const std::string& text, canvas::Colour colour) {
    c.SetCurrent(x, y);
    c.Print(text, colour);
}

}  // namespace

ChartArea ChartAreaFor(const DensityChartData& data) {
    ChartArea a;
    a.left = 22;
    a.top = 10;
    a.width = kChartWidthMm - a.left - 14;
    a.height = kChartHeightMm - a.top - 20;
    double highest = data.design && std::isfinite(data.design->fsi) ? data.design->fsi : 0;
    for (const ChartPoint& p : data.cloud)
        if (std::isfinite(p.fsi)) highest = std::max(highest, p.fsi);
    if (highest > 4) a.maxFsi = std::ceil(highest * 1.1 / 0.5) * 0.5;
    return a;
}

canvas::Canvas DrawDensityChart(const DensityChartData& data) {
    canvas::Canvas c(kChartWidthMm, kChartHeightMm);
    c.Cls();
    const ChartArea a = ChartAreaFor(data);
    const double right = a.X(1);
    const double bottom = a.Y(0);

    // Lines of equal OSR: FSI = (1 - GSI) / OSR, from the FSI axis (or the
    // top) to GSI 1.
    c.SetDrawStyle(canvas::LineStyle::DashDot);
    for (double osr : kOsrLines) {
        const double startGsi = std::max(0.0, 1 - a.maxFsi * osr);
        const double startFsi = (1 - startGsi) / osr;
        c.Line(a.X(startGsi), a.Y(startFsi), right, bottom, kOsrColour);
        Label(c, a.X(startGsi) + 1, a.Y(startFsi) + (startGsi > 0 ? 0.5 : -3.5), "OSR " + Text(osr), kOsrColour);
    }
    // Lines of equal L: FSI = L * GSI, from the origin to the top or GSI 1.
    c.SetDrawStyle(canvas::LineStyle::Solid);
    for (double layers : kLayerLines) {
        const double endGsi = std::min(1.0, a.maxFsi / layers);
        c.Line(a.X(0), bottom, a.X(endGsi), a.Y(endGsi * layers), kLayersColour);
        Label(c, a.X(endGsi) + (endGsi < 1 ? -2 : 1), a.Y(endGsi * layers) - (endGsi < 1 ? 3.5 : 1.5),
              "L " + Text(layers), kLayersColour);
    }

    for (const ChartPoint& p : data.cloud) {
        if (!Inside(a, p)) continue;
        const canvas::Colour colour = !data.hasNorms ? kUnjudgedColour : p.meetsNorms ? kPassingColour : kFailingColour;
        c.FillBox(a.X(p.gsi) - 0.4, a.Y(p.fsi) - 0.4, a.X(p.gsi) + 0.4, a.Y(p.fsi) + 0.4, colour);
    }

    // Axes and ticks over the lines, so they stay readable.
    c.Box(a.left, a.top, right, bottom);
    for (int i = 0; i <= 10; ++i) {
        const double x = a.X(i / 10.0);
        c.Line(x, bottom, x, bottom + 1.5);
        Label(c, x - 2, bottom + 2, Text(i / 10.0), canvas::kBlack);
    }
    const double fsiStep = a.maxFsi > 6 ? 1 : 0.5;
    for (int i = 0; i * fsiStep <= a.maxFsi + 1e-9; ++i) {
        const double y = a.Y(i * fsiStep);
        c.Line(a.left - 1.5, y, a.left, y);
        Label(c, a.left - 9, y - 1.5, Text(i * fsiStep), canvas::kBlack);
    }
    Label(c, (a.left + right) / 2 - 20, bottom + 7, "GSI (ground space index)", canvas::kBlack);
    Label(c, 2, a.top - 8, "FSI (floor space index)", canvas::kBlack);

    if (data.design && Inside(a, *data.design)) {
        const double x = a.X(data.design->gsi);
        const double y = a.Y(data.design->fsi);
        c.SetDrawWidth(2);
        c.Circle(x, y, 1.8, kDesignColour);
        c.Line(x - 2.5, y, x + 2.5, y, kDesignColour);
        c.Line(x, y - 2.5, x, y + 2.5, kDesignColour);
        c.SetDrawWidth(1);
        Label(c, x + 2.5, y - 4.5, "design", kDesignColour);
    }
    return c;
}

}  // namespace chart
