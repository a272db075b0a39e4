#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "canvas/Canvas.h"

namespace chart {

// A design on the chart: its ground coverage and its floor space index.
struct ChartPoint {
    double gsi = 0;
    double fsi = 0;
    bool meetsNorms = true;
};

// A norm's bounds on one figure: at least min, at most max.
struct NormBounds {
    std::optional<double> min;
    std::optional<double> max;
};

// The design's norms on the figures the chart can show: its axes, and the
// lines of equal L (FSI / GSI) and OSR ((1 - GSI) / FSI).
struct ChartNorms {
    NormBounds gsi;
    NormBounds fsi;
    NormBounds layers;
    NormBounds osr;
};

// What the chart shows: the current design, and optionally a cloud of
// variants coloured by whether they meet the norms (when there are any),
// and the zones where the design's norms are broken.
struct DensityChartData {
    std::optional<ChartPoint> design;
    std::vector<ChartPoint> cloud;
    bool hasNorms = false;
    ChartNorms norms;
    // The best designs of an optimisation: those no other beats on every
    // figure sought.
    std::vector<ChartPoint> front;
};

// The plotting area in canvas millimetres and the figures it spans: GSI
// 0..1 across, FSI 0..maxFsi up, ticked every fsiStep.
struct ChartArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double maxFsi = 4;
    double fsiStep = 0.5;

    double X(double gsi) const { return left + gsi * width; }
    double Y(double fsi) const { return top + height - fsi / maxFsi * height; }
};

inline constexpr double kChartWidthMm = 180;
inline constexpr double kChartHeightMm = 170;

inline constexpr canvas::Colour kDesignColour{200, 0, 0};
inline constexpr canvas::Colour kPassingColour{40, 150, 60};
inline constexpr canvas::Colour kFailingColour{230, 140, 140};
inline constexpr canvas::Colour kUnjudgedColour{120, 120, 120};
inline constexpr canvas::Colour kOsrColour{60, 100, 200};
inline constexpr canvas::Colour kLayersColour{150, 150, 150};
// The hatching of a zone that breaks a norm, and its edge on the bound.
inline constexpr canvas::Colour kNormZoneColour{240, 185, 185};
inline constexpr canvas::Colour kNormEdgeColour{215, 110, 110};
inline constexpr const char* kNormZoneLayer = "norm zones";
inline constexpr const char* kNormZoneLegend = "breaks a norm";
// The front of best designs: open diamonds on their own layer.
inline constexpr canvas::Colour kFrontColour{120, 40, 170};
inline constexpr const char* kFrontLayer = "front";
inline constexpr const char* kFrontLegend = "best designs";

// FSI reaches 4 unless a point lies higher: then it is fitted to the
// highest finite point with a margin, in steps of 0.5 up to 6 and of 1 up
// to 12. Higher still, the step is 1, 2 or 5 times a power of ten, for
// about ten steps whatever the figures.
ChartArea ChartAreaFor(const DensityChartData& data);

// The FSI ticks, from 0 up to the top of the axis.
std::vector<double> FsiTicks(const ChartArea& area);

// The design and variants with a GSI or FSI that is not a finite number:
// the chart leaves them off, and whoever shows it says how many.
std::size_t NonFinitePoints(const DensityChartData& data);

// Draws the chart on a fresh canvas of kChartWidthMm x kChartHeightMm:
// under everything, each norm's breaking side of its bound hatched, on
// kNormZoneLayer, with its edge along the bound and a legend entry above
// the plot (nothing of it without norms on these figures); axes with ticks, lines of equal OSR (dash-dot) and equal L
// (solid) labelled at their ends unless a label would cover another, the cloud as small squares, and the design as a
// circle with a cross, centred on its GSI and FSI; the front, when given, as open diamonds over the cloud
// on kFrontLayer with a legend entry. Its shapes are as many at any figures; norms add no more than a few
// hundred hatch lines whatever the figures.
// words gives its words (the legends, the axes' names, the design's
// label) in the reader's language; without it, the program's own.
using ChartWords = std::function<std::string(const std::string&)>;
canvas::Canvas DrawDensityChart(const DensityChartData& data, const ChartWords& words = {});

}  // namespace chart
