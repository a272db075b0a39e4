/*
 * Turns a block model and its prices into map layers: the mesh outline with its figures, lots,
 * houses, gardens, paved and green surfaces, parking bays, kerb lines and a table of key figures.
 * BlockLayers lays the block out in a metre frame, creates each layer with its fields, then has
 * the helpers append features to them. Polygon boxes pass through Ring, which flips y and drops
 * boxes without area, and most surfaces are then measured back from the ring by Area. A feature's
 * values must stand in the order of its layer's fields, since nothing else ties them together.
 * AddDesignName works on finished layers, as it appends to every feature.
 */
#include "site/Features.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "block/BlockValues.h"
#include "block/SummaryFigures.h"
#include "blockplan/Kerbs.h"
#include "blockplan/Layers.h"
#include "blockplan/RowGeometry.h"
#include "blockplan/VisibleRange.h"
#include "canvas/Canvas.h"

namespace site {

namespace {

using blockplan::Box;
using blockplan::PlanFrame;
using blockplan::RowLayout;
using blockplan::RowShapes;

// The metre frame's y points down from the mesh's top line; the site's
// points north from its bottom line.
struct Local {
    // The north-south extent of the mesh, taken from the plan's height. With 100 here, a point 30
    // below the top line comes out at y = 70.
    double meshLength;
    Point operator()(double x, double y) const { return {x, meshLength - y}; }
};

// Placed as far as the placement's limit from the origin, a double holds
// no finer; thinner boxes are the rounding of edges that meet.
constexpr double kThinnest = 1e-6;

// The box as one counter-clockwise ring, or nothing when it covers no area.
std::vector<std::vector<Point>> Ring(const Local& local, const Box& b) {
    // The corners may come in either order: callers give a negative depth for a box that runs
    // outward from a row, so the edges are sorted before the size is tested.
    const double x1 = std::min(b.x1, b.x2), x2 = std::max(b.x1, b.x2);
    const double y1 = std::min(b.y1, b.y2), y2 = std::max(b.y1, b.y2);
    // The size test is negated so that a NaN edge fails it, as any comparison with NaN is false.
    // An infinite edge would pass it, because the difference is infinite too, hence the separate
    // finite checks.
    if (!(x2 - x1 >= kThinnest && y2 - y1 >= kThinnest) || !std::isfinite(x1) || !std::isfinite(x2) ||
        !std::isfinite(y1) || !std::isfinite(y2))
        return {};
    // y2 is the southern edge once flipped: counter-clockwise from south-west.
    return {{local(x1, y2), local(x2, y2), local(x2, y1), local(x1, y1)}};
}

// The side is used as an index without a check, so it must be one of the block's side numbers.
std::string SideName(int side) {
    return block::kSideNames[side];
}

// The outer box less boxes within it, as boxes: the cells of the grid their
// edges make that no hole covers, joined along x.
std::vector<Box> Complement(const Box& outer, const std::vector<Box>& holes) {
    const double x1 = std::min(outer.x1, outer.x2), x2 = std::max(outer.x1, outer.x2);
    const double y1 = std::min(outer.y1, outer.y2), y2 = std::max(outer.y1, outer.y2);
    std::vector<double> xs{x1, x2}, ys{y1, y2};
    for (const Box& h : holes) {
        // Edges on or beyond the outer box add no line, so a hole that sticks out takes away just
        // the part inside.
        for (double x : {h.x1, h.x2})
            if (x > x1 && x < x2) xs.push_back(x);
        for (double y : {h.y1, h.y2})
            if (y > y1 && y < y2) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    // Holes that share an edge give the same line twice, which would make cells of no width. Lines
    // that differ by rounding stay apart; the slivers between them are dropped later by Ring.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Testing a cell's midpoint settles the whole cell, because every hole edge inside the outer
    // box is a grid line and so no hole covers a cell in part.
    const auto covered = [&holes](double x, double y) {
        for (const Box& h : holes)
            if (x > std::min(h.x1, h.x2) && x < std::max(h.x1, h.x2) && y > std::min(h.y1, h.y2) &&
                y < std::max(h.y1, h.y2))
                return true;
        return false;
    };
    std::vector<Box> cells;
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        const double ym = (ys[j] + ys[j + 1]) / 2;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            if (covered((xs[i] + xs[i + 1]) / 2, ym)) continue;
            // Extends the last box when it lies in the same strip and ends where this cell begins.
            // After a covered cell its x2 no longer matches, so a new box starts. Exact comparison
            // works here because both sides are copies of the same grid values.
            if (!cells.empty() && cells.back().y1 == ys[j] && cells.back().x2 == xs[i]) {
                cells.back().x2 = xs[i + 1];
            } else {
                cells.push_back({xs[i], ys[j], xs[i + 1], ys[j + 1]});
            }
        }
    }
    return cells;
}

// A summary figure shown whole and without a unit counts something: the
// houses.
bool IsCount(const std::string& key) {
    // A key that is no summary figure gives a negative index and so does not count as a count; the
    // index must be tested before it is used in the table.
    const int i = block::SummaryFigureIndex(key);
    return i >= 0 && block::kSummaryFigures[i].decimals == 0 && *block::kSummaryFigures[i].unit == '\0';
}

// The order of fields given here is the order in which every feature added later must list its
// values.
Layer MakeLayer(const char* name, GeometryType geometry, std::vector<Field> fields) {
    Layer layer;
    layer.name = name;
    layer.geometry = geometry;
    layer.fields = std::move(fields);
    return layer;
}

// A side's paved and green features as the figures count them: each term
// of the figure is one box where the plan puts what it counts.
struct SurfaceParts {
    // References to layers and a frame owned by the caller, which must outlive this object; Add
    // appends straight into them.
    Layer& paved;
    Layer& green;
    const Local& local;

