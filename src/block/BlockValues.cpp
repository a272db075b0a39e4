#include "block/BlockValues.h"

#include <limits>

#include "block/DensityFigures.h"
#include "block/SummaryFigures.h"

namespace block {

namespace {

using ModelValue = double (*)(const BlockModel&);

struct NamedModelValue {
    const char* key;
    ModelValue of;
};

#define GRIDVALE_MODEL_VALUE(name)                                  \
    {                                                               \
#name, [](const BlockModel& m) -> double { return m.name; } \
    }
const NamedModelValue kModelValues[] = {
    GRIDVALE_MODEL_VALUE(VA),
    GRIDVALE_MODEL_VALUE(VB),
    GRIDVALE_MODEL_VALUE(oostbreedte),
    GRIDVALE_MODEL_VALUE(noordbreedte),
    GRIDVALE_MODEL_VALUE(scaleFactor),
    GRIDVALE_MODEL_VALUE(cornerClearance),
    GRIDVALE_MODEL_VALUE(housesPerLotLeft),
    GRIDVALE_MODEL_VALUE(housesPerLotRight),
    GRIDVALE_MODEL_VALUE(housesPerLotAbove),
    GRIDVALE_MODEL_VALUE(housesPerLotBelow),
    GRIDVALE_MODEL_VALUE(parkingLeft),
    GRIDVALE_MODEL_VALUE(parkingRight),
    GRIDVALE_MODEL_VALUE(parkingAbove),
    GRIDVALE_MODEL_VALUE(parkingBelow),
    GRIDVALE_MODEL_VALUE(parkingRestLeft),
    GRIDVALE_MODEL_VALUE(parkingRestRight),
    GRIDVALE_MODEL_VALUE(parkingRestAbove),
    GRIDVALE_MODEL_VALUE(parkingRestBelow),
    GRIDVALE_MODEL_VALUE(parkingLengthVertical),
    GRIDVALE_MODEL_VALUE(parkingLengthHorizontal),
    GRIDVALE_MODEL_VALUE(totalParking),
    GRIDVALE_MODEL_VALUE(totalSurface),
    GRIDVALE_MODEL_VALUE(totalHouses),
    GRIDVALE_MODEL_VALUE(totalGreen),
    GRIDVALE_MODEL_VALUE(totalPaved),
    GRIDVALE_MODEL_VALUE(totalFloorSpace),
    GRIDVALE_MODEL_VALUE(totalLotSurface),
};
#undef GRIDVALE_MODEL_VALUE

constexpr size_t kModelValueCount = std::size(kModelValues);

}  // namespace

const std::vector<std::string>& BlockValueKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const NamedModelValue& v : kModelValues) k.emplace_back(v.key);
        for (const SummaryFigure& f : kSummaryFigures) k.emplace_back(f.key);
        for (const DensityFigure& f : kDensityFigures) k.emplace_back(f.key);
        return k;
    }();
    return keys;
}

void BlockValuesOf(const BlockModel& m, std::vector<double>& values) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    values.resize(kModelValueCount + kSummaryFigures.size() + kDensityFigures.size());
    size_t i = 0;
    for (const NamedModelValue& v : kModelValues) values[i++] = v.of(m);
    for (const SummaryFigure& f : kSummaryFigures)
        values[i++] = f.perHouse && !m.summary.perHouseValid ? kNone : m.summary.*f.value;
    const DensityFigures density = DensityFiguresOf(m);
    for (const DensityFigure& f : kDensityFigures) values[i++] = density.*f.value;
}

std::optional<double> BlockValueOf(const BlockModel& model, std::string_view key) {
    const std::vector<std::string>& keys = BlockValueKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != key) continue;
        std::vector<double> values;
        BlockValuesOf(model, values);
        return values[i];
    }
    return std::nullopt;
}

}  // namespace block
