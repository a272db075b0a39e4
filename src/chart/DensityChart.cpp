#include "chart/DensityChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace chart {

namespace {

constexpr double kOsrLines[] = {0.2, 0.35, 0.5, 1, 2, 4};
constexpr double kLayerLines[] = {1, 2, 3, 4, 6, 8};

// Above this top the ticks go by 1, 2 or 5 times a power of ten; below it
// the chart keeps the half and whole steps it always had.
constexpr double kHighestPlainTop = 12;
constexpr double kMostSteps = 10;
// A tick label of more characters than this shifts left to clear the axis.
constexpr std::size_t kPlainLabelLength = 3;
// Roughly the 8 pt text the chart is shown in.
constexpr double kTextHeightMm = 2.8;
constexpr double kCharWidthMm = 1.7;

// "%g", with "1e+09" written as "1e9" to keep tick labels short.
std::string Text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::size_t digits = e + 1;
    if (digits < text.size() && text[digits] == '+') text.erase(digits, 1);
    if (digits < text.size() && text[digits] == '-') ++digits;
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    return text;
}

// The least of 1, 2 or 5 times a power of ten that is at least least > 0.
double NiceStep(double least) {
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (double m : {1.0, 2.0, 5.0})
            if (m * power >= least) return m * power;
        power *= 10;
    }
}

bool Finite(const ChartPoint& p) {
    return std::isfinite(p.gsi) && std::isfinite(p.fsi);
}

bool Inside(const ChartArea& a, const ChartPoint& p) {
    return p.gsi >= 0 && p.gsi <= 1 && p.fsi >= 0 && p.fsi <= a.maxFsi;
}

void Label(canvas::Canvas& c, double x, double y, const std::string& text, canvas::Colour colour) {
    c.SetCurrent(x, y);
    c.Print(text, colour);
}

// The line labels placed so far, so that lines squeezed together at a tall
// axis do not print their labels over each other.
class LineLabels {
public:
    void Add(canvas::Canvas& c, double x, double y, const std::string& text, canvas::Colour colour) {
        const Room room{x, y, x + static_cast<double>(text.size()) * kCharWidthMm, y + kTextHeightMm};
        for (const Room& other : placed_)
            if (room.left < other.right && other.left < room.right && room.top < other.bottom &&
                other.top < room.bottom)
                return;
        placed_.push_back(room);
        Label(c, x, y, text, colour);
    }

private:
    struct Room {
        double left, top, right, bottom;
    };
    std::vector<Room> placed_;
};

// Hatching of the norm zones: 45 degree lines this far apart, on one grid
// for all zones, so zones that overlap show no denser.
constexpr double kHatchMm = 2;
// Less than this is no zone: a bound on the axis's end, or one that leaves
// the chart.
constexpr double kLeastZoneMm2 = 1e-6;
constexpr double kOnBoundMm = 1e-9;

struct Point {
    double x, y;
};

// The side of a bound where a norm is broken: where p * GSI + q * FSI + r
// is above 0.
struct Breaking {
    double p, q, r;
    double At(double gsi, double fsi) const { return p * gsi + q * fsi + r; }
};

// The plotting area cut down to the breaking side, in canvas
// millimetres; empty when it has no area. The area is convex and the
// side a half-plane, so one pass of clipping keeps it whole.
std::vector<Point> ZoneOf(const ChartArea& a, const Breaking& side) {
    const Point corners[] = {{0, 0}, {1, 0}, {1, a.maxFsi}, {0, a.maxFsi}};
    std::vector<Point> zone;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % 4];
        const double hFrom = side.At(from.x, from.y);
        const double hTo = side.At(to.x, to.y);
        if (hFrom >= 0) zone.push_back(from);
        if ((hFrom < 0) != (hTo < 0)) {
            const double t = hFrom / (hFrom - hTo);
            zone.push_back({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
        }
    }
    double area = 0;
    for (Point& p : zone) p = {a.X(p.x), a.Y(p.y)};
    for (std::size_t i = 0; i < zone.size(); ++i) {
        const Point& u = zone[i];
        const Point& v = zone[(i + 1) % zone.size()];
        area += u.x * v.y - v.x * u.y;
    }
    if (zone.size() < 3 || !(std::abs(area) / 2 > kLeastZoneMm2)) return {};
    return zone;
}

