#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/Balance.h"
#include "block/BlockModel.h"

namespace block {

// One variable the recalculation derives besides the grid and the summary.
struct ModelValue {
    // Its name in JSON, in the sweep's columns and in a design file.
    const char* key;
    // How the windows name it, and its unit ("" for a count or a ratio).
    const char* caption;
    const char* unit;
    double& (*at)(BlockModel&);
    // Whether a design file keeps it as last computed; the others follow
    // from what the file holds otherwise.
    bool kept;

    double of(const BlockModel& model) const { return at(const_cast<BlockModel&>(model)); }
};

#define GRIDVALE_VALUE(key, caption, unit, member, kept)                            \
    ModelValue {                                                                    \
        key, caption, unit, [](BlockModel& m) -> double& { return m.member; }, kept \
    }
#define GRIDVALE_SIDES(key, caption, unit, member)                                  \
    GRIDVALE_VALUE(key "Left", caption ", left", unit, member[kLeft], true),        \
        GRIDVALE_VALUE(key "Right", caption ", right", unit, member[kRight], true), \
        GRIDVALE_VALUE(key "Above", caption ", above", unit, member[kAbove], true), \
        GRIDVALE_VALUE(key "Below", caption ", below", unit, member[kBelow], true)
// In the order of the sweep's columns.
inline constexpr std::array kModelValues = {
    GRIDVALE_VALUE("VA", "Mesh length", "m", VA, true),
    GRIDVALE_VALUE("VB", "Mesh width", "m", VB, true),
    GRIDVALE_VALUE("oostbreedte", "Street profile, right", "m", oostbreedte, true),
    GRIDVALE_VALUE("noordbreedte", "Street profile, above", "m", noordbreedte, true),
    // A design keeps the scale as shown; the clearance never changes.
    GRIDVALE_VALUE("scaleFactor", "Drawing scale factor", "", scaleFactor, false),
    GRIDVALE_VALUE("cornerClearance", "Clearance at the corners", "m", cornerClearance, false),
    GRIDVALE_SIDES("housesPerLot", "Houses per lot", "", housesPerLot),
    GRIDVALE_SIDES("parking", "Parking spaces", "", parking),
    GRIDVALE_SIDES("parkingRest", "Kerb left past the parking", "m", parkingRest),
    GRIDVALE_VALUE("parkingLengthVertical", "Kerb for parking, left and right", "m", parkingLengthVertical, true),
    GRIDVALE_VALUE("parkingLengthHorizontal", "Kerb for parking, above and below", "m", parkingLengthHorizontal, true),
    GRIDVALE_VALUE("totalParking", "Parking spaces in all", "", totalParking, true),
    GRIDVALE_VALUE("totalSurface", "Block surface", "ha", totalSurface, true),
    GRIDVALE_VALUE("totalHouses", "Houses in all", "", totalHouses, true),
    GRIDVALE_VALUE("totalGreen", "Common green in all", "m2", totalGreen, true),
    GRIDVALE_VALUE("totalPaved", "Paved area in all", "m2", totalPaved, true),
    GRIDVALE_VALUE("totalFloorSpace", "Floor space in all", "m2", totalFloorSpace, true),
    GRIDVALE_VALUE("totalLotSurface", "Lots for sale in all", "m2", totalLotSurface, true),
};
#undef GRIDVALE_SIDES
#undef GRIDVALE_VALUE

// The block's named values as the command line writes them: kModelValues,
// the summary figures, the density figures and the balance figures
// (balance::kBalanceFigures). The JSON
// "values" object and the sweep's CSV columns both read this list, so they
// name and compute every value alike.
const std::vector<std::string>& BlockValueKeys();

// One value per key, in BlockValueKeys() order, the balance at prices.
// NaN stands for "no value": a division without a divisor, a per-house
// figure of a block without houses, a balance figure without its prices.
void BlockValuesOf(const BlockModel& model, const balance::Prices& prices, std::vector<double>& values);

// What the land balance reads of the block.
balance::Quantities BalanceQuantitiesOf(const BlockModel& model);

// How the windows name a value: its caption in words and its unit, ""
// where it has none. Both are empty for an unknown key.
struct ValueName {
    const char* caption = "";
    const char* unit = "";
    // Decimals it is shown with: none for a count or a percentage.
    int decimals = 2;
    // An amount of euros, shown in thousands.
    bool money = false;
};
ValueName NameOf(std::string_view key);

// The value of one key, or nothing for an unknown key.
std::optional<double> BlockValueOf(const BlockModel& model, const balance::Prices& prices, std::string_view key);

}  // namespace block
