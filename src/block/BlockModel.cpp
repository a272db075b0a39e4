/*
 * Works out a building block from the typed cells of its grid: lots and houses on four sides, then
 * streets, parking, green, paving and the block's totals. An edit goes through EnterCell, which
 * stores the value, recalculates all sides and refreshes the corrected cells. The sides must run
 * in the order left, right, above, below, since each later one reads cells or members that earlier
 * ones wrote. Results go back into the same grid as the inputs, and some inputs are corrected on
 * the way.
 */
#include "block/BlockModel.h"

#include <cmath>
#include <limits>

#include "block/Ratio.h"

namespace block {

double Int(double x) {
    return std::floor(x);
}

namespace {

// Spaces along one street side; see ParkingAlong.
struct Parking {
    double spaces;
    double rest;
};

// Lengthwise spaces of 5.05 m on a narrow strip, crosswise spaces of
// 2.525 m on a strip of 4.8 m or more; no strip, no spaces.
Parking ParkingAlong(double usableLength, double stripWidth) {
    // Without a strip the whole length is left over; CrossGreen and BlockTotals multiply that rest
    // by the strip width, so it adds no green.
    if (stripWidth == 0) return {0, usableLength};
    if (stripWidth >= 4.8) {
        const double n = Int(usableLength / 2.525);
        return {n, usableLength - 2.525 * n};
    }
    // The 0.25 m lowers the count only, and the rest is still measured from the full length: 44 m
    // gives Int(43.75 / 5.05) = 8 spaces and 44 - 40.4 = 3.6 m over.
    const double n = Int((usableLength - 0.25) / 5.05);
    return {n, usableLength - 5.05 * n};
}

}  // namespace

void BlockModel::LoadBlockDefaults() {
    SetBlockDefaults();
    RecalculateBlock();
    RefreshGrid();
}

void BlockModel::SetBlockDefaults() {
    grid = AllotmentGrid{};
    auto& g = grid;
    const double rows[][5] = {
        // row, left, right, above, below
        {1, 100, 100, 90, 110},   {2, 50, 50, 50, 50}, {3, 2, 2, 2, 2},        {4, 3, 3, 3, 3},
        {5, 5, 5, 5, 5},          {15, 1, 1, 0, 0},    {16, 2, 2, 1.49, 1.49}, {17, 2, 2, 0, 0},
        {18, 2.5, 2.5, 2.5, 2.5}, {19, 6, 6, 6, 6},    {20, 1, 1, 1, 1},
    };
    for (const auto& row : rows)
        for (int side = kLeft; side <= kBelow; ++side) g(side, static_cast<int>(row[0])) = row[side];
    // Lots and side gardens are set for the left side only; DeriveSide works them out for the
    // other three.
    g(kLeft, kLots) = 9;
    g(kLeft, kGardenAside) = 0;
    cornerClearance = 5;
}

void BlockModel::RecalculateBlock() {
    for (int side = kLeft; side <= kBelow; ++side) {
        DeriveSide(side);
        SideTotals(side);
    }
}

// Fills rows 6 to 14 and the houses of one side from its typed cells. The right side needs the
// left row's length, and the sides above and below need the lot lengths of both left and right.
void BlockModel::DeriveSide(int side) {
    auto& g = grid;
    auto X = [&](int row) -> double& { return g(side, row); };

    // Step A: the row's length.
    if (side == kLeft) {
        X(kRowLength) = X(kLots) * X(kHouseWidth) + 2 * X(kGardenAside);
    } else if (side == kRight) {
        // A right lot surface of 0 becomes the ground floor surface, so the lots are just covered
        // by their houses.
        if (X(kLotSurface) == 0) X(kLotSurface) = X(kGroundFloorSurface);
        X(kBackPath) = g(kLeft, kBackPath);
        X(kLots) = X(kHouseWidth) > 0 ? Int(g(kLeft, kRowLength) / X(kHouseWidth)) : 0;
        X(kGardenAside) = (g(kLeft, kRowLength) - X(kLots) * X(kHouseWidth)) / 2;
        X(kRowLength) = X(kLots) * X(kHouseWidth) + 2 * X(kGardenAside);
    } else {
        // The rows above and below close off the block, so they must fill the depth of both lots
        // and the path between them. What whole houses leave over is split into two side gardens:
        // 20 + 20 + 1 = 41 m with 5 m houses gives 8 lots and 0.5 m at each end.
        const double span = g(kRight, kLotLength) + g(kLeft, kLotLength) + g(kLeft, kBackPath);
        X(kLots) = X(kHouseWidth) > 0 ? Int(span / X(kHouseWidth)) : 0;
        X(kGardenAside) = (span - X(kLots) * X(kHouseWidth)) / 2;
        X(kRowLength) = X(kLots) * X(kHouseWidth) + 2 * X(kGardenAside);
    }

    // Step B: houses and lots.
    X(kHouseDepth) = X(kHouseWidth) > 0 ? X(kGroundFloorSurface) / X(kHouseWidth) : 0;
    X(kHouseVolume) = (EavesHeight(X(kStoreys)) + X(kRoofHeight) * 0.5) * X(kGroundFloorSurface);
    X(kFloorSpace) = X(kStoreys) * X(kGroundFloorSurface);
    // A roof over 2 m adds an attic floor, less a strip t along both eaves where the slope is
    // still under 1.8 m. A house 10 m deep and 5 m wide with a 3 m roof has t = 3, so it gains (10
    // - 6) * 5 = 20 m2.
    if (X(kRoofHeight) > 2) {
        const double t = X(kHouseDepth) * 0.5 * 1.8 / X(kRoofHeight);
        X(kFloorSpace) = (X(kHouseDepth) - 2 * t) * X(kHouseWidth) + X(kFloorSpace);
    }
    X(kLotLength) = X(kRowLength) > 0 ? X(kLots) * X(kLotSurface) / X(kRowLength) : 0;
    // A lot cannot be shorter than its house, so the typed surface is raised to fit: 9 lots of 40
    // m2 on a 45 m row would be 8 m long, and with houses 10 m deep they become 10 m and 50 m2.
    if (X(kLotLength) < X(kHouseDepth)) {
        X(kLotLength) = X(kHouseDepth);
        X(kLotSurface) = X(kLots) > 0 ? X(kHouseDepth) * X(kRowLength) / X(kLots) : 0;
    }
    X(kGardenLength) = X(kLotLength) - X(kHouseDepth);
    X(kRearGarden) = X(kGardenLength) - X(kFrontGarden);
    // With no lots, the correction above leaves a surface of 0, which this lifts to the ground
    // floor surface.
    if (X(kLotSurface) < X(kGroundFloorSurface)) X(kLotSurface) = X(kGroundFloorSurface);
    if (X(kFrontGarden) < 0) X(kFrontGarden) = 0;
    // Above two storeys a lot holds one house per whole 200 m3, so 475 m3 makes 2. Under 200 m3
    // the count is 0, which the per-house divisions have to guard against.
    double h = X(kStoreys) > 2 ? Int(X(kHouseVolume) / 200) : 1;
    if (X(kGroundFloorSurface) == 0) h = 0;
    housesPerLot[side] = h;
    X(kHouses) = h * X(kLots);
}

void BlockModel::SideTotals(int side) {
    auto& g = grid;
    auto W = [&](int row) { return g(kLeft, row); };
    auto O = [&](int row) { return g(kRight, row); };
    auto N = [&](int row) { return g(kAbove, row); };
    auto Z = [&](int row) { return g(kBelow, row); };
    auto X = [&](int row) -> double& { return g(side, row); };
    const double h = housesPerLot[side];

    auto density = [&] { X(kSideDensity) = X(kSideSurface) > 0 ? h * X(kLots) / X(kSideSurface) : 0; };
    auto perHouse = [&] {
        if (h == 0 || X(kLots) == 0) {
            X(kPavedPerHouse) = 0;
            X(kFloorDensity) = 0;
            return;
        }
        X(kPavedPerHouse) = X(kLots) > 0 ? X(kPaved) / (h * X(kLots)) : 0;
        X(kFloorDensity) = X(kSideSurface) > 0 ? X(kFloorSpace) * X(kLots) / (X(kSideSurface) * 10000) : 0;
    };
    // Row length plus the half profiles of the left and right streets, with
    // the given row's length in place of the top row's.
    auto span = [&](double rowLength) {
        return W(kPavement) + rowLength + W(kGreenVerge) + W(kParkingWidth) + W(kStreetWidth) / 2 + O(kPavement) +
               O(kGreenVerge) + O(kParkingWidth) + O(kStreetWidth) / 2;
    };

    switch (side) {
        case kLeft:
        case kRight: {
            // Both rows reach to the middle of the left back path; the right
            // side's row 20 is only a copy of it.
            X(kPlotDepth) = X(kPavement) + X(kLotLength) + X(kGreenVerge) + X(kParkingWidth) + X(kStreetWidth) / 2 +
                            W(kBackPath) / 2;
            // Dividing by 10000 turns m2 into hectares. With the default block, a 45 m row and two
            // half paths of 0.5 m over a plot depth of 30 m give 0.138 ha.
            X(kSideSurface) = (N(kBackPath) / 2 + X(kRowLength) + Z(kBackPath) / 2) * X(kPlotDepth) / 10000;
            density();
            X(kPaved) = (N(kBackPath) / 2 + X(kRowLength) + Z(kBackPath) / 2) *
                        (X(kParkingWidth) + X(kPavement) + X(kStreetWidth) / 2);
            perHouse();
            break;
        }
        case kAbove: {
            X(kPlotDepth) = X(kBackPath) / 2 + X(kLotLength) + X(kPavement) + X(kGreenVerge) + X(kParkingWidth) +
                            X(kStreetWidth) / 2;
            // VB, the block's full width, is set only here. CrossGreen and the side below read it,
            // so the side above has to be done first.
            VB = span(N(kRowLength));
            X(kSideSurface) = VB * X(kPlotDepth) / 10000;
            density();
            // The green is computed from this recalculation before the paved
            // area subtracts it, so one set of inputs always gives one result.
            CrossGreen(kAbove);
            X(kPaved) = (X(kGreenVerge) + X(kPavement) + X(kPlotDepth) + X(kParkingWidth) + X(kStreetWidth) / 2) *
                            span(N(kRowLength)) -
                        (X(kLotLength) * X(kRowLength) + X(kGreen));
            perHouse();
            break;
        }
        case kBelow: {
            X(kPlotDepth) = X(kBackPath) / 2 + X(kLotLength) + X(kPavement) + X(kGreenVerge) + X(kParkingWidth) +
                            X(kStreetWidth) / 2;
            X(kSideSurface) = X(kPlotDepth) * VB / 10000;
            density();
            CrossGreen(kBelow);
            X(kPaved) = (X(kPlotDepth) + X(kPavement) + X(kGreenVerge) + X(kParkingWidth) + X(kStreetWidth) / 2) *
                            span(Z(kRowLength)) -
                        (X(kLotLength) * X(kRowLength) + X(kGreen));
            perHouse();
            // The totals need the results of all four sides, so they run at the end of the last
            // one.
            BlockTotals();
            break;
        }
        default: break;
    }
}

void BlockModel::CrossGreen(int side) {
    auto& g = grid;
    // Parking runs between the two side streets, less the clearance at both corners: a width of 60
    // m with 6 m streets and 5 m clearance leaves 60 - 6 - 10 = 44 m.
    parkingLengthHorizontal = VB - (g(kRight, kStreetWidth) + g(kLeft, kStreetWidth)) / 2 - 2 * cornerClearance;
    const Parking p = ParkingAlong(parkingLengthHorizontal, g(side, kParkingWidth));
    parking[side] = p.spaces;
    parkingRest[side] = p.rest;
    g(side, kGreen) = (g(side, kPlotDepth) - g(side, kStreetWidth) / 2 - g(side, kParkingWidth)) *
                          (g(kRight, kGreenVerge) + g(kLeft, kGreenVerge)) +
                      (g(kLeft, kPavement) + g(side, kRowLength)) * g(side, kGreenVerge) +
                      g(side, kParkingWidth) * parkingRest[side];
}

void BlockModel::BlockTotals() {
    auto& g = grid;
    VA = (g(kBelow, kBackPath) + g(kAbove, kBackPath)) / 2 + g(kLeft, kRowLength) + g(kAbove, kPlotDepth) +
         g(kBelow, kPlotDepth);
    parkingLengthVertical = VA - (g(kBelow, kStreetWidth) + g(kAbove, kStreetWidth)) / 2 - 2 * cornerClearance;

    auto greenPerHouse = [&](int side) {
        const double h = housesPerLot[side];
        g(side, kGreenPerHouse) = (h == 0 || g(side, kLots) == 0) ? 0 : g(side, kGreen) / (h * g(side, kLots));
    };
    // Green on the left and right has to wait until here, because their parking length depends on
    // VA and so on the plot depths above and below.
    for (int side : {kLeft, kRight}) {
        const Parking p = ParkingAlong(parkingLengthVertical, g(side, kParkingWidth));
        parking[side] = p.spaces;
        parkingRest[side] = p.rest;
        g(side, kGreen) = g(side, kParkingWidth) * p.rest + g(side, kGreenVerge) * g(side, kRowLength);
        greenPerHouse(side);
    }
    for (int side : {kAbove, kBelow}) {
        CrossGreen(side);
        greenPerHouse(side);
    }

    totalParking = parking[kLeft] + parking[kRight] + parking[kAbove] + parking[kBelow];
    // Cleared first, as the loop adds to them and would otherwise pile up over recalculations.
    totalSurface = totalHouses = totalGreen = totalPaved = totalFloorSpace = totalLotSurface = 0;
    for (int side = kLeft; side <= kBelow; ++side) {
        totalSurface += g(side, kSideSurface);
        totalHouses += g(side, kHouses);
        totalGreen += g(side, kGreen);
        totalPaved += g(side, kPaved);
        // Floor space and lot surface are held per lot, so they are multiplied by the lots; the
        // other rows are already totals of the side.
        totalFloorSpace += g(side, kFloorSpace) * g(side, kLots);
        totalLotSurface += g(side, kLots) * g(side, kLotSurface);
    }
    // The part of the left back path wider than 3 m counts as green.
    if (g(kLeft, kBackPath) > 3) {
        // The same area moves from paved to green, so their sum and the percentages' divisor stay
        // equal. A 5 m path along 20 m lots moves 40 m2.
        totalGreen += (g(kLeft, kBackPath) - 3) * g(kLeft, kLotLength);
        totalPaved -= (g(kLeft, kBackPath) - 3) * g(kLeft, kLotLength);
    }
    // Each recalculation puts the scale back to 1000, so a choice of 2500 lasts only until the
    // next one.
    scaleFactor = kScaleFactor1000;

    Summary& s = summary;
    s.maaslengte = VA;
    s.maasbreedte = VB;
    s.oppervlak = totalSurface;
    s.Won = totalHouses;
    s.dichtheid = Ratio(totalHouses, totalSurface);
    s.fsi = Ratio(totalFloorSpace, 10000 * totalSurface);
    s.perHouseValid = totalHouses > 0;
    // Without houses these four keep the figures of an earlier recalculation, so readers must test
    // perHouseValid first.
    if (s.perHouseValid) {
        s.uitgeefbaar = totalLotSurface / totalHouses;
        s.groengemiddeld = totalGreen / totalHouses;
        s.verhardinggemiddeld = totalPaved / totalHouses;
        s.parkeerplaatsengemiddeld = totalParking / totalHouses;
    }
    const double all = totalLotSurface + totalPaved + totalGreen;
    s.pruitgeefbaar = Ratio(100 * totalLotSurface, all);
    s.prgroen = Ratio(100 * totalGreen, all);
    s.prverharding = Ratio(100 * totalPaved, all);

    // The full street profile, with the far side taken as a mirror of this one: 2 * (2.5 + 2 + 2)
    // + 6 = 19 m by default.
    oostbreedte =
        2 * (g(kRight, kParkingWidth) + g(kRight, kGreenVerge) + g(kRight, kPavement)) + g(kRight, kStreetWidth);
    noordbreedte =
        2 * (g(kAbove, kParkingWidth) + g(kAbove, kGreenVerge) + g(kAbove, kPavement)) + g(kAbove, kStreetWidth);
}

void BlockModel::RefreshGrid() {
    for (int side = kLeft; side <= kBelow; ++side) {
        // A front garden deeper than the garden itself takes all of it and leaves no rear garden:
        // 12 m typed where there are 10 m becomes 10 and 0.
        if (grid(side, kFrontGarden) > grid(side, kGardenLength)) {
            grid(side, kFrontGarden) = grid(side, kGardenLength);
            grid(side, kRearGarden) = grid(side, kGardenLength) - grid(side, kFrontGarden);
        }
    }
    for (int side = kLeft; side <= kBelow; ++side) grid(side, kParkingSpaces) = parking[side];
}

bool BlockModel::EnterCell(int side, int row, double value, Entry entry) {
    grid(side, row) = value;
    // The rules test the value just stored and change inputs, so they stand between the store and
    // the recalculation.
    const bool message = entry == Entry::DoubleClick && side == kLeft && ApplyLeftColumnRules();
    RecalculateBlock();
    RefreshGrid();
    return message;
}

bool BlockModel::ApplyLeftColumnRules() {
    auto& g = grid;
    bool message = false;
    if (g(kLeft, kLotSurface) == 0) {
        // These values keep the row tiny but not zero: 2 lots of no width and two gardens of 0.01
        // m make 0.02 m, and 2 * 0.15 / 0.02 gives a lot length of 15 m.
        g(kLeft, kLotSurface) = 0.15;
        for (int row : {kGroundFloorSurface, kStoreys, kRoofHeight, kHouseWidth}) g(kLeft, row) = 0;
        g(kLeft, kLots) = 2;
        g(kLeft, kBackPath) = 0;
        g(kLeft, kGardenAside) = 0.01;
        for (int row : {kLotSurface, kGroundFloorSurface, kStoreys, kRoofHeight, kHouseWidth, kGardenAside})
            g(kRight, row) = 0;
        message = true;
    }
    // With neither houses nor side gardens the row would have no length, and the lot length would
    // drop to 0; 0.5 m at each end makes it 1 m.
    if (g(kLeft, kHouseWidth) == 0 && g(kLeft, kGardenAside) == 0) g(kLeft, kGardenAside) = 0.5;
    return message;
}

}  // namespace block