// Lines x - y = k across a convex polygon, for k on a grid from the origin.
void Hatch(canvas::Canvas& c, const std::vector<Point>& zone, canvas::Colour colour) {
    double lowest = std::numeric_limits<double>::max();
    double highest = std::numeric_limits<double>::lowest();
    for (const Point& p : zone) {
        lowest = std::min(lowest, p.x - p.y);
        highest = std::max(highest, p.x - p.y);
    }
    for (double k = std::ceil(lowest / kHatchMm) * kHatchMm; k <= highest; k += kHatchMm) {
        // Where the line crosses the polygon's edges, by x along it.
        double first = std::numeric_limits<double>::max();
        double last = std::numeric_limits<double>::lowest();
        for (std::size_t i = 0; i < zone.size(); ++i) {
            const Point& u = zone[i];
            const Point& v = zone[(i + 1) % zone.size()];
            const double du = u.x - u.y - k;
            const double dv = v.x - v.y - k;
            if ((du > 0 && dv > 0) || (du < 0 && dv < 0) || du == dv) continue;
            const double x = u.x + du / (du - dv) * (v.x - u.x);
            first = std::min(first, x);
            last = std::max(last, x);
        }
        if (last > first) c.Line(first, first - k, last, last - k, colour);
    }
}

std::vector<Breaking> BreakingSides(const ChartNorms& norms) {
    std::vector<Breaking> sides;
    auto add = [&sides](const std::optional<double>& bound, Breaking side) {
        if (bound && std::isfinite(*bound)) sides.push_back(side);
    };
    add(norms.gsi.min, {-1, 0, norms.gsi.min.value_or(0)});
    add(norms.gsi.max, {1, 0, -norms.gsi.max.value_or(0)});
    add(norms.fsi.min, {0, -1, norms.fsi.min.value_or(0)});
    add(norms.fsi.max, {0, 1, -norms.fsi.max.value_or(0)});
    // L = FSI / GSI below min: FSI < min * GSI.
    add(norms.layers.min, {norms.layers.min.value_or(0), -1, 0});
    add(norms.layers.max, {-norms.layers.max.value_or(0), 1, 0});
    // OSR = (1 - GSI) / FSI below min: GSI + min * FSI > 1.
    add(norms.osr.min, {1, norms.osr.min.value_or(0), -1});
    add(norms.osr.max, {-1, -norms.osr.max.value_or(0), 1});
    return sides;
}

std::string Worded(const ChartWords& words, const char* text) {
    return words ? words(text) : text;
}

void DrawNormZones(canvas::Canvas& c, const ChartArea& a, const ChartNorms& norms, const ChartWords& words) {
    std::vector<std::pair<Breaking, std::vector<Point>>> zones;
    for (const Breaking& side : BreakingSides(norms))
        if (std::vector<Point> zone = ZoneOf(a, side); !zone.empty()) zones.emplace_back(side, std::move(zone));
    if (zones.empty()) return;
    c.SetLayer(kNormZoneLayer);
    c.SetDrawStyle(canvas::LineStyle::Solid);
    for (const auto& [side, zone] : zones) Hatch(c, zone, kNormZoneColour);
    // The edges after all hatching, so no other zone's hatching breaks them;
    // only those on the bound, not those on the plotting area's sides.
    for (const auto& [side, zone] : zones) {
        auto on = [&a, &side = side](const Point& p) {
            const double gsi = (p.x - a.left) / a.width;
            const double fsi = (a.top + a.height - p.y) / a.height * a.maxFsi;
            return std::abs(side.At(gsi, fsi)) <= kOnBoundMm * std::max(1.0, a.maxFsi);
        };
        for (std::size_t i = 0; i < zone.size(); ++i) {
            const Point& u = zone[i];
            const Point& v = zone[(i + 1) % zone.size()];
            if (on(u) && on(v)) c.Line(u.x, u.y, v.x, v.y, kNormEdgeColour);
        }
    }
    const double right = a.X(1);
    const std::string legend = Worded(words, kNormZoneLegend);
    const double width = static_cast<double>(legend.size()) * kCharWidthMm;
    const std::vector<Point> sample{
        {right - width - 7, 2.5}, {right - width - 2, 2.5}, {right - width - 2, 5.5}, {right - width - 7, 5.5}};
    Hatch(c, sample, kNormZoneColour);
    c.Box(sample[0].x, sample[0].y, sample[2].x, sample[2].y, kNormEdgeColour);
    Label(c, right - width, 2.5, legend, canvas::kBlack);
    c.SetLayer("");
}

}  // namespace

