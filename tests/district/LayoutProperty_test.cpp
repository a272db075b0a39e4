// The placement rule checked on random sites by sampling, apart from the
// library's own geometry: what is placed fits, and what fits is placed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "district/Figures.h"
#include "district/Layout.h"

namespace {

using district::Exclusions;
using district::Grid;
using district::Layout;
using district::Point;
using district::Polygon;
using district::Ring;

// A star around centre: simple, and as jagged as its radii differ.
Ring Star(std::mt19937& random, Point centre, double minRadius, double maxRadius, int points) {
    std::uniform_real_distribution<double> radius(minRadius, maxRadius), jitter(-0.4, 0.4);
    Ring ring;
    for (int i = 0; i < points; ++i) {
        const double angle = (i + jitter(random)) * 2 * std::numbers::pi / points;
        const double r = radius(random);
        ring.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return ring;
}

double SegmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

std::vector<const Ring*> Rings(const Polygon& polygon) {
    std::vector<const Ring*> rings{&polygon.outer};
    for (const Ring& hole : polygon.holes) rings.push_back(&hole);
    return rings;
}

// How far p lies from the polygon's boundary, and whether inside it by
// winding round each ring.
struct Where {
    bool inside = false;
    double boundary = INFINITY;
};

Where Locate(const Polygon& polygon, Point p) {
    Where where;
    for (const Ring* ring : Rings(polygon)) {
        double winding = 0;
        for (std::size_t i = 0; i < ring->size(); ++i) {
            const Point a = (*ring)[i], b = (*ring)[(i + 1) % ring->size()];
            where.boundary = std::min(where.boundary, SegmentDistance(p, a, b));
            double turn = std::atan2(b.y - p.y, b.x - p.x) - std::atan2(a.y - p.y, a.x - p.x);
            if (turn > std::numbers::pi) turn -= 2 * std::numbers::pi;
            if (turn < -std::numbers::pi) turn += 2 * std::numbers::pi;
            winding += turn;
        }
        if (std::abs(winding) > std::numbers::pi) where.inside = !where.inside;
    }
    return where;
}

// A cell in the test's own frame: corners and sample points.
struct Cell {
    Point corners[4];
    std::vector<Point> samples;
};

Cell CellAt(Point origin, double degrees, double meshX, double meshY, long long column, long long row, int perEdge) {
    const double c = std::cos(degrees * std::numbers::pi / 180), s = std::sin(degrees * std::numbers::pi / 180);
    auto at = [&](double u, double v) {
        const double x = (static_cast<double>(column) + u) * meshX, y = (static_cast<double>(row) + v) * meshY;
        return Point{origin.x + c * x - s * y, origin.y + s * x + c * y};
    };
    Cell cell{{at(0, 0), at(1, 0), at(1, 1), at(0, 1)}, {}};
    for (int i = 0; i < perEdge; ++i) {
        const double t = static_cast<double>(i) / perEdge;
        for (Point p : {at(t, 0), at(1, t), at(1 - t, 1), at(0, 1 - t)}) cell.samples.push_back(p);
    }
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) cell.samples.push_back(at(i / 8.0, j / 8.0));
    return cell;
}

// Whether p lies inside the cell, deeper than margin from its edges.
bool DeepInCell(const Cell& cell, Point p, double margin) {
    for (int i = 0; i < 4; ++i) {
        const Point a = cell.corners[i], b = cell.corners[(i + 1) % 4];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross / std::hypot(b.x - a.x, b.y - a.y) <= margin) return false;
    }
    return true;
}

bool VertexInCell(const Polygon& polygon, const Cell& cell, double margin) {
    for (const Ring* ring : Rings(polygon))
        for (Point p : *ring)
            if (DeepInCell(cell, p, margin)) return true;
    return false;
}

// Inside the site: every sample inside one polygon or within slack of its
// boundary, and none of its vertices deep in the cell.
bool CellInSite(const std::vector<Polygon>& site, const Cell& cell, double slack) {
    return std::any_of(site.begin(), site.end(), [&](const Polygon& polygon) {
        if (VertexInCell(polygon, cell, -slack)) return false;
        return std::all_of(cell.samples.begin(), cell.samples.end(), [&](Point p) {
            const Where where = Locate(polygon, p);
            return where.inside || where.boundary <= slack;
        });
    });
}

// Clear of an exclusion by at least buffer + slack at every sample, outside
// it, and none of its vertices in the cell.
bool CellClearOf(const Polygon& exclusion, const Cell& cell, double buffer, double slack) {
    if (VertexInCell(exclusion, cell, -std::max(slack, 0.0) - 1e-9)) return false;
    return std::all_of(cell.samples.begin(), cell.samples.end(), [&](Point p) {
        const Where where = Locate(exclusion, p);
        return !where.inside && where.boundary >= buffer + slack;
    });
}