    // One feature a box: boxes that share an edge would make no valid
    // multipolygon.
    void Add(Layer& layer, int side, const char* part, const std::vector<Box>& boxes) {
        for (const Box& b : boxes) {
            Feature feature;
            feature.parts = Ring(local, b);
            // A part whose width or depth is zero in the model, such as a street without a verge,
            // simply yields no feature.
            if (feature.parts.empty()) continue;
            // The surface is taken from the ring just stored, so parts has to be filled before
            // this line.
            feature.values = {SideName(side), std::string(part), Area(feature)};
            layer.features.push_back(std::move(feature));
        }
    }
};

// Boxes are given as start along the street, start across it, length along and signed depth
// across. Multiplying by row.inward makes a positive depth run from the street towards the lots on
// every side, so one formula serves opposite rows.
void AddSurfaces(const PlanFrame& f, const std::array<RowLayout, 4>& rows, SurfaceParts& out) {
    const block::BlockModel& m = *f.model;
    const auto G = [&m](int side, int row) { return m.grid(side, row); };
    using block::kAbove, block::kBelow, block::kLeft, block::kRight;
    const blockplan::RowLines r = blockplan::MakeRowLines(f);
    const double clearance = m.cornerClearance;
    // Along each street, the kerb the spaces run between: from the crossing
    // streets' block kerbs, less the clearance at either end.
    const double yTi = G(kAbove, 19) / 2, yBi = f.planHeight - G(kBelow, 19) / 2;
    const double xLi = G(kLeft, 19) / 2, xRi = f.planWidth - G(kRight, 19) / 2;

    for (const RowLayout& row : rows) {
        const int s = row.side;
        const double street = G(s, 19), parking = G(s, 18), verge = G(s, 17), pavement = G(s, 16);
        // The street's centre line, one street profile out from the row's front. With inward 1, a
        // front at 12 and a profile of 10 it lies at 2; with inward -1 it lies at 22.
        const double centre = row.front - row.inward * blockplan::StreetProfile(f, s);
        // The parking length left over is split evenly over the two ends of the street, so each
        // end gets half.
        const double rest = m.parkingRest[s] / 2;
        const double restAcross = centre + row.inward * street / 2;
        if (row.runsNorthSouth) {
            // The left and right plots: half street, parking and pavement
            // beside the row and half the back paths at its ends.
            const double bandStart = r.YW - G(kAbove, 20) / 2;
            // With back paths of 2 above and below and a row of 60, the band is 1 + 60 + 1 = 62
            // long and starts 1 before the row.
            const double band = G(kAbove, 20) / 2 + G(s, 8) + G(kBelow, 20) / 2;
            out.Add(out.paved, s, "street and parking",
                    {blockplan::RowBox(row, bandStart, centre, band, row.inward * (street / 2 + parking))});
            // Measured from the row's front back towards the street, hence the negative depth.
            out.Add(out.paved, s, "pavement",
                    {blockplan::RowBox(row, bandStart, row.front, band, -row.inward * pavement)});
            // Starts where the pavement ends and runs along the row alone, without the half back
            // paths that the paved band includes.
            out.Add(out.green, s, "verge",
                    {blockplan::RowBox(row, r.YW, row.front - row.inward * pavement, G(s, 8), -row.inward * verge)});
            // One piece at each end of the kerb, both as deep as the parking strip. The second is
            // placed by its far end, so its own length is taken off as well.
            out.Add(out.green, s, "parking left over",
                    {blockplan::RowBox(row, yTi + clearance, restAcross, rest, row.inward * parking),
                     blockplan::RowBox(row, yBi - clearance - rest, restAcross, rest, row.inward * parking)});
            continue;
        }
        // The top and bottom plots: the whole width of the mesh, less the
        // lots and the green, and the street's far half.
        const double plotDepth = G(s, 21);
        // The edge of the parking strip, from which the verges start. With a street of 6, parking
        // of 2 and a plot depth of 40, it lies 5 from the centre line, and the crossing streets'
        // verges are 35 deep to reach the plot's far edge.
        const double kerbLine = centre + row.inward * (street / 2 + parking);
        // The first two are the verges of the left and right streets where they pass through this
        // plot; the third is this street's own, beginning the left pavement's width before the
        // row.
        const std::vector<Box> verges = {
            blockplan::RowBox(row, xLi + G(kLeft, 18), kerbLine, G(kLeft, 17),
                              row.inward * (plotDepth - street / 2 - parking)),
            blockplan::RowBox(row, xRi - G(kRight, 18) - G(kRight, 17), kerbLine, G(kRight, 17),
                              row.inward * (plotDepth - street / 2 - parking)),
            blockplan::RowBox(row, r.XW - G(kLeft, 16), kerbLine, G(kLeft, 16) + G(s, 8), row.inward * verge),
        };
        const std::vector<Box> rests = {
            blockplan::RowBox(row, xLi + clearance, restAcross, rest, row.inward * parking),
            blockplan::RowBox(row, xRi - clearance - rest, restAcross, rest, row.inward * parking),
        };
        // The very boxes shown as green below are cut out of the paved plot here, so a verge or
        // leftover added to one list must be in the other too, or its surface would count twice or
        // not at all.
        std::vector<Box> holes = verges;
        holes.insert(holes.end(), rests.begin(), rests.end());
        holes.push_back(blockplan::RowShapesOf(f, row).lots);
        const Box plot = blockplan::RowBox(row, 0, centre, f.planWidth, row.inward * plotDepth);
        // Complement usually returns several boxes, each a feature with the same part name; the
        // term of the figure is their sum.
        out.Add(out.paved, s, "plot less lots and green", Complement(plot, holes));
        // Runs from the centre line away from the row, so it meets the plot box at the centre line
        // without overlapping it.
        out.Add(
            out.paved, s, "far side of the street",
            {blockplan::RowBox(row, 0, centre, f.planWidth, -row.inward * (street / 2 + parking + verge + pavement))});
        out.Add(out.green, s, "verge", verges);
        out.Add(out.green, s, "parking left over", rests);
    }
    // The strip belongs to no single row, so it is added once after the loop, under the left side.
    // A block without one adds nothing.
    if (const std::optional<Box> strip = blockplan::BackPathStrip(f)) out.Add(out.green, kLeft, "back path", {*strip});
}

// Makes one lot per step, then its gardens, then its dwellings, all carrying the same side and lot
// number so that the three layers can be joined on them.
void AddLotsAndHouses(const PlanFrame& f, const std::array<RowLayout, 4>& rows, const Local& local, Layer& lots,
                      Layer& houses, Layer& gardens) {
    const block::BlockModel& m = *f.model;
    for (const RowLayout& row : rows) {
        const int s = row.side;
        const RowShapes shapes = blockplan::RowShapesOf(f, row);
        // The lot count may be fractional, and the last, partial lot still counts as one: 7.5
        // gives lots 1 to 8.
        const double n = shapes.lotCount;
        const double last = std::ceil(n);
        const double width = shapes.houseWidth;
        const blockplan::AxisWindow& window = row.runsNorthSouth ? f.yWindow : f.xWindow;
        // Limits the loop to lots within the frame's window along the row, which is y for the left
        // and right rows and x for the others.
        const blockplan::IndexRange drawn =
            blockplan::ItemsInWindow(1, last, shapes.housesStart, width, -width, 0, window);
        const double rowEnd = row.alongStart + m.grid(s, block::kRowLength);
        // The houses stop after n widths, not after last widths; with n = 7.5 and a width of 6
        // that is 45 from the first house, not 48.
        const double housesEnd = shapes.housesStart + n * width;
        const double perLot = m.housesPerLot[s];
        const blockplan::IndexRange dwellings =
            blockplan::ItemsInWindow(1, perLot, 0, 1, 0, 0, blockplan::AxisWindow{0, perLot, 0, perLot});
        for (std::int64_t j = 0; j < drawn.count; ++j) {
            const double k = drawn.At(j);
            // The end lots take the side gardens.
            const double a = k == 1 ? row.alongStart : shapes.LotLine(k - 1);
            // The first and last lots run to the ends of the row rather than to a lot line. When
            // there is one lot, k is both 1 and last and it takes the whole row.
            const double b = k == last ? rowEnd : shapes.LotLine(k);
            const std::int64_t number = static_cast<std::int64_t>(k);
            Feature lot;
            lot.parts = Ring(local, blockplan::RowBox(row, a, row.front, b - a, shapes.lotBack - row.front));
            // A lot without area is skipped together with its gardens and houses.
            if (lot.parts.empty()) continue;
            lot.values = {SideName(s), number, Area(lot), perLot};
            lots.features.push_back(std::move(lot));

            const double houseA = shapes.LotLine(k - 1);
            // Cuts the house on a partial last lot short at the end of the houses: with the
            // numbers above, lot 8 has its house from 42 to 45, and what lies beyond becomes side
            // garden.
            const double houseB = std::min(shapes.LotLine(k), housesEnd);
            const double depth = shapes.houseBack - shapes.houseFront;
            // Front, rear and the side gardens beside the house, each apart:
            // they share edges.
            const std::pair<const char*, Box> pieces[] = {
                {"front", blockplan::RowBox(row, a, row.front, b - a, shapes.houseFront - row.front)},
                {"rear", blockplan::RowBox(row, a, shapes.houseBack, b - a, shapes.lotBack - shapes.houseBack)},
                {"side", blockplan::RowBox(row, a, shapes.houseFront, houseA - a, depth)},
                {"side", blockplan::RowBox(row, houseB, shapes.houseFront, b - houseB, depth)},
            };
            // On a lot between two others the house fills the width, so both side pieces have no
            // width and Ring drops them.
            for (const auto& [part, box] : pieces) {
                Feature garden;
                garden.parts = Ring(local, box);
                if (garden.parts.empty()) continue;
                garden.values = {SideName(s), number, std::string(part), Area(garden)};
                gardens.features.push_back(std::move(garden));
            }

            // Several dwellings on one lot share its building: each is
            // shown as an equal strip of it along the street.
            const double share = (houseB - houseA) / perLot;
            for (std::int64_t d = 0; d < dwellings.count; ++d) {
                // Dwellings count from 1. With a building from 12 to 18 and two dwellings, the
                // share is 3 and the second starts at 15.
                const double start = houseA + (dwellings.At(d) - 1) * share;
                Feature house;
                house.parts = Ring(local, blockplan::RowBox(row, start, shapes.houseFront, share, depth));
                if (house.parts.empty()) continue;
                const auto G = [&m, s](int r) { return m.grid(s, r); };
                // Floor space and volume are divided over the dwellings on the lot, whereas
                // storeys and heights hold for each dwelling as they are. The ground floor needs
                // no division, being measured from the strip itself.
                house.values = {SideName(s),
                                number,
                                G(block::kStoreys),
                                Area(house),
                                G(block::kFloorSpace) / perLot,
                                G(block::kRoofHeight),
                                block::EavesHeight(G(block::kStoreys)),
                                G(block::kHouseVolume) / perLot};
                houses.features.push_back(std::move(house));
            }
        }
    }
}

// The kerb chains as the plan draws them at full size; the bays of the
// block's own kerbs with the spaces each holds.
void AddKerbs(const PlanFrame& f, const Local& local, Layer& kerbs, Layer& parking) {
    // Each chain is drawn on a fresh canvas and its lines are read back, so the exported kerbs
    // follow the plan's own drawing code. A change in how DrawKerbChain orders its lines or
    // assigns their layers changes the result here.
    for (int chain = 0; chain < blockplan::kKerbChains; ++chain) {
        canvas::Canvas canvas(f.scaleWidth, f.scaleHeight);
        blockplan::DrawKerbChain(f, chain, canvas);
        const int side = blockplan::KerbChainSide(chain);
        const bool own = blockplan::IsBlockKerb(chain);
        Feature line;
        std::vector<Point> points;
        std::vector<const canvas::Shape*> bay;
        double bayNumber = 0;
        const blockplan::SideParking spaces = blockplan::SideParkingOf(*f.model, side);
        for (const canvas::Shape& shape : canvas.Shapes()) {
            if (shape.kind != canvas::Shape::Kind::Line) continue;
            // The first line gives both its ends and each later one its end alone, so the lines
            // must follow head to tail; four lines make five points.
            if (points.empty()) points.push_back(local(shape.x1, shape.y1));
            points.push_back(local(shape.x2, shape.y2));
            if (shape.layer != blockplan::layers::kParkingBays) continue;
            bay.push_back(&shape);
            // A bay is a notch of three successive lines on the parking layer. The pointers kept
            // in the meantime stay good because nothing is drawn on this canvas during the loop.
            if (bay.size() < 3) continue;
            // Counted before any test, so a bay without area leaves a gap in the numbers instead
            // of shifting the spaces of those after it.
            ++bayNumber;
            if (own) {
                Feature b;
                b.parts = {{local(bay[0]->x1, bay[0]->y1), local(bay[0]->x2, bay[0]->y2), local(bay[1]->x2, bay[1]->y2),
                            local(bay[2]->x2, bay[2]->y2)}};
                // Counter-clockwise whichever side of the kerb the notch lies.
                double twice = 0;
                // Twice the signed area of the four corners; a negative sum means they run
                // clockwise.
                for (size_t i = 0; i < 4; ++i) {
                    const Point& p = b.parts[0][i];
                    const Point& q = b.parts[0][(i + 1) % 4];
                    twice += p.x * q.y - q.x * p.y;
                }
                if (twice < 0) std::reverse(b.parts[0].begin(), b.parts[0].end());
                if (twice != 0) {
                    b.values = {SideName(side), static_cast<std::int64_t>(bayNumber),
                                static_cast<std::int64_t>(spaces.SpacesIn(bayNumber))};
                    parking.features.push_back(std::move(b));
                }
            }
            // Emptied for far kerbs as well, so that the next three lines start a new notch.
            bay.clear();
        }
        // A chain with no lines drawn has no points, and gives no kerb feature.
        if (points.size() < 2) continue;
        line.parts = {std::move(points)};
        line.values = {SideName(side), std::string(own ? "block" : "far")};
        kerbs.features.push_back(std::move(line));
    }
}

}  // namespace

