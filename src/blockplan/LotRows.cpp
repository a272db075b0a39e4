#include "blockplan/LotRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "blockplan/Layers.h"

namespace blockplan {

namespace {

constexpr canvas::Colour kVergeGreen = canvas::RGB(0, 250, 0);
constexpr canvas::Colour kLotGreen = canvas::RGB(100, 250, 100);
constexpr canvas::Colour kHouseRed = canvas::RGB(250, 100, 100);

// Where the back-path strip starts behind the left row's lots, and how much
// narrower than the path it is.
constexpr double kStripSetBackMetres = 1.5;
constexpr double kStripNarrowingMetres = 3;
constexpr double kStripMinimumWidthMm = 3;

// Thirds of a house width at which the roof hatch's half lines stand.
constexpr double kHalfLineFirst = 0.33;
constexpr double kHalfLineSecond = 0.67;

// The reference lines of the four rows, in canvas millimetres.
struct RowLines {
    double XW = 0;  // front line of the left row; left end of the top and bottom rows
    double XO = 0;  // front line of the right row
    double YN = 0;  // front line of the top row
    double YW = 0;  // upper end of the left and right rows
    double YZ = 0;  // front line of the bottom row
};

// Half the street, the parking strip, the verge and the pavement: from a
// street's centre line to the front of the side's lots.
double StreetProfile(const PlanFrame& f, int side) {
    return f.Scaled(side, 19) / 2 + f.Scaled(side, 18) + f.Scaled(side, 17) + f.Scaled(side, 16);
}

RowLines MakeRowLines(const PlanFrame& f) {
    RowLines r;
    r.XW = f.planLeft + f.Scaled(block::kLeft, 19) / 2 + f.Scaled(block::kLeft, 18) + f.Scaled(block::kLeft, 17) +
           f.Scaled(block::kLeft, 16);
    r.XO = f.planLeft + f.planWidth - StreetProfile(f, block::kRight);
    r.YN = f.planTop + f.Scaled(block::kAbove, 19) / 2 + f.Scaled(block::kAbove, 18) + f.Scaled(block::kAbove, 17) +
           f.Scaled(block::kAbove, 16);
    r.YW = r.YN + f.Scaled(block::kAbove, 12) + f.Scaled(block::kAbove, 20);
    r.YZ = f.planTop + f.planHeight - StreetProfile(f, block::kBelow);
    return r;
}

// One row in its own coordinates: "along" runs down the row (y for the left
// and right rows, x for the top and bottom rows), "across" runs from the
// street into the lots.
struct RowLayout {
    int side = block::kLeft;
    bool runsNorthSouth = true;
    double front = 0;       // across position of the lots' front line
    double inward = 1;      // +1 or -1: across direction from the front line into the lots
    double alongStart = 0;  // along position where the row's lots begin
    double vergeStart = 0;  // along position and length of the verge
    double vergeLength = 0;
    // The roof hatch's half lines reach the back of the house (east on the
    // left row, north on the bottom row) rather than its front.
    bool halfLinesAtBack = true;
};

class RowPen {
public:
    RowPen(const RowLayout& row, canvas::Canvas& canvas) : row_(row), canvas_(canvas) {}

    void FillBox(double along, double across, double alongExtent, double acrossExtent, canvas::Colour colour) {
        if (row_.runsNorthSouth) {
            canvas_.FillBox(across, along, across + acrossExtent, along + alongExtent, colour);
        } else {
            canvas_.FillBox(along, across, along + alongExtent, across + acrossExtent, colour);
        }
    }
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
    const double lots = f.Scaled(s, 6);
    const double houseWidth = f.Scaled(s, 5);
    const double sideGarden = f.Scaled(s, 7);
    const double rowLength = f.Scaled(s, 8);
    const double houseDepth = f.Scaled(s, 9);
    const double lotLength = f.Scaled(s, 12);
    const double frontGarden = f.Scaled(s, 15);
    const double pavement = f.Scaled(s, 16);
    const double verge = f.Scaled(s, 17);
    RowPen pen(row, canvas);

