#include "blockplan/RowGeometry.h"

namespace blockplan {

namespace {

// Where the back-path strip starts behind the left row's lots, and how much
// narrower than the path it is.
constexpr double kStripSetBackMetres = 1.5;
constexpr double kStripNarrowingMetres = 3;
// In the frame's units: on a metre frame the strip stands from a path of
// 3 m on, where the figures start to count the path's green.
constexpr double kStripMinimumWidth = 3;

}  // namespace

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

std::array<RowLayout, 4> RowLayoutsOf(const PlanFrame& f) {
    const RowLines r = MakeRowLines(f);
    const auto S = [&f](int side, int row) { return f.Scaled(side, row); };
    using block::kAbove, block::kBelow, block::kLeft, block::kRight;
    // The verges of the left and right rows also run past the top and bottom
    // rows' lots and back paths.
    const auto sideVerge = [&S](int side) {
        return S(kAbove, 20) + S(kAbove, 12) + S(side, 8) + S(kBelow, 20) + S(kBelow, 12);
    };
    return {{
        {kLeft, true, r.XW, +1, r.YW, r.YN, sideVerge(kLeft), true},
        {kRight, true, r.XO, -1, r.YW, r.YN, sideVerge(kRight), false},
        {kAbove, false, r.YN, +1, r.XW, r.XW, S(kAbove, 8), false},
        {kBelow, false, r.YZ, -1, r.XW, r.XW, S(kBelow, 8), true},
    }};
}

Box RowBox(const RowLayout& row, double along, double across, double alongExtent, double acrossExtent) {
    if (row.runsNorthSouth) return {across, along, across + acrossExtent, along + alongExtent};
    return {along, across, along + alongExtent, across + acrossExtent};
}

RowShapes RowShapesOf(const PlanFrame& f, const RowLayout& row) {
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

    RowShapes shapes;
    shapes.hasVerge = verge != 0;
    shapes.verge = RowBox(row, row.vergeStart, row.front - row.inward * pavement, row.vergeLength, -row.inward * verge);
    shapes.lots = RowBox(row, row.alongStart, row.front, rowLength, row.inward * lotLength);
    shapes.houseFront = row.front + row.inward * frontGarden;
    shapes.housesStart = row.alongStart + sideGarden;
    shapes.houses = RowBox(row, shapes.housesStart, shapes.houseFront, lots * houseWidth, row.inward * houseDepth);
    shapes.lotCount = lots;
    shapes.houseWidth = houseWidth;
    shapes.lotBack = row.front + row.inward * lotLength;
    shapes.houseBack = shapes.houseFront + row.inward * houseDepth;
    return shapes;
}

std::optional<Box> BackPathStrip(const PlanFrame& f) {
    const RowLines r = MakeRowLines(f);
    const double path = f.Scaled(block::kLeft, 20);
    // The threshold is on the canvas, so whether a path shows depends on the scale.
    if (!(path > kStripMinimumWidth)) return std::nullopt;
    const double XS = r.XW + f.Scaled(block::kLeft, 12) + f.c(kStripSetBackMetres);
    return Box{XS, r.YW, XS + (path - f.c(kStripNarrowingMetres)), r.YW + f.Scaled(block::kLeft, 8)};
}

}  // namespace blockplan
