#pragma once

#include <array>

#include "block/BlockRows.h"

namespace block {

// The block screen's table of doubles: side 0..4 by row 0..30, side 0 and
// row 0 unused. Side varies fastest in storage (element s + 5 * r).
class AllotmentGrid {
public:
    double& operator()(int side, int row) { return cells_[side + 5 * row]; }
    double operator()(int side, int row) const { return cells_[side + 5 * row]; }

private:
    std::array<double, 5 * 31> cells_{};
};

// Figures behind the summary labels of the block screen. The per-house
// values are meaningful only while perHouseValid; the screen keeps the
// labels' earlier texts otherwise. Divisions without a divisor hold NaN
// (the screen shows a plain text instead of a number).
struct Summary {
    double maaslengte = 0;   // VA, metres
    double maasbreedte = 0;  // VB, metres
    double oppervlak = 0;    // hectares
    double Won = 0;          // houses
    double dichtheid = 0;    // houses per hectare
    double fsi = 0;
    bool perHouseValid = false;
    double uitgeefbaar = 0;
    double groengemiddeld = 0;
    double verhardinggemiddeld = 0;
    double parkeerplaatsengemiddeld = 0;
    double pruitgeefbaar = 0;  // percentages
    double prgroen = 0;
    double prverharding = 0;
};

// The plan's scale is held as the factor that the drawing divides metres
// by; the screen shows it as the scale it gives.
inline constexpr double kScaleFactor1000 = 861;
inline constexpr double kScaleFactor2500 = 2152.5;
// 2500 for kScaleFactor2500, 1000 for any other factor.
constexpr int ShownScale(double scaleFactor) {
    return scaleFactor == kScaleFactor2500 ? 2500 : 1000;
}
// The factor of a shown scale, 1000 or 2500.
constexpr double ScaleFactorOf(int shownScale) {
    return shownScale == 2500 ? kScaleFactor2500 : kScaleFactor1000;
}

inline constexpr const char* kZeroLotSurfaceMessage =
    "The plot surface of the western block can not be 0 .\n"
    "It determines namely the rest of the caculation.\n"
    "A negligible plot surface however generates length when categories 01-07 in west and east are filled in "
    "correcly.\n"
    "This now happens authomatically. Do not change these values anymore, except for the western plot length.\n"
    "I fill in 0,15m2 now, to get 15m allotment length. This only could be increased.\n";

// The block allotment calculation: the grid, the block variables and the
// routines that derive them. Lengths in metres unless a name says other.
class BlockModel {
public:
    AllotmentGrid grid;

    // Indexed by side, 1..4 (kLeft..kBelow); element 0 is unused, as in
    // the grid. Houses per lot and parking counts are whole numbers held as
    // doubles, so an absurd house volume cannot overflow an integer.
    using PerSide = std::array<double, 5>;
    PerSide housesPerLot{};
    PerSide parking{};      // spaces along the side's street
    PerSide parkingRest{};  // street length left over past the last space
    double cornerClearance = 5;
    double parkingLengthVertical = 0, parkingLengthHorizontal = 0;

    double totalParking = 0, totalSurface = 0, totalHouses = 0, totalGreen = 0, totalPaved = 0, totalFloorSpace = 0,
           totalLotSurface = 0;

    // kScaleFactor1000 or kScaleFactor2500.
    double scaleFactor = kScaleFactor1000;

    double VA = 0, VB = 0, oostbreedte = 0, noordbreedte = 0;

    Summary summary;

    // The inputs of a new block and cornerClearance; nothing is derived.
    void SetBlockDefaults();
    // SetBlockDefaults, one RecalculateBlock and the model half of
    // RefreshGrid. The screen's load draws between the two.
    void LoadBlockDefaults();

    void DeriveSide(int side);
    void SideTotals(int side);
    void BlockTotals();
    void RecalculateBlock();

    // The model half of the cell refresh: front-garden correction and row 30.
    void RefreshGrid();

    // The edit cycle: store a cell's value, then what its handler runs -
    // a double-click's left-column rules, the recalculation, the cell
    // refresh. The screen, the sweep and the tests all edit through it, so
    // a sweep's row is the block command's figures. Returns true when the
    // zero-lot-surface rule applied and its message is due.
    enum class Entry { Leave, DoubleClick };
    bool EnterCell(int side, int row, double value, Entry entry);

    // Rules of a double-click in the left column, applied after the store.
    // Returns true when the zero-lot-surface rule applied and its message
    // is to be shown.
    bool ApplyLeftColumnRules();

private:
    // Parking and green of the side above or below; run by its side totals
    // (before the paved area) and again by BlockTotals.
    void CrossGreen(int side);
};

// The eaves of houses of this many storeys above their ground: 2.8 m for
// the ground floor and 2.6 m for each storey over it. A lot's house volume
// is its ground floor surface times the eaves and half the roof height.
constexpr double EavesHeight(double storeys) {
    return (storeys - 1) * 2.6 + 2.8;
}

// Largest whole number not greater than x.
double Int(double x);

}  // namespace block
