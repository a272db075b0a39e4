/*
 * Checks rings, measures areas and tells how a quad lies to a polygon: inside it, overlapping it
 * or how far off. The quad tests rest on two questions: whether an edge of the polygon enters the
 * quad, settled by clipping, and whether the quad's centre is in the polygon, settled by counting
 * crossings. Nothing here keeps state. The measuring functions do not check their input;
 * PolygonsProblem does that, and has to come first.
 */
#include "district/Polygon.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace district {

namespace {

using status::Code;
using status::Message;

Point Minus(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
double Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
// Which side of the line a-b point c lies: positive to the left.
double Orient(Point a, Point b, Point c) {
    return Cross(Minus(b, a), Minus(c, a));
}

// Shoelace sum, positive for a counter-clockwise ring. The square (0,0), (10,0), (10,10), (0,10)
// sums to 200, so 100.
double SignedArea(const Ring& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) twice += Cross(ring[i], ring[(i + 1) % ring.size()]);
    return twice / 2;
}

// Compares only with the box around a-b, so the answer holds just for a c already known to be on
// the line (Orient is 0).
bool OnSegment(Point a, Point b, Point c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

int Sign(double v) {
    return (v > 0) - (v < 0);
}

}  // namespace

bool SegmentsTouch(Point a, Point b, Point c, Point d) {
    const int o1 = Sign(Orient(a, b, c)), o2 = Sign(Orient(a, b, d));
    const int o3 = Sign(Orient(c, d, a)), o4 = Sign(Orient(c, d, b));
    // Each segment's ends lie on different sides of the other's line, an end on the line included.
    // For (0,0)-(2,2) and (0,2)-(2,0) the signs are 1, -1 and -1, 1: they cross.
    if (o1 != o2 && o3 != o4 && o1 * o2 <= 0 && o3 * o4 <= 0 && (o1 != 0 || o2 != 0 || o3 != 0 || o4 != 0)) return true;
    // Segments on one line have four zero signs and are settled here, by whether an end of one
    // lies within the other.
    return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) || (o3 == 0 && OnSegment(c, d, a)) ||
           (o4 == 0 && OnSegment(c, d, b));
}

namespace {

double PointSegmentDistance(Point p, Point a, Point b) {
    const Point ab = Minus(b, a);
    const double length2 = Dot(ab, ab);
    // A segment of no length counts as its point a, which avoids dividing by 0.
    double t = length2 > 0 ? Dot(Minus(p, a), ab) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * ab.x), p.y - (a.y + t * ab.y));
}

double SegmentDistance(Point a, Point b, Point c, Point d) {
    if (SegmentsTouch(a, b, c, d)) return 0;
    // Segments that do not touch are nearest at an end of one of them, so four point distances are
    // enough.
    return std::min({PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d), PointSegmentDistance(c, a, b),
                     PointSegmentDistance(d, a, b)});
}

// Whether some stretch of the segment a-b lies deeper than kTolerance inside
// the convex quad: the segment clipped to each edge's inner side.
bool SegmentEntersQuad(Point a, Point b, const Quad& quad) {
    // The part of a-b still inside, as fractions of the way from a to b; each edge can only narrow
    // it. The depths below are positive inside only because the corners run counter-clockwise.
    double low = 0, high = 1;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Point p = quad[i], q = quad[(i + 1) % quad.size()];
        const Point edge = Minus(q, p);
        const double length = std::hypot(edge.x, edge.y);
        // Depth inside this edge at a and at b, in metres.
        const double fa = Cross(edge, Minus(a, p)) / length - kTolerance;
        const double fb = Cross(edge, Minus(b, p)) / length - kTolerance;
        // A segment running along the quad's edge has depth -kTolerance at both ends and stops
        // here, which is what lets a block touch a boundary.
        if (fa <= 0 && fb <= 0) return false;
        if (fa < 0 || fb < 0) {
            // Where the depth passes 0: with fa = -1 and fb = 3, t is 0.25, and as a is outside,
            // low rises to it.
            const double t = fa / (fa - fb);
            if (fa < 0)
                low = std::max(low, t);
            else
                high = std::min(high, t);
        }
        if (low >= high) return false;
    }
    return low < high;
}

template <typename Visit>
void ForEachEdge(const Polygon& polygon, Visit visit) {
    auto ring = [&visit](const Ring& r) {
        for (std::size_t i = 0; i < r.size(); ++i) visit(r[i], r[(i + 1) % r.size()]);
    };
    ring(polygon.outer);
    for (const Ring& hole : polygon.holes) ring(hole);
}

bool BoundaryEntersQuad(const Polygon& polygon, const Quad& quad) {
    bool enters = false;
    ForEachEdge(polygon, [&](Point a, Point b) { enters = enters || SegmentEntersQuad(a, b, quad); });
    return enters;
}

Point Centre(const Quad& quad) {
    return {(quad[0].x + quad[1].x + quad[2].x + quad[3].x) / 4, (quad[0].y + quad[1].y + quad[2].y + quad[3].y) / 4};
}

