#pragma once

#include <array>
#include <optional>

#include "blockplan/PlanFrame.h"

namespace blockplan {

// The reference lines of the four rows, in the frame's units.
struct RowLines {
    double XW = 0;  // front line of the left row; left end of the top and bottom rows
    double XO = 0;  // front line of the right row
    double YN = 0;  // front line of the top row
    double YW = 0;  // upper end of the left and right rows
    double YZ = 0;  // front line of the bottom row
};

RowLines MakeRowLines(const PlanFrame& f);

// Half the street, the parking strip, the verge and the pavement: from a
// street's centre line to the front of the side's lots.
double StreetProfile(const PlanFrame& f, int side);

// One row in its own coordinates: "along" runs down the row (y for the left
// and right rows, x for the top and bottom rows), "across" runs from the
// street into the lots.
struct RowLayout {
    int side = 1;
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

// The rows of the sides left, right, above and below, in that order.
std::array<RowLayout, 4> RowLayoutsOf(const PlanFrame& f);

// A rectangle between two corners in the frame's x and y, in the order the
// drawing gives them (either may be the larger).
struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The box from (along, across) reaching alongExtent and acrossExtent, as
// the row's own coordinates map to the frame's.
Box RowBox(const RowLayout& row, double along, double across, double alongExtent, double acrossExtent);

// What one row draws and what its lots and houses are cut from: the
// plan and the site's features read the same figures.
struct RowShapes {
    bool hasVerge = false;
    Box verge;
    Box lots;             // every lot of the row with the side gardens
    Box houses;           // the strip of houses
    double lotCount = 0;  // as the grid holds it
    double houseWidth = 0;
    double housesStart = 0;  // along position of the first lot's house
    double houseFront = 0;   // across positions
    double houseBack = 0;
    double lotBack = 0;
    // Along position of the line after lot k.
    double LotLine(double k) const { return housesStart + k * houseWidth; }
};

RowShapes RowShapesOf(const PlanFrame& f, const RowLayout& row);

// The green strip in the left back path, 1.5 m behind the left row's lots,
// where the path is wider than 3 of the frame's units.
std::optional<Box> BackPathStrip(const PlanFrame& f);

}  // namespace blockplan
