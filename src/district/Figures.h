#pragma once

#include <optional>
#include <vector>

#include "district/Grid.h"
#include "district/Layout.h"
#include "district/Polygon.h"

namespace district {

// What a placement holds, in square metres.
struct LayoutFigures {
    double siteArea = 0;
    long long blockCount = 0;
    double blockArea = 0;
    // The exclusions' area within the site, known only where each
    // exclusion lies wholly inside one of the site's polygons, clear of its
    // holes, and apart from every other exclusion: the area of an exclusion
    // partly outside the site would need the two clipped, which is not done
    // yet.
    std::optional<double> excludedArea;
    // The site less its blocks and exclusions, known where the excluded
    // area is.
    std::optional<double> remainderArea;
};

// The site's polygons are taken not to overlap each other, as the blocks
// and the exclusions cannot.
LayoutFigures FiguresOf(const std::vector<Polygon>& site, const Exclusions& exclusions, const Grid& grid,
                        const Layout& layout);

// Whether inner lies wholly inside outer, clear of outer's holes: no two
// boundaries touch, every point of inner's outer ring is inside outer, and no
// hole of outer lies inside inner. Touching is refused, so a yes is sure.
bool PolygonInside(const Polygon& outer, const Polygon& inner);

// Whether a and b lie apart: no boundaries touch and neither's outer ring
// has a point inside the other. A hole of one holding the other is taken
// as not apart, so a yes is sure.
bool PolygonsApart(const Polygon& a, const Polygon& b);

}  // namespace district