// Sums the signed area of each ring by the shoelace formula. The corners (0,0), (2,0), (2,3),
// (0,3) give 0 + 6 + 6 + 0 = 12, halved to 6. A clockwise ring counts as negative, so a positive
// surface relies on the counter-clockwise order Ring produces.
double Area(const Feature& feature) {
    double sum = 0;
    for (const auto& ring : feature.parts) {
        double twice = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            const Point& p = ring[i];
            // The index wraps round to close the ring, since rings do not repeat their first
            // corner at the end.
            const Point& q = ring[(i + 1) % ring.size()];
            twice += p.x * q.y - q.x * p.y;
        }
        sum += twice / 2;
    }
    return sum;
}

std::vector<Layer> BlockLayers(const block::BlockModel& model, const balance::Prices& prices) {
    const PlanFrame f = blockplan::MakeMetreFrame(model);
    const Local local{f.planHeight};
    const std::array<RowLayout, 4> rows = blockplan::RowLayoutsOf(f);

    // Every value of the command line's --json, by the same keys; the block
    // layer holds the figures among them (summary, density, balance: every
    // row of their tables), the model's own variables only the table.
    std::vector<double> values;
    // Keys and values are paired by index throughout this function, so both must keep the same
    // order, with the model's own variables first.
    block::BlockValuesOf(model, prices, values);
    const std::vector<std::string>& keys = block::BlockValueKeys();
    std::vector<Field> figureFields;
    std::vector<Value> figureValues;
    for (size_t i = block::kModelValues.size(); i < keys.size(); ++i) {
        figureFields.push_back(
            {keys[i], IsCount(keys[i]) ? FieldType::Integer : FieldType::Real, block::NameOf(keys[i]).caption});
        // Handed over as a double even where the field is declared Integer, so whoever reads the
        // layer has to go by the field's type.
        figureValues.emplace_back(values[i]);
    }
    Layer outline = MakeLayer(layers::kBlock, GeometryType::MultiPolygon, figureFields);
    Feature mesh;
    mesh.parts = Ring(local, Box{0, 0, f.planWidth, f.planHeight});
    mesh.values = figureValues;
    // A mesh without area leaves the outline layer present but empty, with its fields.
    if (!mesh.parts.empty()) outline.features.push_back(std::move(mesh));

    // Fields shared by several layers are defined once, so that their names and captions agree
    // everywhere.
    const Field side{"side", FieldType::Text, "Side"};
    const Field lot{"lot", FieldType::Integer, "Lot"};
    const Field surface{"surface_m2", FieldType::Real, "Surface (m2)"};
    const Field part{"part", FieldType::Text, "Part"};
    Layer lots = MakeLayer(layers::kLots, GeometryType::MultiPolygon,
                           {side, lot, surface, {"houses", FieldType::Integer, "Houses"}});
    Layer houses = MakeLayer(layers::kHouses, GeometryType::MultiPolygon,
                             {side,
                              lot,
                              {"storeys", FieldType::Integer, "Number of storeys"},
                              {"ground_floor_m2", FieldType::Real, "Ground floor surface (m2)"},
                              {"floor_space_m2", FieldType::Real, "Floor space (m2)"},
                              {"roof_height_m", FieldType::Real, "Roof height (m)"},
                              {"eaves_height_m", FieldType::Real, "Eaves height (m)"},
                              {"volume_m3", FieldType::Real, "Volume (m3)"}});
    Layer gardens = MakeLayer(layers::kGardens, GeometryType::MultiPolygon, {side, lot, part, surface});
    const std::vector<Field> surfaceFields = {side, part, surface};
    Layer paved = MakeLayer(layers::kPaved, GeometryType::MultiPolygon, surfaceFields);
    Layer green = MakeLayer(layers::kGreen, GeometryType::MultiPolygon, surfaceFields);
    Layer parking =
        MakeLayer(layers::kParking, GeometryType::MultiPolygon,
                  {side, {"bay", FieldType::Integer, "Parking bay"}, {"spaces", FieldType::Integer, "Parking spaces"}});
    Layer kerbs = MakeLayer(layers::kKerbs, GeometryType::LineString, {side, {"kerb", FieldType::Text, "Kerb"}});

    // The three calls fill separate layers and may run in any order, but the layers must exist
    // first because the helpers append to them by reference.
    AddLotsAndHouses(f, rows, local, lots, houses, gardens);
    SurfaceParts surfaces{paved, green, local};
    AddSurfaces(f, rows, surfaces);
    AddKerbs(f, local, kerbs, parking);

    Layer figures = MakeLayer(layers::kKeyFigures, GeometryType::None,
                              {{"key", FieldType::Text, "Key"},
                               {"caption", FieldType::Text, "Caption"},
                               {"unit", FieldType::Text, "Unit"},
                               {"value", FieldType::Real, "Value"}});
    // Takes all keys, the model's variables included, one row each with its unit as text.
    for (size_t i = 0; i < keys.size(); ++i) {
        const block::ValueName name = block::NameOf(keys[i]);
        Feature row;
        row.values = {keys[i], std::string(name.caption), std::string(name.unit), values[i]};
        figures.features.push_back(std::move(row));
    }
    return {outline, lots, houses, gardens, paved, green, parking, kerbs, figures};
}

// Adds the field and the value last in both lists, which keeps them in step. Call it once per set
// of layers, after all features are in: a second call would add a second "design" field, and a
// feature added later would lack the value.
void AddDesignName(std::vector<Layer>& layers, const std::string& name) {
    for (Layer& layer : layers) {
        layer.fields.push_back({"design", FieldType::Text, "Design"});
        for (Feature& feature : layer.features) feature.values.emplace_back(name);
    }
}

}  // namespace site