ChartArea ChartAreaFor(const DensityChartData& data) {
    ChartArea a;
    a.left = 22;
    a.top = 10;
    a.width = kChartWidthMm - a.left - 14;
    a.height = kChartHeightMm - a.top - 20;
    double highest = data.design && Finite(*data.design) ? data.design->fsi : 0;
    for (const std::vector<ChartPoint>* points : {&data.cloud, &data.front})
        for (const ChartPoint& p : *points)
            if (Finite(p)) highest = std::max(highest, p.fsi);
    if (highest <= 4) return a;
    const double halves = std::ceil(highest * 1.1 / 0.5) * 0.5;
    if (halves <= kHighestPlainTop) {
        a.maxFsi = halves;
        a.fsiStep = halves > 6 ? 1 : 0.5;
        return a;
    }
    // Counted in steps: the highest point times 1.1 may overflow.
    a.fsiStep = NiceStep(highest / kMostSteps * 1.1);
    a.maxFsi = std::min(std::ceil(highest / a.fsiStep * 1.1) * a.fsiStep, std::numeric_limits<double>::max());
    return a;
}

std::vector<double> FsiTicks(const ChartArea& area) {
    std::vector<double> ticks;
    // Only an area made by hand can have this many steps, or none.
    if (!(area.fsiStep > 0) || !(area.maxFsi / area.fsiStep <= 2 * kHighestPlainTop)) return {0};
    for (int i = 0; i * area.fsiStep <= area.maxFsi + 1e-9; ++i) ticks.push_back(i * area.fsiStep);
    return ticks;
}

std::size_t NonFinitePoints(const DensityChartData& data) {
    const auto cloud =
        std::count_if(data.cloud.begin(), data.cloud.end(), [](const ChartPoint& p) { return !Finite(p); });
    const auto front =
        std::count_if(data.front.begin(), data.front.end(), [](const ChartPoint& p) { return !Finite(p); });
    return static_cast<std::size_t>(cloud + front) + (data.design && !Finite(*data.design) ? 1 : 0);
}

