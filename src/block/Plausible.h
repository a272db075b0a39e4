#pragma once

#include <array>

#include "block/BlockRows.h"

namespace block {

// The values a planner is likely to mean in a typed cell. A value outside
// them is still taken, as the program always has; the windows only mark it,
// so a slip (storeys -1, a house 0.5 m wide) is seen before it spreads into
// the figures. No norm: it changes no figure and no file. docs/plausible-
// ranges.md gives the reasons.
struct PlausibleRange {
    int row;
    double min;
    double max;
    // Why values outside are unlikely, for the tooltip.
    const char* reason;
};

inline constexpr std::array kPlausibleRanges = std::to_array<PlausibleRange>({
    {kLotSurface, 0, 5000, "a lot of terraced houses is rarely over 5000 m2"},
    {kGroundFloorSurface, 0, 2000, "the houses of one lot rarely cover over 2000 m2"},
    {kStoreys, 0, 30, "terraced and stacked houses stay below 30 storeys"},
    {kRoofHeight, 0, 15, "a roof is rarely over 15 m high"},
    {kHouseWidth, 2, 30, "a house is at least 2 m and rarely over 30 m wide"},
    {kLots, 0, 500, "a row of over 500 lots is longer than any block"},
    {kGardenAside, 0, 50, "a side garden is rarely over 50 m wide"},
    {kFrontGarden, 0, 30, "a front garden is rarely over 30 m deep"},
    {kPavement, 0, 10, "a pavement is rarely over 10 m wide"},
    {kGreenVerge, 0, 50, "a green verge is rarely over 50 m wide"},
    {kParkingWidth, 0, 10, "a parking strip is rarely over 10 m wide"},
    {kStreetWidth, 0, 40, "a carriageway is rarely over 40 m wide"},
    {kBackPath, 0, 20, "a back path is rarely over 20 m wide"},
});

// The range a typed row's values are held to, or nullptr for a row
// without one.
constexpr const PlausibleRange* PlausibleRangeOf(int row) {
    for (const PlausibleRange& range : kPlausibleRanges)
        if (range.row == row) return &range;
    return nullptr;
}

// Whether a typed value is one a planner is likely to mean; a value that is
// no number is not.
constexpr bool IsPlausible(int row, double value) {
    const PlausibleRange* range = PlausibleRangeOf(row);
    return !range || (value >= range->min && value <= range->max);
}

}  // namespace block
