/*
 * Turns the model's levels into runs of parallel bands and paints them on a canvas, together with
 * a scale bar and circles around its middle. DrawNetworks sets the order; for each level DrawLevel
 * asks LevelBandRuns for the runs, which come from StreetPatchRuns for level 1 and from
 * BandGridRuns for the others, and hands them to DrawBandRun. Working out the runs is kept apart
 * from painting, so a caller can get the same runs without drawing. Lengths in metres become
 * drawing units through ScaleDivisor.
 */
#include "networkplan/NetworkPlan.h"

#include <cmath>
#include <cstdio>

#include "networkplan/Bands.h"

namespace networkplan {

namespace {

using networks::kStepsDown;
using networks::kStepsLeft;
using networks::NetworkModel;

// The middle of the canvas in drawing units. The canvas is taken to start at 0, so x and y also
// serve as half its width and half its height.
struct CanvasCentre {
    double x;
    double y;
};

// Refuses 0 because BandGridRuns divides by the mesh, and NaN or infinity because no band can be
// placed with them.
bool IsUsableMesh(double scaledMesh) {
    return std::isfinite(scaledMesh) && scaledMesh != 0;
}

// Band grid of one level: horizontal bands, then vertical bands, each run
// from the band through the canvas edge on the near side to the centre
// line nearest the far side, extended there by twice the level's steps.
std::vector<LevelRun> BandGridRuns(const NetworkModel& model, int level, CanvasCentre centre) {
    const networks::ScaledSize size = model.ScaledSizes(level);
    const networks::Offset offset = model.LevelOffset(level);
    const double stepsDown = model.Grid().Value(kStepsDown, level);
    const double stepsLeft = model.Grid().Value(kStepsLeft, level);
    // One unusable value drops both runs, so neither direction is returned without the other.
    if (!IsUsableMesh(size.verticalMesh) || !IsUsableMesh(size.horizontalMesh) || !std::isfinite(size.width) ||
        !std::isfinite(offset.vertical) || !std::isfinite(offset.horizontal) || !std::isfinite(stepsDown) ||
        !std::isfinite(stepsLeft)) {
        return {};
    }
    const canvas::Colour colour = model.Levels().LevelColour(level);
    const double widthM = model.Grid().Value(networks::kWidth, level);

    BandRun horizontal;
    horizontal.direction = BandDirection::Horizontal;
    // Bands are counted from the centre, where i is 0. With centre.y 100, a mesh of 30 and 2 steps
    // down, first is floor(-3.33) = -4, a centre line at -20 before the shift, just outside the
    // canvas; last is 3.33 + 4 = 7.33, so i ends at 7.
    horizontal.first = std::floor(-centre.y / size.verticalMesh);
    horizontal.last = centre.y / size.verticalMesh + 2 * std::abs(stepsDown);
    horizontal.origin = centre.y;
    horizontal.spacing = size.verticalMesh;
    horizontal.thickness = size.width;
    horizontal.shift = offset.vertical;
    horizontal.spanFrom = 0;
    horizontal.spanLength = 2 * centre.x;
    horizontal.colour = colour;

    BandRun vertical;
    vertical.direction = BandDirection::Vertical;
    vertical.first = std::floor(-centre.x / size.horizontalMesh);
    vertical.last = centre.x / size.horizontalMesh + 2 * std::abs(stepsLeft);
    vertical.origin = centre.x;
    vertical.spacing = size.horizontalMesh;
    vertical.thickness = size.width;
    vertical.shift = offset.horizontal;
    vertical.spanFrom = 0;
    vertical.spanLength = 2 * centre.y;
    vertical.colour = colour;
    // The thickness inside each run is in drawing units, while the width beside it stays in
    // metres.
    return {{horizontal, widthM}, {vertical, widthM}};
}

// The residential streets of level 1: a 600 m by 600 m patch around the
// centre, moved by the level's own steps in quarters and sixths of its mesh.
// The streets that run east and west are the block's top street, as wide.
std::vector<LevelRun> StreetPatchRuns(const NetworkModel& model, CanvasCentre centre, double radius300) {
    const networks::ScaledSize size = model.ScaledSizes(1);
    const double verticalMeshM = model.Grid().Value(networks::kVerticalMesh, 1);
    const double horizontalMeshM = model.Grid().Value(networks::kHorizontalMesh, 1);
    const double northWidth = model.NorthWidth() / model.ScaleDivisor();
    // Steps to the left give a negative dx because x grows to the right: 2 steps on a scaled mesh
    // of 12 give -6. Down is positive, so 3 steps on the same mesh give a dy of 6.
    const double dx = -model.Grid().Value(kStepsLeft, 1) * size.horizontalMesh / 4;
    const double dy = model.Grid().Value(kStepsDown, 1) * size.verticalMesh / 6;
    // The meshes in metres are tested besides the scaled ones because the ratios below divide by
    // them, and a cell set through Grid() does not update the scaled sizes by itself.
    if (!IsUsableMesh(size.verticalMesh) || !IsUsableMesh(size.horizontalMesh) || verticalMeshM == 0 ||
        horizontalMeshM == 0 || !std::isfinite(size.width) || !std::isfinite(northWidth) || !std::isfinite(dx) ||
        !std::isfinite(dy) || !std::isfinite(radius300)) {
        return {};
    }
    const canvas::Colour colour = model.Levels().LevelColour(1);
    // The patch's half side over the mesh, taken in metres: the scale
    // cancels out, so a 100 m mesh gives exactly 3 at every scale.
    const double verticalRatio = kStreetPatchHalfSideM / verticalMeshM;
    const double horizontalRatio = kStreetPatchHalfSideM / horizontalMeshM;

    BandRun horizontal;
    horizontal.direction = BandDirection::Horizontal;
    // Floor plus one leaves out a street exactly on the near edge, while last keeps one on the far
    // edge. A 100 m mesh gives i from -2 to 3, six streets; an 80 m mesh has ratio 3.75 and gives
    // -3 to 3, seven.
    horizontal.first = std::floor(-verticalRatio) + 1;
    horizontal.last = verticalRatio;
    horizontal.origin = centre.y;
    horizontal.spacing = size.verticalMesh;
    horizontal.thickness = northWidth;
    horizontal.shift = dy;
    // The ends of these streets move by dx just as the vertical streets do, and dy is likewise
    // applied to both, so the patch moves as one piece.
    horizontal.spanFrom = centre.x - radius300 + dx;
    horizontal.spanLength = 2 * radius300;
    horizontal.colour = colour;

    BandRun vertical;
    vertical.direction = BandDirection::Vertical;
    vertical.first = std::floor(-horizontalRatio) + 1;
    vertical.last = horizontalRatio;
    vertical.origin = centre.x;
    vertical.spacing = size.horizontalMesh;
    vertical.thickness = size.width;
    vertical.shift = dx;
    vertical.spanFrom = centre.y - radius300 + dy;
    vertical.spanLength = 2 * radius300;
    vertical.colour = colour;
    return {{horizontal, model.NorthWidth()}, {vertical, model.Grid().Value(networks::kWidth, 1)}};
}

void DrawLevel(const NetworkModel& model, canvas::Canvas& canvas, int level) {
    const std::vector<LevelRun> runs = LevelBandRuns(model, canvas, level);
    // A level without runs returns before its layer is selected.
    if (runs.empty()) return;
    canvas.SetLayer(model.Levels().LevelName(level));
    for (const LevelRun& r : runs) DrawBandRun(canvas, r.run);
}

// Text longer than the buffer is cut off by snprintf, not written past its end.
std::string PlainScaleText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

void DrawScaleBar(canvas::Canvas& canvas, double scaleNumber, double scaleDivisor,
                  const ScaleTextFormatter& formatScaleText) {
    const double base = canvas.ScaleHeight() - 1.3;
    // One segment stands for N / 100 metres. At 1 : 10000 and a divisor of 8.61 that is 100 m or
    // about 11.6 units, so the ten boxes upwards make 1 km and the four across 400 m, labelled
    // 0.400 km.
    const double segment = (scaleNumber / 100) / scaleDivisor;
    canvas.SetLayer(kScaleBarLayer);

    for (int k = 0; k < 10; ++k) {
        canvas.FillBox(0, base - (k + 1) * segment, 1.0, base - k * segment,
                       k % 2 == 0 ? canvas::kBlack : canvas::kWhite);
    }
    canvas.Line(1.0, base, 1.0, base - 10 * segment, canvas::kBlack);
    canvas.LineTo(-1.0, base - 10 * segment, canvas::kBlack);

    for (int k = 0; k < 4; ++k) {
        canvas.FillBox(k * segment, base, (k + 1) * segment, base + 1.0, k % 2 == 0 ? canvas::kBlack : canvas::kWhite);
    }
    canvas.Line(4 * segment, base, 4 * segment, base + 2.0, canvas::kBlack);
    canvas.Line(0, base, 4 * segment, base, canvas::kBlack);

    // Four segments of N / 100 metres, in kilometres.
    const double lengthKm = 4 * scaleNumber / 100000;
    canvas.SetCurrent(4 * segment + 1.0, base - 2.0);
    canvas.SetLayer(kScaleTextLayer);
    // Calling an empty std::function throws, so it is tested first.
    canvas.Print((formatScaleText ? formatScaleText(lengthKm) : PlainScaleText(lengthKm)) + " km");
}

}  // namespace

std::vector<LevelRun> LevelBandRuns(const NetworkModel& model, const canvas::Canvas& canvas, int level) {
    const double width = canvas.ScaleWidth();
    const double height = canvas.ScaleHeight();
    const double scaleDivisor = model.ScaleDivisor();
    const bool drawn = (level >= 1 && level <= 8) || (level >= 11 && level <= 16);
    // The divisor needs the finite test as well as the comparison, since NaN <= 0 is false and
    // would let NaN through to the division below.
    if (!drawn || !model.Check1(level) || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(scaleDivisor) || scaleDivisor <= 0)
        return {};
    const CanvasCentre centre{width * 0.5, height * 0.5};
    if (level == 1) return StreetPatchRuns(model, centre, kStreetPatchHalfSideM / scaleDivisor);
    return BandGridRuns(model, level, centre);
}

void DrawNetworks(const NetworkModel& model, canvas::Canvas& canvas, const ScaleTextFormatter& formatScaleText) {
    canvas.Cls();
    canvas.SetDrawWidth(1);
    canvas.SetDrawStyle(canvas::LineStyle::Solid);

    const double width = canvas.ScaleWidth();
    const double height = canvas.ScaleHeight();
    const double scaleDivisor = model.ScaleDivisor();
    // The canvas is already cleared here, so an unusable size or scale leaves it blank.
    // LevelBandRuns makes these checks itself, but the scale bar and the circles divide by the
    // divisor too.
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(scaleDivisor) || scaleDivisor <= 0) return;

    const CanvasCentre centre{width * 0.5, height * 0.5};
    // The calls run from water to streets to roads; on a canvas that paints in call order, roads
    // therefore lie over water where they cross.
    for (int level = 11; level <= 16; ++level) DrawLevel(model, canvas, level);
    DrawLevel(model, canvas, 1);
    for (int level = 2; level <= 8; ++level) DrawLevel(model, canvas, level);

    DrawScaleBar(canvas, model.ScaleNumber(), scaleDivisor, formatScaleText);

    canvas.SetLayer(kDistanceCircleLayer);
    // The first radius, 300 m, equals the street patch's half side, so that circle touches the
    // sides of a patch that has not been moved.
    for (double radius : kDistanceCircleRadiiM)
        canvas.Circle(centre.x, centre.y, radius / scaleDivisor, kDistanceCircleColour);
}

}  // namespace networkplan
