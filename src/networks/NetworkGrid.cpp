/*
 * Stores the table as one flat array, level after level with 12 cells each, so column 3 of level 2
 * lies at 3 + 12 * 2 = 27; every access is range-checked first.
 */
#include "networks/NetworkGrid.h"

namespace networks {

bool NetworkGrid::InRange(int column, int level) {
    return column >= 0 && column <= kColumnCount && level >= 0 && level <= kLevelCount;
}

std::optional<double> NetworkGrid::Cell(int column, int level) const {
    if (!InRange(column, level)) return std::nullopt;
    return cells_[column + (kColumnCount + 1) * level];
}

double NetworkGrid::Value(int column, int level) const {
    return Cell(column, level).value_or(0.0);
}

void NetworkGrid::Set(int column, int level, std::optional<double> value) {
    if (InRange(column, level)) cells_[column + (kColumnCount + 1) * level] = value;
}

}  // namespace networks
