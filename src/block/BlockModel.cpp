#include "block/BlockModel.h"

#include <cmath>
#include <limits>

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
    if (stripWidth == 0) return {0, usableLength};
    if (stripWidth >= 4.8) {
        const double n = Int(usableLength / 2.525);
        return {n, usableLength - 2.525 * n};
    }
    const double n = Int((usableLength - 0.25) / 5.05);
    return {n, usableLength - 5.05 * n};
}

double Ratio(double numerator, double denominator) {
    return denominator != 0 ? numerator / denominator : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double& BlockModel::housesPerLot(int side) {
    switch (side) {
        case kLeft: return housesPerLotLeft;
        case kRight: return housesPerLotRight;
        case kAbove: return housesPerLotAbove;
        default: return housesPerLotBelow;
    }
}

void BlockModel::LoadBlockDefaults() {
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
    g(kLeft, 6) = 9;
    g(kLeft, 7) = 0;
    cornerClearance = 5;
    RecalculateBlock();
    RefreshGrid();
}

void BlockModel::RecalculateBlock() {
    for (int side = kLeft; side <= kBelow; ++side) {
        DeriveSide(side);
        SideTotals(side);
    }
}

void BlockModel::DeriveSide(int side) {
    auto& g = grid;
    auto X = [&](int row) -> double& { return g(side, row); };

    // Step A: the row's length.
    if (side == kLeft) {
        X(8) = X(6) * X(5) + 2 * X(7);
    } else if (side == kRight) {
        if (X(1) == 0) X(1) = X(2);
        X(20) = g(kLeft, 20);
        X(6) = X(5) > 0 ? Int(g(kLeft, 8) / X(5)) : 0;
        X(7) = (g(kLeft, 8) - X(6) * X(5)) / 2;
        X(8) = X(6) * X(5) + 2 * X(7);
    } else {
        const double span = g(kRight, 12) + g(kLeft, 12) + g(kLeft, 20);
        X(6) = X(5) > 0 ? Int(span / X(5)) : 0;
        X(7) = (span - X(6) * X(5)) / 2;
        X(8) = X(6) * X(5) + 2 * X(7);
    }

    // Step B: houses and lots.
    X(9) = X(5) > 0 ? X(2) / X(5) : 0;
    X(10) = ((X(3) - 1) * 2.6 + 2.8 + X(4) * 0.5) * X(2);
    X(11) = X(3) * X(2);
    if (X(4) > 2) {
        const double t = X(9) * 0.5 * 1.8 / X(4);
        X(11) = (X(9) - 2 * t) * X(5) + X(11);
    }
    X(12) = X(8) > 0 ? X(6) * X(1) / X(8) : 0;
    if (X(12) < X(9)) {
        X(12) = X(9);
        X(1) = X(6) > 0 ? X(9) * X(8) / X(6) : 0;
    }
    X(13) = X(12) - X(9);
    X(14) = X(13) - X(15);
    if (X(1) < X(2)) X(1) = X(2);
    if (X(15) < 0) X(15) = 0;
    double h = X(3) > 2 ? Int(X(10) / 200) : 1;
    if (X(2) == 0) h = 0;
    housesPerLot(side) = h;
    X(29) = h * X(6);
}

void BlockModel::SideTotals(int side) {
    auto& g = grid;
    auto W = [&](int row) { return g(kLeft, row); };
    auto O = [&](int row) { return g(kRight, row); };
    auto N = [&](int row) { return g(kAbove, row); };
    auto Z = [&](int row) { return g(kBelow, row); };
    auto X = [&](int row) -> double& { return g(side, row); };
    const double h = housesPerLot(side);

    auto density = [&] { X(23) = X(22) > 0 ? h * X(6) / X(22) : 0; };
    auto perHouse = [&] {
        if (h == 0 || X(6) == 0) {
            X(27) = 0;
            X(28) = 0;
            return;
        }
        X(27) = X(6) > 0 ? X(25) / (h * X(6)) : 0;
        X(28) = X(22) > 0 ? X(11) * X(6) / (X(22) * 10000) : 0;
    };
    // Row length plus the half profiles of the left and right streets, with
    // the given row's length in place of the top row's.
    auto span = [&](double rowLength) {
        return W(16) + rowLength + W(17) + W(18) + W(19) / 2 + O(16) + O(17) + O(18) + O(19) / 2;
    };

    switch (side) {
        case kLeft:
        case kRight: {
            // Both rows reach to the middle of the left back path; the right
            // side's row 20 is only a copy of it.
            X(21) = X(16) + X(12) + X(17) + X(18) + X(19) / 2 + W(20) / 2;
            X(22) = (N(20) / 2 + X(8) + Z(20) / 2) * X(21) / 10000;
            density();
            X(25) = (N(20) / 2 + X(8) + Z(20) / 2) * (X(18) + X(16) + X(19) / 2);
            perHouse();
            break;
        }
        case kAbove: {
            X(21) = X(20) / 2 + X(12) + X(16) + X(17) + X(18) + X(19) / 2;
            VB = span(N(8));
            X(22) = VB * X(21) / 10000;
            density();
            // The green is computed from this recalculation before the paved
            // area subtracts it, so one set of inputs always gives one result.
            GreenAbove();
            X(25) = (X(17) + X(16) + X(21) + X(18) + X(19) / 2) * span(N(8)) - (X(12) * X(8) + X(24));
            perHouse();
            break;
        }
        case kBelow: {
            X(21) = X(20) / 2 + X(12) + X(16) + X(17) + X(18) + X(19) / 2;
            X(22) = X(21) * VB / 10000;
            density();
            GreenBelow();
            X(25) = (X(21) + X(16) + X(17) + X(18) + X(19) / 2) * span(Z(8)) - (X(12) * X(8) + X(24));
            perHouse();
            BlockTotals();
            break;
        }
        default: break;
    }
}

void BlockModel::GreenAbove() {
    auto& g = grid;
    parkingLengthHorizontal = VB - (g(kRight, 19) + g(kLeft, 19)) / 2 - 2 * cornerClearance;
    const Parking p = ParkingAlong(parkingLengthHorizontal, g(kAbove, 18));
    parkingAbove = p.spaces;
    parkingRestAbove = p.rest;
    g(kAbove, 24) = (g(kAbove, 21) - g(kAbove, 19) / 2 - g(kAbove, 18)) * (g(kRight, 17) + g(kLeft, 17)) +
                    (g(kLeft, 16) + g(kAbove, 8)) * g(kAbove, 17) + g(kAbove, 18) * parkingRestAbove;
}

void BlockModel::GreenBelow() {
    auto& g = grid;
    parkingLengthHorizontal = VB - (g(kRight, 19) + g(kLeft, 19)) / 2 - 2 * cornerClearance;
    const Parking p = ParkingAlong(parkingLengthHorizontal, g(kBelow, 18));
    parkingBelow = p.spaces;
    parkingRestBelow = p.rest;
    g(kBelow, 24) = (g(kBelow, 21) - g(kBelow, 19) / 2 - g(kBelow, 18)) * (g(kRight, 17) + g(kLeft, 17)) +
                    (g(kLeft, 16) + g(kBelow, 8)) * g(kBelow, 17) + g(kBelow, 18) * parkingRestBelow;
}

void BlockModel::BlockTotals() {
    auto& g = grid;
    VA = (g(kBelow, 20) + g(kAbove, 20)) / 2 + g(kLeft, 8) + g(kAbove, 21) + g(kBelow, 21);
    parkingLengthVertical = VA - (g(kBelow, 19) + g(kAbove, 19)) / 2 - 2 * cornerClearance;

    auto greenPerHouse = [&](int side) {
        const double h = housesPerLot(side);
        g(side, 26) = (h == 0 || g(side, 6) == 0) ? 0 : g(side, 24) / (h * g(side, 6));
    };
    for (int side : {kLeft, kRight}) {
        const Parking p = ParkingAlong(parkingLengthVertical, g(side, 18));
        (side == kLeft ? parkingLeft : parkingRight) = p.spaces;
        (side == kLeft ? parkingRestLeft : parkingRestRight) = p.rest;
        g(side, 24) = g(side, 18) * p.rest + g(side, 17) * g(side, 8);
        greenPerHouse(side);
    }
    GreenAbove();
    greenPerHouse(kAbove);
    GreenBelow();
    greenPerHouse(kBelow);

    totalParking = parkingLeft + parkingRight + parkingAbove + parkingBelow;
    totalSurface = totalHouses = totalGreen = totalPaved = totalFloorSpace = totalLotSurface = 0;
    for (int side = kLeft; side <= kBelow; ++side) {
        totalSurface += g(side, 22);
        totalHouses += g(side, 29);
        totalGreen += g(side, 24);
        totalPaved += g(side, 25);
        totalFloorSpace += g(side, 11) * g(side, 6);
        totalLotSurface += g(side, 6) * g(side, 1);
    }
    // The part of the left back path wider than 3 m counts as green.
    if (g(kLeft, 20) > 3) {
        totalGreen += (g(kLeft, 20) - 3) * g(kLeft, 12);
        totalPaved -= (g(kLeft, 20) - 3) * g(kLeft, 12);
    }
    scaleFactor = 861;

    Summary& s = summary;
    s.maaslengte = VA;
    s.maasbreedte = VB;
    s.oppervlak = totalSurface;
    s.Won = totalHouses;
    s.dichtheid = Ratio(totalHouses, totalSurface);
    s.fsi = Ratio(totalFloorSpace, 10000 * totalSurface);
    s.perHouseValid = totalHouses > 0;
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

    oostbreedte = 2 * (g(kRight, 18) + g(kRight, 17) + g(kRight, 16)) + g(kRight, 19);
    noordbreedte = 2 * (g(kAbove, 18) + g(kAbove, 17) + g(kAbove, 16)) + g(kAbove, 19);
    if (drawPlan) drawPlan();
}

void BlockModel::RefreshGrid() {
    for (int side = kLeft; side <= kBelow; ++side) {
        if (grid(side, 15) > grid(side, 13)) {
            grid(side, 15) = grid(side, 13);
            grid(side, 14) = grid(side, 13) - grid(side, 15);
        }
    }
    grid(kLeft, 30) = parkingLeft;
    grid(kRight, 30) = parkingRight;
    grid(kAbove, 30) = parkingAbove;
    grid(kBelow, 30) = parkingBelow;
}

bool BlockModel::ApplyLeftColumnRules() {
    auto& g = grid;
    bool message = false;
    if (g(kLeft, 1) == 0) {
        g(kLeft, 1) = 0.15;
        for (int row : {2, 3, 4, 5}) g(kLeft, row) = 0;
        g(kLeft, 6) = 2;
        g(kLeft, 20) = 0;
        g(kLeft, 7) = 0.01;
        for (int row : {1, 2, 3, 4, 5, 7}) g(kRight, row) = 0;
        message = true;
    }
    if (g(kLeft, 5) == 0 && g(kLeft, 7) == 0) g(kLeft, 7) = 0.5;
    return message;
}

}  // namespace block
