#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "block/BlockModel.h"

namespace block {

// One variable the recalculation derives besides the grid and the summary.
struct ModelValue {
    // Its name in JSON, in the sweep's columns and in a design file.
    const char* key;
    double& (*at)(BlockModel&);
    // Whether a design file keeps it as last computed; the others follow
    // from what the file holds otherwise.
    bool kept;

    double of(const BlockModel& model) const { return at(const_cast<BlockModel&>(model)); }
};

#define GRIDVALE_VALUE(key, member, kept) \
    ModelValue { key, [](BlockModel& m) -> double& { return m.member; }, kept }
#define GRIDVALE_SIDES(key, member)                                                                \
    GRIDVALE_VALUE(key "Left", member[kLeft], true), GRIDVALE_VALUE(key "Right", member[kRight], true), \
        GRIDVALE_VALUE(key "Above", member[kAbove], true), GRIDVALE_VALUE(key "Below", member[kBelow], true)
// In the order of the sweep's columns.
inline constexpr std::array kModelValues = {
    GRIDVALE_VALUE("VA", VA, true),
    GRIDVALE_VALUE("VB", VB, true),
    GRIDVALE_VALUE("oostbreedte", oostbreedte, true),
    GRIDVALE_VALUE("noordbreedte", noordbreedte, true),
    // A design keeps the scale as shown; the clearance never changes.
    GRIDVALE_VALUE("scaleFactor", scaleFactor, false),
    GRIDVALE_VALUE("cornerClearance", cornerClearance, false),
    GRIDVALE_SIDES("housesPerLot", housesPerLot),
    GRIDVALE_SIDES("parking", parking),
    GRIDVALE_SIDES("parkingRest", parkingRest),
    GRIDVALE_VALUE("parkingLengthVertical", parkingLengthVertical, true),
    GRIDVALE_VALUE("parkingLengthHorizontal", parkingLengthHorizontal, true),
    GRIDVALE_VALUE("totalParking", totalParking, true),
    GRIDVALE_VALUE("totalSurface", totalSurface, true),
    GRIDVALE_VALUE("totalHouses", totalHouses, true),
    GRIDVALE_VALUE("totalGreen", totalGreen, true),
    GRIDVALE_VALUE("totalPaved", totalPaved, true),
    GRIDVALE_VALUE("totalFloorSpace", totalFloorSpace, true),
    GRIDVALE_VALUE("totalLotSurface", totalLotSurface, true),
};
#undef GRIDVALE_SIDES
#undef GRIDVALE_VALUE

// The block's named values as the command line writes them: kModelValues,
// the summary figures and the density figures. The JSON
// "values" object and the sweep's CSV columns both read this list, so they
// name and compute every value alike.
const std::vector<std::string>& BlockValueKeys();

// One value per key, in BlockValueKeys() order. NaN stands for "no value":
// a division without a divisor, or a per-house figure of a block without
// houses.
void BlockValuesOf(const BlockModel& model, std::vector<double>& values);

// The value of one key, or nothing for an unknown key.
std::optional<double> BlockValueOf(const BlockModel& model, std::string_view key);

}  // namespace block
