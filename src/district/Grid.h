#pragma once

#include <optional>

#include "district/Polygon.h"

namespace district {

// The street grid blocks are laid on: the crossing of a block's left and
// bottom streets' centre lines as origin, turned counter-clockwise by
// rotation degrees, with a block every meshX metres along its x axis (the
// design's VB, west to east) and every meshY along its y axis (VA, south
// to north).
struct Grid {
    // Nothing: the south-west corner of the site's bounding box in the
    // grid's own frame.
    std::optional<Point> origin;
    double rotation = 0;
    double meshX = 0;
    double meshY = 0;
};

// A cell of the grid: column and row counted from the origin's cell, so
// either may be negative.
struct CellId {
    long long column = 0;
    long long row = 0;

    friend bool operator==(const CellId&, const CellId&) = default;
};

// The grid's frame: the origin and the turn resolved.
class GridFrame {
public:
    GridFrame(Point origin, double rotation, double meshX, double meshY);

    // A point of the system in the grid's metres, and back.
    Point ToGrid(Point world) const;
    Point ToWorld(Point grid) const;
    // The cell's mesh in the system, counter-clockwise from its south-west
    // corner.
    Quad Cell(CellId id) const;

    Point origin() const { return origin_; }
    double rotation() const { return rotation_; }

private:
    Point origin_;
    double rotation_;
    double cos_;
    double sin_;
    double meshX_;
    double meshY_;
};

}  // namespace district
