#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>

#include "block/BlockModel.h"
#include "block/DensityFigures.h"
#include "block/Plausible.h"
#include "site/Placement.h"

namespace checks {

// No placement, or one the program takes, its extremes often: the largest
// coordinates either way, whole turns, the smallest doubles and -0.
inline std::optional<site::Placement> RandomPlacement(std::mt19937_64& random) {
    const auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    if (pick(4) == 0) return std::nullopt;
    const int systems[] = {28992, 32631, 3857, 2056, 27700, 2229};
    const auto number = [&](double largest) {
        const double extremes[] = {largest, -largest, 0, -0.0, 5e-324, 1e-300, 0.1};
        if (pick(2) == 0) return extremes[pick(std::size(extremes))];
        return std::uniform_real_distribution<double>(-largest, largest)(random);
    };
    site::Placement p;
    p.epsg = systems[pick(std::size(systems))];
    p.x = number(site::kLargestCoordinate);
    p.y = number(site::kLargestCoordinate);
    p.rotation = number(site::kLargestRotation);
    return p;
}

// A block whose typed cells were each, or not, given a random value a
// planner may mean (block/Plausible.h), typed and left one by one as the
// screen does; counts (storeys, lots) whole, as they are typed. The
// figures' rules hold their sense within these ranges; past them (a
// negative width) a plan has no areas to add up.
inline block::BlockModel PlausibleDesign(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    block::BlockModel model;
    model.LoadBlockDefaults();
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        for (int row = 1; row <= block::kRows; ++row) {
            if (!block::IsInputCell(side, row) || std::bernoulli_distribution(0.4)(random)) continue;
            const block::PlausibleRange* range = block::PlausibleRangeOf(row);
            double low = range ? range->min : 0, high = range ? range->max : 10;
            // Rows of lots over 60 m long and bays along streets of any length: the band a city block spans.
            if (row == block::kLots) high = 60;
            if (row == block::kHouseWidth) high = 12;
            if (row == block::kLotSurface || row == block::kGroundFloorSurface) high = 400;
            double value = std::uniform_real_distribution<double>(low, high)(random);
            if (row == block::kStoreys || row == block::kLots) value = std::round(value);
            model.EnterCell(side, row, value, block::BlockModel::Entry::Leave);
        }
    }
    return model;
}

// What the figures count of the plan, with the places where they count
// otherwise than the drawn geometry.
struct Expected {
    double houses, footprint, floorSpace, volume, lots, paved, green, parking;
    // The ground floor of lots that count no house, which no house feature covers.
    double unhoused;
};

inline Expected ExpectedOf(const block::BlockModel& m) {
    using block::kBelow, block::kLeft;
    const auto G = [&m](int side, int row) { return m.grid(side, row); };
    Expected e{};
    e.houses = m.totalHouses;
    e.footprint = block::DensityFiguresOf(m).gsi * 10000 * m.totalSurface;
    e.lots = m.totalLotSurface;
    e.paved = m.totalPaved;
    e.green = m.totalGreen;
    for (int side = kLeft; side <= kBelow; ++side) {
        const double h = m.housesPerLot[side];
        // Over two storeys, lots of less than 200 m3 count no house: GSI
        // counts their ground floor, the houses layer has no house there.
        if (h == 0) e.unhoused += G(side, block::kGroundFloorSurface) * G(side, block::kLots);
        if (h > 0) e.floorSpace += G(side, block::kFloorSpace) * G(side, block::kLots);
        if (h > 0) e.volume += G(side, block::kHouseVolume) * G(side, block::kLots);
        // A side with fewer spaces than one bay holds draws no bay.
        const double perBay = G(side, block::kParkingWidth) >= 4.8 ? 4 : 2;
        if (m.parking[side] >= perBay) e.parking += m.parking[side];
    }
    // The figures count the left back path's width past 3 m as green, over
    // the left row's lot length; the plan draws that strip along the row's
    // length, and the paved figure takes it off paving it never counted.
    const double path = G(kLeft, block::kBackPath);
    if (path > 3) {
        e.paved += (path - 3) * G(kLeft, block::kLotLength);
        e.green += (path - 3) * (G(kLeft, block::kRowLength) - G(kLeft, block::kLotLength));
    }
    e.footprint -= e.unhoused;
    return e;
}

}  // namespace checks
