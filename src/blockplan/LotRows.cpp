#include "blockplan/LotRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "blockplan/Layers.h"
#include "blockplan/RowGeometry.h"

namespace blockplan {

namespace {

using colours::kHouseRed;
using colours::kLotGreen;
using colours::kVergeGreen;

// Thirds of a house width at which the roof hatch's half lines stand.
constexpr double kHalfLineFirst = 0.33;
constexpr double kHalfLineSecond = 0.67;

class RowPen {
public:
    RowPen(const RowLayout& row, canvas::Canvas& canvas) : row_(row), canvas_(canvas) {}

    void FillBox(double along, double across, double alongExtent, double acrossExtent, canvas::Colour colour) {
        Fill(RowBox(row_, along, across, alongExtent, acrossExtent), colour);
    }
    void Fill(const Box& b, canvas::Colour colour) { canvas_.FillBox(b.x1, b.y1, b.x2, b.y2, colour); }
    void Line(double along1, double across1, double along2, double across2) {
        if (row_.runsNorthSouth) {
            canvas_.Line(across1, along1, across2, along2);
        } else {
            canvas_.Line(along1, across1, along2, across2);
        }
    }

private:
    const RowLayout& row_;
    canvas::Canvas& canvas_;
};

// A black area from along1 to along2 (either order), cut to the window's
// band, and `acrossExtent` deep from `across`; nothing when it misses the
// band, when nothing is to be drawn or when a value is not a number.
void FillAlong(RowPen& pen, const AxisWindow& window, double along1, double along2, double across, double acrossExtent,
               bool any = true) {
    const double from = std::max(std::min(along1, along2), window.bandLo);
    const double to = std::min(std::max(along1, along2), window.bandHi);
    if (!any || !(from <= to) || !std::isfinite(across) || !std::isfinite(acrossExtent)) return;
    pen.FillBox(from, across, to - from, acrossExtent, canvas::kBlack);
}

void DrawRow(const PlanFrame& f, const RowLayout& row, canvas::Canvas& canvas) {
    const int s = row.side;
    const RowShapes shapes = RowShapesOf(f, row);
    const double lots = shapes.lotCount;
    const double houseWidth = shapes.houseWidth;
    const double houseDepth = f.Scaled(s, 9);
    RowPen pen(row, canvas);

    if (shapes.hasVerge) {
        canvas.SetLayer(layers::kGreen);
        pen.Fill(shapes.verge, kVergeGreen);
    }
    canvas.SetLayer(layers::kGardens);
    pen.Fill(shapes.lots, kLotGreen);
    const double houseFront = shapes.houseFront;
    const double housesStart = shapes.housesStart;
    canvas.SetLayer(layers::kHouses);
    pen.Fill(shapes.houses, kHouseRed);

    const double lotBack = shapes.lotBack;
    const double houseBack = shapes.houseBack;
    const double houseMiddle = houseFront + row.inward * houseDepth / 2;
    const double halfLineEnd = row.halfLinesAtBack ? houseBack : houseFront;
    const bool hatched = f.Grid(s, 4) > 0;

    // Lot k, with its house, spans housesStart + [(k - 1), k] * houseWidth along the row.
    const AxisWindow& window = row.runsNorthSouth ? f.yWindow : f.xWindow;
    // Lines closer than the target shows apart ink every pixel between the
    // first and the last: draw that area instead of the lines.
    const double detail = canvas.FinestDetail();
    const bool lotLinesAsArea = std::abs(houseWidth) < detail;
    const bool hatchAsArea = hatched && std::abs(houseWidth) / 3 < detail;
    if (lotLinesAsArea) {
        // Lot lines stand at k = 1 up to the last whole k below lots.
        canvas.SetLayer(layers::kLotLines);
        const double lastLine = std::ceil(lots) - 1;
        FillAlong(pen, window, housesStart + houseWidth, housesStart + lastLine * houseWidth, row.front,
                  lotBack - row.front, lastLine >= 1);
    }
    const bool lotLinesOneByOne = !lotLinesAsArea;
    const bool hatchOneByOne = hatched && !hatchAsArea;
    const IndexRange drawn = lotLinesOneByOne || hatchOneByOne
                                 ? ItemsInWindow(1, std::floor(lots), housesStart, houseWidth, -houseWidth, 0, window)
                                 : IndexRange{};
    for (std::int64_t j = 0; j < drawn.count; ++j) {
        const double k = drawn.At(j);
        if (lotLinesOneByOne && k < lots) {
            const double along = housesStart + k * houseWidth;
            canvas.SetLayer(layers::kLotLines);
            pen.Line(along, row.front, along, lotBack);
        }
        if (!hatchOneByOne) continue;
        canvas.SetLayer(layers::kRoofHatching);
        for (double third = 0; third < 3; ++third) {
            const double a = (k - 1) * houseWidth + third * houseWidth / 3;
            const double b = (k - 1) * houseWidth + (third + kHalfLineFirst) * houseWidth / 3;
            const double e = (k - 1) * houseWidth + (third + kHalfLineSecond) * houseWidth / 3;
            pen.Line(housesStart + a, houseFront, housesStart + a, houseBack);
            pen.Line(housesStart + b, houseMiddle, housesStart + b, halfLineEnd);
            pen.Line(housesStart + e, houseMiddle, housesStart + e, halfLineEnd);
        }
    }
    if (hatchAsArea) {
        // From the first lot's first line to the last lot's last half line;
        // the half lines lie within the full lines' depth.
        const double lastLot = std::floor(lots);
        canvas.SetLayer(layers::kRoofHatching);
        FillAlong(pen, window, housesStart,
                  housesStart + (lastLot - 1) * houseWidth + (2 + kHalfLineSecond) * houseWidth / 3, houseFront,
                  houseBack - houseFront, lastLot >= 1);
    }
}

void Outline(canvas::Canvas& canvas, double x, double y, double dx, double dy) {
    canvas.SetLayer(layers::kNeighbouringRows);
    canvas.Box(x, y, x + dx, y + dy, kHouseRed);
}

}  // namespace

void DrawLotRows(const PlanFrame& f, canvas::Canvas& canvas) {
    const RowLines r = MakeRowLines(f);
    const std::array<RowLayout, 4> rows = RowLayoutsOf(f);
    const auto S = [&f](int side, int row) { return f.Scaled(side, row); };
    using block::kAbove, block::kBelow, block::kLeft, block::kRight;

    DrawRow(f, rows[0], canvas);
    // Across the left street: this row mirrored.
    const double XL = f.planLeft - StreetProfile(f, kLeft);
    Outline(canvas, XL - S(kLeft, 15), r.YW + S(kLeft, 7), -S(kLeft, 9), S(kLeft, 6) * S(kLeft, 5));

    DrawRow(f, rows[1], canvas);
    // Across the right street: its front from this street, its houses from
    // the left row, which the right row mirrors.
    const double XR = f.planLeft + f.planWidth + StreetProfile(f, kRight);
    Outline(canvas, XR + S(kRight, 15), r.YW + S(kLeft, 7), S(kLeft, 9), S(kLeft, 6) * S(kLeft, 5));

    DrawRow(f, rows[2], canvas);
    // The top rows of the blocks to the left and right, and across the top street mirrored.
    const double aboveHouses = S(kAbove, 6) * S(kAbove, 5);
    Outline(canvas, r.XW - f.planWidth + S(kAbove, 7), r.YN + S(kAbove, 15), aboveHouses, S(kAbove, 9));
    Outline(canvas, r.XW + f.planWidth + S(kAbove, 7), r.YN + S(kAbove, 15), aboveHouses, S(kAbove, 9));
    const double YA = f.planTop - StreetProfile(f, kAbove);
    Outline(canvas, r.XW + S(kAbove, 7), YA - S(kAbove, 15), aboveHouses, -S(kAbove, 9));

    DrawRow(f, rows[3], canvas);
    const double belowHouses = S(kBelow, 6) * S(kBelow, 5);
    Outline(canvas, r.XW - f.planWidth + S(kBelow, 7), r.YZ - S(kBelow, 15), belowHouses, -S(kBelow, 9));
    Outline(canvas, r.XW + f.planWidth + S(kBelow, 7), r.YZ - S(kBelow, 15), belowHouses, -S(kBelow, 9));
    const double YB = f.planTop + f.planHeight + StreetProfile(f, kBelow);
    Outline(canvas, r.XW + S(kBelow, 7), YB + S(kBelow, 15), belowHouses, S(kBelow, 9));
}

void DrawBackPathStrip(const PlanFrame& f, canvas::Canvas& canvas) {
    const std::optional<Box> strip = BackPathStrip(f);
    if (!strip) return;
    canvas.SetLayer(layers::kPaths);
    canvas.FillBox(strip->x1, strip->y1, strip->x2, strip->y2, kVergeGreen);
}

}  // namespace blockplan
