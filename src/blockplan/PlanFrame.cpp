#include "blockplan/PlanFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "blockplan/Layers.h"

namespace blockplan {

namespace {

constexpr canvas::Colour kReferenceRed = canvas::RGB(255, 0, 0);

// Rows whose lengths the plan draws; row 6 is a count and is copied.
constexpr std::array<int, 11> kScaledRows = {5, 7, 8, 9, 12, 15, 16, 17, 18, 19, 20};

// Items of a loop further than this many canvas extents beyond the canvas
// are not recorded (see AxisWindow).
constexpr double kBandInCanvasExtents = 2;

// Int(metres / 10), with 0 for a negative length or one that is not a number.
double WholeTensOfMetres(double metres) {
    const double tens = std::floor(metres / 10);
    return tens >= 0 ? tens : 0;
}

// "140 m" for 140: a whole number of metres, as the bar labels show it.
std::string MetresLabel(double metres) {
    // Wide enough for any double printed without decimals.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f m", metres);
    return text;
}

void DrawMeshAxes(const PlanFrame& f, canvas::Canvas& canvas) {
    canvas.SetLayer(layers::kMeshAxes);
    canvas.SetDrawStyle(canvas::LineStyle::DashDot);
    canvas.Line(f.planLeft, 0, f.planLeft, f.scaleHeight);
    canvas.Line(f.planLeft + f.planWidth, 0, f.planLeft + f.planWidth, f.scaleHeight);
    canvas.Line(0, f.planTop, f.scaleWidth, f.planTop);
    canvas.Line(0, f.planTop + f.planHeight, f.scaleWidth, f.planTop + f.planHeight);
    canvas.SetDrawStyle(canvas::LineStyle::Solid);
}

void DrawReferenceCircles(const PlanFrame& f, canvas::Canvas& canvas) {
    const double x = f.planLeft;
    const double y = f.planTop + f.planHeight;
    canvas.SetLayer(layers::kDistanceCircles);
    for (double radiusMetres : {10.0, 30.0, 100.0}) canvas.Circle(x, y, f.c(radiusMetres), kReferenceRed);
}

canvas::Colour SegmentColour(double i) {
    return std::fmod(i, 2.0) == 0 ? canvas::kBlack : canvas::kWhite;
}

// Rises along the left edge of the canvas from the mesh's bottom line, one
// segment per started 10 m of VA.
void DrawVerticalScaleBar(const PlanFrame& f, canvas::Canvas& canvas) {
    const double bottom = f.planTop + f.planHeight;
    const double n = WholeTensOfMetres(f.model->VA);
    const double ten = f.c(10);
    const double one = f.c(1);

    canvas.SetLayer(layers::kScaleBars);
    canvas.FillBox(0, bottom, one, bottom - ten);
    const IndexRange segments = ItemsInWindow(1, n, bottom, -ten, -ten, 0, f.yWindow);
    for (std::int64_t j = 0; j < segments.count; ++j) {
        const double i = segments.At(j);
        canvas.FillBox(0, bottom - i * ten, one, bottom - (i + 1) * ten, SegmentColour(i));
    }
    const double top = bottom - (n + 1) * ten;
    canvas.Line(0, top, one, top);
    canvas.Line(one, bottom, one, top);
    canvas.SetCurrent(0, top - 4);
    canvas.SetLayer(layers::kScaleTexts);
    canvas.Print(MetresLabel(10 * (n + 1)));
}

// Runs rightwards along the bottom edge of the canvas from the mesh's left
// line, one segment per started 10 m of VB.
void DrawHorizontalScaleBar(const PlanFrame& f, canvas::Canvas& canvas) {
    const double left = f.planLeft;
    const double h = f.scaleHeight;
    const double m = WholeTensOfMetres(f.model->VB);
    const double ten = f.c(10);
    const double lower = h - f.c(0.3);
    const double upper = h - f.c(1.3);

    canvas.SetLayer(layers::kScaleBars);
    canvas.FillBox(left, lower, left + ten, upper);
    const IndexRange segments = ItemsInWindow(1, m, left, ten, 0, ten, f.xWindow);
    for (std::int64_t j = 0; j < segments.count; ++j) {
        const double i = segments.At(j);
        canvas.FillBox(left + i * ten, lower, left + (i + 1) * ten, upper, SegmentColour(i));
    }
    const double right = left + (m + 1) * ten;
    canvas.Line(right, lower, right, upper);
    canvas.Line(left, upper, right, upper);
    canvas.SetCurrent(right - 6.3, upper - 4);
    canvas.SetLayer(layers::kScaleTexts);
    canvas.Print(MetresLabel(10 * (m + 1)));
}

// A peak as wide as the left margin and as high as the top margin, standing
// on the canvas's bottom-left corner.
void DrawCornerChevron(const PlanFrame& f, canvas::Canvas& canvas) {
    canvas.SetLayer(layers::kChevron);
    canvas.Line(0, f.scaleHeight, f.planLeft / 2, f.scaleHeight - f.planTop);
    canvas.LineTo(f.planLeft, f.scaleHeight);
}

}  // namespace

PlanFrame MakePlanFrame(const block::BlockModel& model, const canvas::Canvas& canvas) {
    PlanFrame f;
    f.model = &model;
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        f.ScaledGrid(side, 6) = model.grid(side, 6);
        for (int row : kScaledRows) f.ScaledGrid(side, row) = f.c(model.grid(side, row));
    }
    f.scaleWidth = canvas.ScaleWidth();
    f.scaleHeight = canvas.ScaleHeight();
    f.planWidth = f.c(model.VB);
    f.planHeight = f.c(model.VA);
    f.planLeft = (f.scaleWidth - f.planWidth) / 2;
    f.planTop = (f.scaleHeight - f.planHeight) / 2;

