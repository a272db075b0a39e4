/*
 * Lays blocks on a street grid over a site. PlaceBlocks checks its input, settles the grid's
 * origin, finds the range of cells that covers the site and keeps each cell that BlockFits
 * accepts. Bad input or too large a range comes back as a message instead of a layout.
 */
#include "district/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace district {

namespace {

using status::Code;
using status::Message;

// %g keeps six significant digits, so 1234567 reads 1.23457e+06.
Message Metres(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return Message::Verbatim(text);
}

// Starts inside out, so the first point added sets all four sides.
struct Box {
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    void Add(Point p) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
};

// The site's outer rings in the frame: holes lie within them.
Box BoxIn(const GridFrame& frame, const std::vector<Polygon>& site) {
    Box box;
    for (const Polygon& polygon : site)
        for (Point p : polygon.outer) box.Add(frame.ToGrid(p));
    return box;
}

}  // namespace

// The quad must lie within one polygon of the site, so a block across the line between two
// neighbours is refused. A block exactly buffer away from an exclusion fits, as only a smaller
// distance is refused.
bool BlockFits(const std::vector<Polygon>& site, const Exclusions& exclusions, const Quad& quad) {
    if (std::none_of(site.begin(), site.end(), [&quad](const Polygon& p) { return QuadInside(p, quad); })) return false;
    return std::none_of(exclusions.polygons.begin(), exclusions.polygons.end(), [&](const Polygon& p) {
        return QuadOverlaps(p, quad) || (exclusions.buffer > 0 && Distance(p, quad) < exclusions.buffer);
    });
}

std::variant<Layout, Message> PlaceBlocks(const std::vector<Polygon>& site, const Exclusions& exclusions,
                                          const Grid& grid, double mostCells) {
    // Checked first because the mesh is a divisor below and a NaN or infinity would spread into
    // the cell range.
    if (!std::isfinite(grid.meshX) || !std::isfinite(grid.meshY) || grid.meshX <= 0 || grid.meshY <= 0)
        return Message::Of(Code::kMeshNotPositive, {Metres(grid.meshX), Metres(grid.meshY)});
    if (!std::isfinite(grid.rotation) ||
        (grid.origin && (!std::isfinite(grid.origin->x) || !std::isfinite(grid.origin->y))))
        return Message::Of(Code::kGridNotFinite);
    if (!std::isfinite(exclusions.buffer) || exclusions.buffer < 0)
        return Message::Of(Code::kBufferRefused, {Metres(exclusions.buffer)});
    if (auto problem = PolygonsProblem(site)) return *problem;
    if (!exclusions.polygons.empty())
        if (auto problem = PolygonsProblem(exclusions.polygons)) return *problem;

    Point origin;
    if (grid.origin) {
        origin = *grid.origin;
    } else {
        // The box's corner in the turned frame, taken back to the system.
        const GridFrame turned({0, 0}, grid.rotation, grid.meshX, grid.meshY);
        const Box box = BoxIn(turned, site);
        // The corner is found in a frame turned about 0,0, so the same frame has to take it back.
        origin = turned.ToWorld({box.minX, box.minY});
    }
    const GridFrame frame(origin, grid.rotation, grid.meshX, grid.meshY);
    const Box box = BoxIn(frame, site);
    // A box edge on a grid line, short of it by rounding, must not open
    // another column or row.
    const double firstColumn = std::floor(box.minX / grid.meshX + kTolerance / grid.meshX);
    // With a mesh of 100, a maxX of 300 gives 3 less 1, so the last column is 2, from 200 to 300;
    // a maxX of 310 gives column 3.
    const double lastColumn = std::ceil(box.maxX / grid.meshX - kTolerance / grid.meshX) - 1;
    const double firstRow = std::floor(box.minY / grid.meshY + kTolerance / grid.meshY);
    const double lastRow = std::ceil(box.maxY / grid.meshY - kTolerance / grid.meshY) - 1;
    // A site thinner than the tolerance can put the last line before the first; the count is then
    // 0, not negative.
    const double columns = std::max(0.0, lastColumn - firstColumn + 1), rows = std::max(0.0, lastRow - firstRow + 1);
    // Written as a negated "at most" so that a NaN is refused too. It also bounds the work of the
    // loops below.
    if (!(columns * rows <= mostCells))
        return Message::Of(Code::kTooManyCells, {Metres(columns * rows), Metres(mostCells)});
    // Cell ids are whole numbers a double still holds exactly.
    constexpr double kFarthest = 1e15;
    // Must come before the casts to long long, which are undefined for values out of range.
    if (!(std::max({std::abs(firstColumn), std::abs(lastColumn), std::abs(firstRow), std::abs(lastRow)}) <= kFarthest))
        return Message::Of(Code::kSiteTooFar, {Metres(kFarthest)});

    Layout layout;
    layout.origin = origin;
    layout.rotation = grid.rotation;
    layout.first = {static_cast<long long>(firstColumn), static_cast<long long>(firstRow)};
    layout.last = {static_cast<long long>(lastColumn), static_cast<long long>(lastRow)};
    for (long long row = layout.first.row; row <= layout.last.row; ++row)
        for (long long column = layout.first.column; column <= layout.last.column; ++column) {
            const CellId id{column, row};
            const Quad quad = frame.Cell(id);
            // Blocks are stored row by row from the south, each row from the west; quad[0] is the
            // cell's south-west corner.
            if (BlockFits(site, exclusions, quad)) layout.blocks.push_back({id, quad[0], grid.rotation});
        }
    return layout;
}

}  // namespace district