Message Number(std::size_t n) {
    return Message::Verbatim(std::to_string(n));
}

// The order of the checks matters: comparisons need finite numbers, and ring[0] and other below
// exist only because three distinct points were found. An empty ring is refused with a count of 0.
std::optional<Message> RingProblem(const Ring& ring, const Message& name) {
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (!std::isfinite(ring[i].x) || !std::isfinite(ring[i].y))
            return Message::Of(Code::kRingNotFinite, {name, Number(i + 1)});
    // Counts a point only where no equal one stands before it: A, B, A, C gives 3.
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (std::find(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(i), ring[i]) ==
            ring.begin() + static_cast<std::ptrdiff_t>(i))
            ++distinct;
    if (distinct < 3) return Message::Of(Code::kRingTooFewPoints, {name, Number(distinct)});
    // Points on one line would read as the ring running back over itself.
    const Point first = ring[0];
    const auto other = std::find_if(ring.begin(), ring.end(), [first](Point p) { return p != first; });
    if (std::all_of(ring.begin(), ring.end(), [first, other](Point p) { return Orient(first, *other, p) == 0; }))
        return Message::Of(Code::kRingNoArea, {name});
    // Every two edges but neighbours must stay apart; neighbours meet only
    // at their shared point, so a point repeated at once, or a spike, is the
    // ring touching itself.
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = ring[i], b = ring[(i + 1) % n];
        for (std::size_t j = i + 1; j < n; ++j) {
            const Point c = ring[j], d = ring[(j + 1) % n];
            const bool next = j == i + 1, previous = i == 0 && j == n - 1;
            bool meet = false;
            // Neighbours share b, so SegmentsTouch would refuse every ring. A spike is a next edge
            // on the same line turning back: (0,0), (4,0), (2,0) gives a dot product of -8.
            if (next)
                meet = b == a || d == c || (Orient(a, b, d) == 0 && Dot(Minus(b, a), Minus(d, c)) < 0);
            else if (previous)
                meet = (Orient(c, d, b) == 0 && Dot(Minus(b, a), Minus(d, c)) < 0);
            else
                meet = SegmentsTouch(a, b, c, d);
            if (meet) return Message::Of(Code::kRingCrossesItself, {name, Number(i + 1), Number(j + 1)});
        }
    }
    if (SignedArea(ring) == 0) return Message::Of(Code::kRingNoArea, {name});
    return std::nullopt;
}

}  // namespace

// Returns the first problem found, each outer ring before its holes. An empty list is itself a
// problem.
std::optional<Message> PolygonsProblem(const std::vector<Polygon>& polygons) {
    if (polygons.empty()) return Message::Of(Code::kSiteEmpty);
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        if (auto problem = RingProblem(polygons[p].outer, Message::Of(Code::kRingNamedOuter, {Number(p + 1)})))
            return problem;
        for (std::size_t h = 0; h < polygons[p].holes.size(); ++h)
            if (auto problem = RingProblem(polygons[p].holes[h],
                                           Message::Of(Code::kRingNamedHole, {Number(p + 1), Number(h + 1)})))
                return problem;
    }
    return std::nullopt;
}

double Area(const Polygon& polygon) {
    double area = std::abs(SignedArea(polygon.outer));
    for (const Ring& hole : polygon.holes) area -= std::abs(SignedArea(hole));
    return area;
}

bool Contains(const Polygon& polygon, Point point) {
    bool inside = false, boundary = false;
    ForEachEdge(polygon, [&](Point a, Point b) {
        if (Orient(a, b, point) == 0 && OnSegment(a, b, point)) boundary = true;
        // Counts crossings to the right of the point; an odd number is inside. In a hole, the
        // hole's edge and the outer one make two, so out. Taking one end as strictly above and the
        // other not counts a shared corner once and skips level edges, which would divide by 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    });
    return inside || boundary;
}

bool QuadInside(const Polygon& polygon, const Quad& quad) {
    // The quad's interior is connected; with no boundary in it, it lies
    // wholly inside or wholly outside, as its centre does.
    return !BoundaryEntersQuad(polygon, quad) && Contains(polygon, Centre(quad));
}

bool QuadOverlaps(const Polygon& polygon, const Quad& quad) {
    // The centre is needed too: a quad equal to the polygon has no boundary entering it, yet
    // overlaps.
    return BoundaryEntersQuad(polygon, quad) || Contains(polygon, Centre(quad));
}

double Distance(const Polygon& polygon, const Quad& quad) {
    // Has to come first: a quad deep inside the polygon is far from every edge, but its distance
    // is 0.
    if (QuadOverlaps(polygon, quad)) return 0;
    double nearest = INFINITY;
    ForEachEdge(polygon, [&](Point a, Point b) {
        for (std::size_t i = 0; i < quad.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(a, b, quad[i], quad[(i + 1) % quad.size()]));
    });
    return nearest;
}

}  // namespace district
