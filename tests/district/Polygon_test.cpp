/*
 * Checks the geometry that block placement rests on: which rings are refused and with what words,
 * then area, point containment, and how a quad lies to a polygon. Each test walks a table of small
 * shapes whose answers can be worked out by hand. The cases dwell on touching edges and corners,
 * because the predicates treat them differently: a boundary point is contained and a touching quad
 * is at distance 0, yet touching is not overlap.
 */
#include "district/Polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "district/Shapes.h"
namespace {

using district::Point;
using district::Polygon;
using district::Quad;
using district::Ring;

using district::test::Rect;
// Corners run counter-clockwise from (x0, y0), provided x0 < x1 and y0 < y1.
Quad QuadOf(double x0, double y0, double x1, double y1) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

struct RefusalCase {
    const char* name;
    std::vector<Polygon> polygons;
    const char* english;
};

// Messages count polygons, holes and points from 1, and name an edge by the point it starts from.
// The last edge runs back to the first point.
TEST(DistrictPolygon, RefusesWithWhereAndWhy) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Some shapes have two faults, and the table fixes which is told. The bow tie's two halves
    // cancel to a signed area of 0, yet it is reported as crossing; the ring on one line doubles
    // back over itself, yet it is reported as enclosing no area.
    const RefusalCase cases[] = {
        {"none", {}, "the site holds no polygon"},
        {"two points",
         {{{{0, 0}, {1, 0}}, {}}},
         "polygon 1's outer ring has 2 distinct points; a ring needs at least 3"},
        {"three points, one repeated",
         {{{{0, 0}, {1, 0}, {0, 0}}, {}}},
         "polygon 1's outer ring has 2 distinct points; a ring needs at least 3"},
        {"not a number",
         {{{{0, 0}, {1, nan}, {1, 1}}, {}}},
         "polygon 1's outer ring: point 2 has a coordinate that is not a finite number"},
        {"infinite in a hole",
         {{Rect(0, 0, 10, 10), {}}, {Rect(20, 0, 30, 10), {Rect(21, 1, 22, 2), {{22, 2}, {23, 2}, {inf, 3}}}}},
         "hole 2 of polygon 2: point 3 has a coordinate that is not a finite number"},
        {"bow tie",
         {{{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}}},
         "polygon 1's outer ring crosses itself: its edge from point 1 meets its edge from point 3"},
        {"crossing in a hole",
         {{Rect(0, 0, 10, 10), {{{1, 1}, {5, 1}, {5, 5}, {3, 0.5}, {1, 5}}}}},
         "hole 1 of polygon 1 crosses itself: its edge from point 1 meets its edge from point 3"},
        {"touching itself at a point",
         {{{{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, {}}},
         "polygon 1's outer ring crosses itself: its edge from point 1 meets its edge from point 3"},
        {"point repeated at once",
         {{{{0, 0}, {10, 0}, {10, 0}, {10, 10}}, {}}},
         "polygon 1's outer ring crosses itself: its edge from point 1 meets its edge from point 2"},
        {"spike back along an edge",
         {{{{0, 0}, {10, 0}, {10, 10}, {10, 5}}, {}}},
         "polygon 1's outer ring crosses itself: its edge from point 2 meets its edge from point 3"},
        {"on one line", {{{{0, 0}, {5, 5}, {10, 10}, {2, 2}}, {}}}, "polygon 1's outer ring encloses no area"},
    };
    for (const RefusalCase& c : cases) {
        const auto problem = district::PolygonsProblem(c.polygons);
        // Stops before the dereference below when a shape is wrongly accepted.
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_EQ(problem->English(), c.english) << c.name;
    }
}

TEST(DistrictPolygon, AcceptsSimpleRingsEitherWay) {
    const Ring clockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const Ring concave{{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}};
    // Both polygons lie over the same 10 x 10 square, so an overlap between polygons is no ground
    // for refusal.
    EXPECT_FALSE(district::PolygonsProblem({{clockwise, {Rect(1, 1, 2, 2)}}, {concave, {}}}).has_value());
}

TEST(DistrictPolygon, AreaSubtractsHolesWhateverTheOrientation) {
    struct Case {
        Polygon polygon;
        double area;
    };
    // Runs clockwise round 3 x 2 m. Its 6 m² must be subtracted, not added, whichever way the ring
    // turns.
    const Ring clockwiseHole{{2, 2}, {2, 4}, {5, 4}, {5, 2}};
    const Case cases[] = {
        {{Rect(0, 0, 30, 20), {}}, 600},
        {{Rect(-5, -5, 5, 5), {clockwiseHole}}, 100 - 6},
        {{Rect(0, 0, 10, 10), {Rect(1, 1, 2, 2), Rect(3, 3, 5, 5)}}, 100 - 1 - 4},
        // An L: 30 x 10 and 10 x 20 on top of its left end.
        {{{{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}}, {}}, 300 + 200},
    };
    for (const Case& c : cases) EXPECT_NEAR(district::Area(c.polygon), c.area, 1e-9);
}

TEST(DistrictPolygon, ContainsRespectsHolesAndBoundary) {
    const Polygon polygon{Rect(0, 0, 10, 10), {Rect(4, 4, 6, 6)}};
    struct Case {
        Point p;
        bool inside;
    };
    // Points on an edge count as inside, and that includes the hole's edge: (4, 5) is contained
    // while (5, 5), within the hole, is not.
    const Case cases[] = {{{1, 1}, true}, {{5, 5}, false},    {{0, 5}, true},     {{10, 10}, true},
                          {{4, 5}, true}, {{-0.1, 5}, false}, {{5, 10.1}, false}, {{3.9, 5}, true}};
    for (const Case& c : cases) EXPECT_EQ(district::Contains(polygon, c.p), c.inside) << c.p.x << ", " << c.p.y;
}

// Testing the quad's corners is not enough: a hole or a notch can reach into the quad while all
// four corners lie in the polygon.
TEST(DistrictPolygon, QuadInsideWantsNoBoundaryInIt) {
    const Polygon withHole{Rect(0, 0, 100, 100), {Rect(40, 40, 42, 42)}};
    // A narrow notch cut from the top edge down to its tip at (50, 30).
    const Polygon notch{{{0, 0}, {100, 0}, {100, 100}, {55, 100}, {50, 30}, {45, 100}, {0, 100}}, {}};
    struct Case {
        const char* name;
        // A reference, so the polygon must outlive the table.
        const Polygon& polygon;
        Quad quad;
        bool inside;
    };
    // The quad that equals the hole has all its corners on the boundary, where a point counts as
    // contained, and must still be refused. The quad whose top edge just meets the notch's tip at
    // y = 30 passes.
    const Case cases[] = {
        {"clear of the hole", withHole, QuadOf(0, 0, 40, 40), true},
        {"touching the outer ring all round", withHole, QuadOf(0, 0, 100, 30), true},
        {"a hole wholly inside the quad", withHole, QuadOf(30, 30, 50, 50), false},
        {"the quad is the hole", withHole, QuadOf(40, 40, 42, 42), false},
        {"sticking out", withHole, QuadOf(90, 0, 101, 10), false},
        {"the notch's tip inside, all corners in", notch, QuadOf(40, 20, 60, 40), false},
        {"below the notch's tip", notch, QuadOf(40, 10, 60, 30), true},
        {"wholly outside", withHole, QuadOf(200, 200, 210, 210), false},
    };
    for (const Case& c : cases) EXPECT_EQ(district::QuadInside(c.polygon, c.quad), c.inside) << c.name;
}

TEST(DistrictPolygon, DistanceIsZeroOnOverlapAndTheGapOtherwise) {
    const Polygon square{Rect(0, 0, 10, 10), {}};
    // A frame 10 m wide round a large hole, so a quad can lie within the outer ring and still be
    // apart from the polygon.
    const Polygon ring{Rect(0, 0, 100, 100), {Rect(10, 10, 90, 90)}};
    struct Case {
        const char* name;
        const Polygon& polygon;
        Quad quad;
        double distance;
    };
    // The corner case measures diagonally: from (10, 10) to (13, 14) is 3 east and 4 north, so 5.
    // In the frame's hole the gap to the west is 12 - 10 = 2, and those to the other sides are 30
    // or more.
    const Case cases[] = {
        {"to the east", square, QuadOf(13, 0, 20, 10), 3},
        {"to the north-east corner", square, QuadOf(13, 14, 20, 20), 5},
        {"touching", square, QuadOf(10, 0, 20, 10), 0},
        {"overlapping", square, QuadOf(5, 5, 20, 20), 0},
        {"holding it", square, QuadOf(-1, -1, 11, 11), 0},
        {"inside it", square, QuadOf(2, 2, 3, 3), 0},
        {"in the hole, nearest the west", ring, QuadOf(12, 40, 50, 60), 2},
    };
    for (const Case& c : cases) EXPECT_NEAR(district::Distance(c.polygon, c.quad), c.distance, 1e-9) << c.name;
    // Distance gives 0 both for touching and for overlapping, so only QuadOverlaps tells them
    // apart: sharing the edge x = 10 is no overlap, reaching 1 m past it is.
    EXPECT_FALSE(district::QuadOverlaps(square, QuadOf(10, 0, 20, 10)));
    EXPECT_TRUE(district::QuadOverlaps(square, QuadOf(9, 0, 20, 10)));
    EXPECT_FALSE(district::QuadOverlaps(ring, QuadOf(12, 40, 50, 60)));
}

}  // namespace