    const double margin = kBandInCanvasExtents * std::max(f.scaleWidth, f.scaleHeight);
    f.xWindow = MakeAxisWindow(f.scaleWidth, margin);
    f.yWindow = MakeAxisWindow(f.scaleHeight, margin);
    return f;
}

std::pair<double, double> WholePlanCanvas(const block::BlockModel& model, double widthMm, double heightMm) {
    PlanFrame f;
    f.model = &model;
    // A street's far kerb lies within 10 m of its centre line, and the
    // upright bar reaches 10 m beyond the mesh with its label 4 mm above.
    const double room = f.c(10) + 8;
    const auto grown = [room](double meshMm, double canvasMm) {
        const double mesh = std::fabs(meshMm);
        if (!(mesh > canvasMm) || !std::isfinite(mesh)) return canvasMm;
        return std::min(mesh + 2 * room, std::max(kMostWholePlanMm, canvasMm));
    };
    return {grown(f.c(model.VB), widthMm), grown(f.c(model.VA), heightMm)};
}

PlanFrame MakeMetreFrame(const block::BlockModel& model) {
    PlanFrame f;
    f.model = &model;
    f.inMetres = true;
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        f.ScaledGrid(side, 6) = model.grid(side, 6);
        for (int row : kScaledRows) f.ScaledGrid(side, row) = model.grid(side, row);
    }
    f.planWidth = model.VB;
    f.planHeight = model.VA;
    f.scaleWidth = f.planWidth;
    f.scaleHeight = f.planHeight;
    const double margin = std::max(std::fabs(f.planWidth), std::fabs(f.planHeight));
    f.xWindow = MakeAxisWindow(f.planWidth, margin);
    f.yWindow = MakeAxisWindow(f.planHeight, margin);
    return f;
}

void DrawReferenceMarks(const PlanFrame& frame, canvas::Canvas& canvas) {
    DrawMeshAxes(frame, canvas);
    DrawReferenceCircles(frame, canvas);
    DrawVerticalScaleBar(frame, canvas);
    DrawHorizontalScaleBar(frame, canvas);
    DrawCornerChevron(frame, canvas);
}

}  // namespace blockplan