TEST(DistrictLayoutProperty, PlacedBlocksFitAndEveryCellThatFitsIsPlaced) {
    std::mt19937 random(20270104);
    std::uniform_real_distribution<double> unit(0, 1);
    int placedInAll = 0;
    for (int trial = 0; trial < 24; ++trial) {
        const Point centre{150000 + 50000 * unit(random), 450000 + 50000 * unit(random)};
        const double size = 150 + 250 * unit(random);
        Polygon site{Star(random, centre, size * (0.3 + 0.4 * unit(random)), size, 5 + trial % 20), {}};
        if (trial % 3 == 0) site.holes.push_back(Star(random, centre, size * 0.05, size * 0.25, 3 + trial % 7));
        Exclusions exclusions;
        if (trial % 2 == 0) {
            const Point near{centre.x + size * (unit(random) - 0.5), centre.y + size * (unit(random) - 0.5)};
            exclusions.polygons.push_back({Star(random, near, size * 0.05, size * 0.2, 4 + trial % 5), {}});
            exclusions.buffer = trial % 4 == 0 ? 0 : 30 * unit(random);
        }
        Grid grid{{}, 360 * unit(random) - 90, size * (0.08 + 0.3 * unit(random)), size * (0.08 + 0.3 * unit(random))};
        if (trial % 4 == 1) grid.origin = Point{centre.x + 1000 * unit(random), centre.y - 1000 * unit(random)};
        const std::vector<Polygon> sites{site};
        const auto result = district::PlaceBlocks(sites, exclusions, grid);
        ASSERT_TRUE(std::holds_alternative<Layout>(result)) << std::get<status::Message>(result).English();
        const Layout& layout = std::get<Layout>(result);

        const int perEdge = 60;
        // Samples this far apart leave no point of an edge farther than half of
        // it from one: a margin above that is a sure clearance.
        const double spacing = std::max(grid.meshX, grid.meshY) / perEdge;
        const double margin = spacing;
        std::vector<std::pair<long long, long long>> placed;
        for (const auto& block : layout.blocks) {
            placed.emplace_back(block.id.column, block.id.row);
            const Cell cell =
                CellAt(layout.origin, grid.rotation, grid.meshX, grid.meshY, block.id.column, block.id.row, perEdge);
            EXPECT_NEAR(block.reference.x, cell.corners[0].x, 1e-6);
            EXPECT_NEAR(block.reference.y, cell.corners[0].y, 1e-6);
            EXPECT_TRUE(CellInSite(sites, cell, 1e-5))
                << "trial " << trial << " block " << block.id.column << ", " << block.id.row;
            for (const Polygon& exclusion : exclusions.polygons)
                EXPECT_TRUE(CellClearOf(exclusion, cell, exclusions.buffer, -1e-5)) << "trial " << trial;
        }
        // Distinct cells of one grid overlap only if the same cell came twice.
        std::sort(placed.begin(), placed.end());
        EXPECT_EQ(std::adjacent_find(placed.begin(), placed.end()), placed.end()) << "trial " << trial;
        for (std::size_t i = 0; i < layout.blocks.size(); ++i)
            for (std::size_t j = i + 1; j < layout.blocks.size(); ++j) {
                const double a = grid.rotation * std::numbers::pi / 180;
                const double dx = layout.blocks[j].reference.x - layout.blocks[i].reference.x;
                const double dy = layout.blocks[j].reference.y - layout.blocks[i].reference.y;
                const double along = std::cos(a) * dx + std::sin(a) * dy, across = -std::sin(a) * dx + std::cos(a) * dy;
                EXPECT_TRUE(std::abs(along) >= grid.meshX - 1e-6 || std::abs(across) >= grid.meshY - 1e-6);
            }

        // Every cell of the covering range that clearly fits was placed, and
        // the range covers the whole site.
        for (long long row = layout.first.row - 1; row <= layout.last.row + 1; ++row)
            for (long long column = layout.first.column - 1; column <= layout.last.column + 1; ++column) {
                if (std::binary_search(placed.begin(), placed.end(), std::make_pair(column, row))) continue;
                const Cell cell = CellAt(layout.origin, grid.rotation, grid.meshX, grid.meshY, column, row, perEdge);
                bool fits = std::all_of(cell.samples.begin(), cell.samples.end(),
                                        [&](Point p) {
                                            const Where where = Locate(site, p);
                                            return where.inside && where.boundary > margin;
                                        }) &&
                            !VertexInCell(site, cell, 0);
                for (const Polygon& exclusion : exclusions.polygons)
                    fits = fits && CellClearOf(exclusion, cell, exclusions.buffer, margin);
                EXPECT_FALSE(fits) << "trial " << trial << " cell " << column << ", " << row
                                   << " fits but was not placed";
            }
        placedInAll += static_cast<int>(layout.blocks.size());

        const auto figures = district::FiguresOf(sites, exclusions, grid, layout);
        if (figures.remainderArea) {
            EXPECT_GE(*figures.remainderArea, -1e-6 * figures.siteArea);
        }
    }
    // The sites must hold blocks, or the checks above would check nothing.
    EXPECT_GT(placedInAll, 100);
}

}  // namespace
