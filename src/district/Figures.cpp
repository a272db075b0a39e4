/*
 * Adds up the areas of a placement and tests whether polygons nest or lie apart. Both tests first
 * make sure that no boundaries touch, after which a single point can answer for a whole ring.
 * FiguresOf relies on them to decide whether the exclusions' areas can simply be subtracted.
 */
#include "district/Figures.h"

#include <algorithm>

namespace district {

namespace {

// The outer ring comes first, then the holes. The pointers lead into polygon, so they hold only
// while it lives unchanged.
std::vector<const Ring*> RingsOf(const Polygon& polygon) {
    std::vector<const Ring*> rings{&polygon.outer};
    for (const Ring& hole : polygon.holes) rings.push_back(&hole);
    return rings;
}

// Tries each edge of a against each edge of b, holes included. The remainder closes a ring: with 4
// points, the last edge runs from point 3 back to point 0.
bool BoundariesMeet(const Polygon& a, const Polygon& b) {
    for (const Ring* ra : RingsOf(a))
        for (const Ring* rb : RingsOf(b))
            for (std::size_t i = 0; i < ra->size(); ++i)
                for (std::size_t j = 0; j < rb->size(); ++j)
                    if (SegmentsTouch((*ra)[i], (*ra)[(i + 1) % ra->size()], (*rb)[j], (*rb)[(j + 1) % rb->size()]))
                        return true;
    return false;
}

// With the boundaries apart, a ring lies wholly on one side of the other
// polygon's boundary, as any one of its points does.
bool OuterInside(const Polygon& outer, const Ring& ring) {
    return Contains(outer, ring.front());
}

}  // namespace

bool PolygonInside(const Polygon& outer, const Polygon& inner) {
    if (BoundariesMeet(outer, inner) || !OuterInside(outer, inner.outer)) return false;
    return std::none_of(outer.holes.begin(), outer.holes.end(), [&inner](const Ring& hole) {
        return Contains(Polygon{inner.outer, {}}, hole.front());
    });
}

bool PolygonsApart(const Polygon& a, const Polygon& b) {
    return !BoundariesMeet(a, b) && !Contains(Polygon{a.outer, {}}, b.outer.front()) &&
           !Contains(Polygon{b.outer, {}}, a.outer.front());
}

LayoutFigures FiguresOf(const std::vector<Polygon>& site, const Exclusions& exclusions, const Grid& grid,
                        const Layout& layout) {
    LayoutFigures figures;
    for (const Polygon& polygon : site) figures.siteArea += Area(polygon);
    figures.blockCount = static_cast<long long>(layout.blocks.size());
    figures.blockArea = static_cast<double>(layout.blocks.size()) * grid.meshX * grid.meshY;

    double excluded = 0;
    bool known = true;
    const auto& free = exclusions.polygons;
    for (std::size_t i = 0; i < free.size() && known; ++i) {
        known = std::any_of(site.begin(), site.end(), [&](const Polygon& p) { return PolygonInside(p, free[i]); });
        for (std::size_t j = i + 1; j < free.size() && known; ++j) known = PolygonsApart(free[i], free[j]);
        // When a test fails the loop ends with a partial sum, which is dropped because known is
        // false.
        excluded += Area(free[i]);
    }
    if (known) {
        figures.excludedArea = excluded;
        // A site of 10000 with blocks of 6000 and exclusions of 500 leaves 3500.
        figures.remainderArea = figures.siteArea - figures.blockArea - excluded;
    }
    return figures;
}

}  // namespace district
