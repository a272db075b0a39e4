#pragma once

#include <array>
#include <optional>

#include "networks/LevelTable.h"

namespace networks {

// The columns of the NetworkGrid; column 0 is never used.
enum Column {
    kVerticalMesh = 1,      // metres
    kHorizontalMesh = 2,    // metres
    kDensity = 3,           // km of network per km2
    kWidth = 4,             // metres
    kNormDensity = 5,       // km per km2, reference of the nominal mesh
    kStepsLeft = 6,         // meshes of the level below, whole number
    kStepsDown = 7,         // meshes of the level below, whole number
    kVerticalFactor = 8,    // times the level below
    kHorizontalFactor = 9,  // times the level below
    kSideHorizontal = 10,   // -1, 0 or +1
    kSideVertical = 11,     // -1, 0 or +1
};
inline constexpr int kColumnCount = 11;

// The networks screen's table of 12 columns by 31 levels. A cell holds a
// number or nothing: an empty cell reads as 0 in arithmetic and shows as an
// empty text. Every cell is empty until the first reset.
class NetworkGrid {
public:
    // The cell, or nothing for a column or level out of range.
    std::optional<double> Cell(int column, int level) const;
    // The cell read as a number: an empty or out-of-range cell gives 0.
    double Value(int column, int level) const;
    // Both ignore a column or level out of range.
    void Set(int column, int level, std::optional<double> value);
    void Clear(int column, int level) { Set(column, level, std::nullopt); }

private:
    static bool InRange(int column, int level);
    std::array<std::optional<double>, (kColumnCount + 1) * (kLevelCount + 1)> cells_{};
};

}  // namespace networks
