/*
 * Converts points between the map's system and a shifted, turned grid. The sine and cosine are
 * taken once, and both directions share them.
 */
#include "district/Grid.h"

#include <cmath>
#include <numbers>

namespace district {

GridFrame::GridFrame(Point origin, double rotation, double meshX, double meshY)
    : origin_(origin),
      rotation_(rotation),
      cos_(std::cos(rotation * std::numbers::pi / 180)),
      sin_(std::sin(rotation * std::numbers::pi / 180)),
      meshX_(meshX),
      meshY_(meshY) {}

Point GridFrame::ToGrid(Point world) const {
    const double dx = world.x - origin_.x, dy = world.y - origin_.y;
    // The inverse of ToWorld's turn: at 90 degrees with the origin at 0,0, the point (0, 5)
    // becomes (5, 0).
    return {cos_ * dx + sin_ * dy, -sin_ * dx + cos_ * dy};
}

Point GridFrame::ToWorld(Point grid) const {
    return {origin_.x + cos_ * grid.x - sin_ * grid.y, origin_.y + sin_ * grid.x + cos_ * grid.y};
}

Quad GridFrame::Cell(CellId id) const {
    // Column -1 with a mesh of 100 spans x from -100 to 0.
    const double x0 = static_cast<double>(id.column) * meshX_, y0 = static_cast<double>(id.row) * meshY_;
    return {ToWorld({x0, y0}), ToWorld({x0 + meshX_, y0}), ToWorld({x0 + meshX_, y0 + meshY_}),
            ToWorld({x0, y0 + meshY_})};
}

}  // namespace district