    if (verge != 0) {
        canvas.SetLayer(layers::kGreen);
        pen.FillBox(row.vergeStart, row.front - row.inward * pavement, row.vergeLength, -row.inward * verge,
                    kVergeGreen);
    }
    canvas.SetLayer(layers::kGardens);
    pen.FillBox(row.alongStart, row.front, rowLength, row.inward * lotLength, kLotGreen);
    const double houseFront = row.front + row.inward * frontGarden;
    const double housesStart = row.alongStart + sideGarden;
    canvas.SetLayer(layers::kHouses);
    pen.FillBox(housesStart, houseFront, lots * houseWidth, row.inward * houseDepth, kHouseRed);

    const double lotBack = row.front + row.inward * lotLength;
    const double houseBack = houseFront + row.inward * houseDepth;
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
    const auto S = [&f](int side, int row) { return f.Scaled(side, row); };
    using block::kAbove, block::kBelow, block::kLeft, block::kRight;
    // The verges of the left and right rows also run past the top and bottom
    // rows' lots and back paths.
    const auto sideVerge = [&S](int side) {
        return S(kAbove, 20) + S(kAbove, 12) + S(side, 8) + S(kBelow, 20) + S(kBelow, 12);
    };

    DrawRow(f, {kLeft, true, r.XW, +1, r.YW, r.YN, sideVerge(kLeft), true}, canvas);
    // Across the left street: this row mirrored.
    const double XL = f.planLeft - StreetProfile(f, kLeft);
    Outline(canvas, XL - S(kLeft, 15), r.YW + S(kLeft, 7), -S(kLeft, 9), S(kLeft, 6) * S(kLeft, 5));

    DrawRow(f, {kRight, true, r.XO, -1, r.YW, r.YN, sideVerge(kRight), false}, canvas);
    // Across the right street: its front from this street, its houses from
    // the left row, which the right row mirrors.
    const double XR = f.planLeft + f.planWidth + StreetProfile(f, kRight);
    Outline(canvas, XR + S(kRight, 15), r.YW + S(kLeft, 7), S(kLeft, 9), S(kLeft, 6) * S(kLeft, 5));

    DrawRow(f, {kAbove, false, r.YN, +1, r.XW, r.XW, S(kAbove, 8), false}, canvas);
    // The top rows of the blocks to the left and right, and across the top street mirrored.
    const double aboveHouses = S(kAbove, 6) * S(kAbove, 5);
    Outline(canvas, r.XW - f.planWidth + S(kAbove, 7), r.YN + S(kAbove, 15), aboveHouses, S(kAbove, 9));
    Outline(canvas, r.XW + f.planWidth + S(kAbove, 7), r.YN + S(kAbove, 15), aboveHouses, S(kAbove, 9));
    const double YA = f.planTop - StreetProfile(f, kAbove);
    Outline(canvas, r.XW + S(kAbove, 7), YA - S(kAbove, 15), aboveHouses, -S(kAbove, 9));

    DrawRow(f, {kBelow, false, r.YZ, -1, r.XW, r.XW, S(kBelow, 8), true}, canvas);
    const double belowHouses = S(kBelow, 6) * S(kBelow, 5);
    Outline(canvas, r.XW - f.planWidth + S(kBelow, 7), r.YZ - S(kBelow, 15), belowHouses, -S(kBelow, 9));
    Outline(canvas, r.XW + f.planWidth + S(kBelow, 7), r.YZ - S(kBelow, 15), belowHouses, -S(kBelow, 9));
    const double YB = f.planTop + f.planHeight + StreetProfile(f, kBelow);
    Outline(canvas, r.XW + S(kBelow, 7), YB + S(kBelow, 15), belowHouses, S(kBelow, 9));
}

void DrawBackPathStrip(const PlanFrame& f, canvas::Canvas& canvas) {
    const RowLines r = MakeRowLines(f);
    const double path = f.Scaled(block::kLeft, 20);
    // The threshold is on the canvas, so whether a path shows depends on the scale.
    if (!(path > kStripMinimumWidthMm)) return;
    canvas.SetLayer(layers::kPaths);
    const double XS = r.XW + f.Scaled(block::kLeft, 12) + f.c(kStripSetBackMetres);
    canvas.FillBox(XS, r.YW, XS + (path - f.c(kStripNarrowingMetres)), r.YW + f.Scaled(block::kLeft, 8), kVergeGreen);
}

}  // namespace blockplan
