#pragma once

#include <variant>
#include <vector>

#include "district/Grid.h"
#include "district/Polygon.h"
#include "status/Message.h"

namespace district {

// Areas kept free of blocks, with the distance a block keeps from them.
struct Exclusions {
    std::vector<Polygon> polygons;
    double buffer = 0;
};

// A block laid on its grid cell: the cell's south-west corner in the
// system (its reference point) and the grid's rotation.
struct PlacedBlock {
    CellId id;
    Point reference;
    double rotation = 0;
};

struct Layout {
    // The origin and rotation the blocks were laid from, the default
    // resolved.
    Point origin;
    double rotation = 0;
    // The cells covering the site's bounding box in the grid's frame, from
    // first to last inclusive.
    CellId first;
    CellId last;
    // In rows from south to north, each from west to east.
    std::vector<PlacedBlock> blocks;
};

// More cells than this over a site are refused rather than tried: a mesh
// far too small for the site.
inline constexpr double kMostCells = 1e7;

// Lays a block in every cell of the grid over the site whose whole mesh
// lies inside one of the site's polygons and, where there are exclusions,
// overlaps none and keeps at least the buffer from each. Refuses invalid
// polygons, a mesh not above 0, numbers that are not finite, and more
// than mostCells cells.
std::variant<Layout, status::Message> PlaceBlocks(const std::vector<Polygon>& site, const Exclusions& exclusions,
                                                  const Grid& grid, double mostCells = kMostCells);

// Whether a block may stand on quad: the rule PlaceBlocks applies to each
// cell.
bool BlockFits(const std::vector<Polygon>& site, const Exclusions& exclusions, const Quad& quad);

}  // namespace district