canvas::Canvas DrawDensityChart(const DensityChartData& data, const ChartWords& words) {
    canvas::Canvas c(kChartWidthMm, kChartHeightMm);
    c.Cls();
    const ChartArea a = ChartAreaFor(data);
    const double right = a.X(1);
    const double bottom = a.Y(0);
    DrawNormZones(c, a, data.norms, words);

    // Lines of equal OSR: FSI = (1 - GSI) / OSR, from the FSI axis (or the
    // top) to GSI 1.
    LineLabels labels;
    c.SetDrawStyle(canvas::LineStyle::DashDot);
    for (double osr : kOsrLines) {
        const double startGsi = std::max(0.0, 1 - a.maxFsi * osr);
        const double startFsi = (1 - startGsi) / osr;
        c.Line(a.X(startGsi), a.Y(startFsi), right, bottom, kOsrColour);
        labels.Add(c, a.X(startGsi) + 1, a.Y(startFsi) + (startGsi > 0 ? 0.5 : -3.5), "OSR " + Text(osr), kOsrColour);
    }
    // Lines of equal L: FSI = L * GSI, from the origin to the top or GSI 1.
    c.SetDrawStyle(canvas::LineStyle::Solid);
    for (double layers : kLayerLines) {
        const double endGsi = std::min(1.0, a.maxFsi / layers);
        c.Line(a.X(0), bottom, a.X(endGsi), a.Y(endGsi * layers), kLayersColour);
        labels.Add(c, a.X(endGsi) + (endGsi < 1 ? -2 : 1), a.Y(endGsi * layers) - (endGsi < 1 ? 3.5 : 1.5),
                   "L " + Text(layers), kLayersColour);
    }

    for (const ChartPoint& p : data.cloud) {
        if (!Finite(p) || !Inside(a, p)) continue;
        const canvas::Colour colour = !data.hasNorms ? kUnjudgedColour : p.meetsNorms ? kPassingColour : kFailingColour;
        c.FillBox(a.X(p.gsi) - 0.4, a.Y(p.fsi) - 0.4, a.X(p.gsi) + 0.4, a.Y(p.fsi) + 0.4, colour);
    }

    if (!data.front.empty()) {
        c.SetLayer(kFrontLayer);
        for (const ChartPoint& p : data.front) {
            if (!Finite(p) || !Inside(a, p)) continue;
            const double x = a.X(p.gsi), y = a.Y(p.fsi), r = 1.2;
            c.Line(x - r, y, x, y - r, kFrontColour);
            c.Line(x, y - r, x + r, y, kFrontColour);
            c.Line(x + r, y, x, y + r, kFrontColour);
            c.Line(x, y + r, x - r, y, kFrontColour);
        }
        // Its legend sits above the plot's middle, clear of the axis title
        // and of the norms' legend.
        const double lx = (a.left + right) / 2 - 10;
        c.Line(lx, 4, lx + 1.2, 2.8, kFrontColour);
        c.Line(lx + 1.2, 2.8, lx + 2.4, 4, kFrontColour);
        c.Line(lx + 2.4, 4, lx + 1.2, 5.2, kFrontColour);
        c.Line(lx + 1.2, 5.2, lx, 4, kFrontColour);
        Label(c, lx + 4, 2.5, Worded(words, kFrontLegend), canvas::kBlack);
        c.SetLayer("");
    }

    // Axes and ticks over the lines, so they stay readable.
    c.Box(a.left, a.top, right, bottom);
    for (int i = 0; i <= 10; ++i) {
        const double x = a.X(i / 10.0);
        c.Line(x, bottom, x, bottom + 1.5);
        Label(c, x - 2, bottom + 2, Text(i / 10.0), canvas::kBlack);
    }
    for (double fsi : FsiTicks(a)) {
        const double y = a.Y(fsi);
        const std::string text = Text(fsi);
        const double longer = static_cast<double>(std::max(text.size(), kPlainLabelLength) - kPlainLabelLength);
        c.Line(a.left - 1.5, y, a.left, y);
        Label(c, a.left - 9 - longer * kCharWidthMm, y - 1.5, text, canvas::kBlack);
    }
    Label(c, (a.left + right) / 2 - 20, bottom + 7, Worded(words, "GSI (ground space index)"), canvas::kBlack);
    Label(c, 2, a.top - 8, Worded(words, "FSI (floor space index)"), canvas::kBlack);

    if (data.design && Finite(*data.design) && Inside(a, *data.design)) {
        const double x = a.X(data.design->gsi);
        const double y = a.Y(data.design->fsi);
        c.SetDrawWidth(2);
        c.Circle(x, y, 1.8, kDesignColour);
        c.Line(x - 2.5, y, x + 2.5, y, kDesignColour);
        c.Line(x, y - 2.5, x, y + 2.5, kDesignColour);
        c.SetDrawWidth(1);
        Label(c, x + 2.5, y - 4.5, Worded(words, "design"), kDesignColour);
    }
    return c;
}

}  // namespace chart
