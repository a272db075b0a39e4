#pragma once

#include <array>
#include <optional>
#include <vector>

#include "status/Message.h"

namespace district {

// A point of the district's projected system, in metres.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// A closed ring: the last point joins the first, and is not repeated.
using Ring = std::vector<Point>;

// An outer ring with the holes cut out of it.
struct Polygon {
    Ring outer;
    std::vector<Ring> holes;
};

// A convex quadrilateral, its corners counter-clockwise: a block's mesh,
// turned with its grid.
using Quad = std::array<Point, 4>;

// Why polygons are refused, naming the ring and the point (counted from 1),
// or nothing. Rings are checked each on its own; how the rings of a
// polygon lie to each other is not.
std::optional<status::Message> PolygonsProblem(const std::vector<Polygon>& polygons);

// The enclosed area, holes subtracted, in square metres; a ring's
// orientation does not matter.
double Area(const Polygon& polygon);

// Whether point lies inside or on the boundary: a point in a hole is out.
bool Contains(const Polygon& polygon, Point point);

// Whether quad lies wholly inside the polygon, touching its boundary
// allowed: no stretch of the polygon's boundary (outer ring or hole)
// enters the quad's interior, and the quad's centre is inside. A boundary
// that strays into the quad by no more than kTolerance does not count.
bool QuadInside(const Polygon& polygon, const Quad& quad);

// Whether the interiors of quad and polygon meet.
bool QuadOverlaps(const Polygon& polygon, const Quad& quad);

// The shortest distance between quad and polygon, both taken as filled
// areas: 0 where they touch or overlap.
double Distance(const Polygon& polygon, const Quad& quad);

// Whether the closed segments a-b and c-d share a point, exactly.
bool SegmentsTouch(Point a, Point b, Point c, Point d);

// Rounding of coordinates near a million metres, turned: far below any
// measure of a site.
inline constexpr double kTolerance = 1e-6;

}  // namespace district
