/*
 * Lays out a block's figures as one flat list of numbers, each with a text key. The model,
 * summary, density and balance tables are walked in that same order for the keys and for the
 * values, so an index in one list fits the other. BlockValueOf relies on this to find a single
 * figure, and NameOf searches the same tables for its caption, unit and decimals.
 */
#include "block/BlockValues.h"

#include <limits>

#include "block/DensityFigures.h"
#include "block/SummaryFigures.h"

namespace block {

// A double of the model without a row would be neither saved nor written:
// every one is in the grid, kModelValues (the side arrays' unused element 0
// aside) or the summary.
static_assert(sizeof(BlockModel) ==
              sizeof(AllotmentGrid) + sizeof(double) * (kModelValues.size() + 3) + sizeof(Summary));
// The extra one is perHouseValid, a bool that alignment pads to the size of a double.
static_assert(sizeof(Summary) == sizeof(double) * (kSummaryFigures.size() + 1));

const std::vector<std::string>& BlockValueKeys() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const ModelValue& v : kModelValues) k.emplace_back(v.key);
        for (const SummaryFigure& f : kSummaryFigures) k.emplace_back(f.key);
        for (const DensityFigure& f : kDensityFigures) k.emplace_back(f.key);
        for (const balance::BalanceFigure& f : balance::kBalanceFigures) k.emplace_back(f.key);
        return k;
    }();
    return keys;
}

balance::Quantities BalanceQuantitiesOf(const BlockModel& m) {
    // Filled by position, so this order must follow the fields of Quantities; two swapped figures
    // would still compile.
    return {m.totalLotSurface, m.totalSurface, m.totalPaved, m.totalGreen, m.totalParking, m.totalHouses};
}

void BlockValuesOf(const BlockModel& m, const balance::Prices& prices, std::vector<double>& values) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // The caller's vector is resized and overwritten, so one vector can serve many calls.
    values.resize(kModelValues.size() + kSummaryFigures.size() + kDensityFigures.size() +
                  balance::kBalanceFigures.size());
    size_t i = 0;
    for (const ModelValue& v : kModelValues) values[i++] = v.of(m);
    // Per-house figures become NaN when there are no houses, because the summary may still hold
    // those of an earlier calculation.
    for (const SummaryFigure& f : kSummaryFigures)
        values[i++] = f.perHouse && !m.summary.perHouseValid ? kNone : m.summary.*f.value;
    const DensityFigures density = DensityFiguresOf(m);
    for (const DensityFigure& f : kDensityFigures) values[i++] = f.of(m, density);
    const balance::Balance land = balance::BalanceOf(BalanceQuantitiesOf(m), prices);
    for (const balance::BalanceFigure& f : balance::kBalanceFigures) values[i++] = land.*f.value;
}

ValueName NameOf(std::string_view key) {
    // A model value without a unit is a count: houses, parking spaces,
    // the scale's factor.
    for (const ModelValue& v : kModelValues)
        if (key == v.key) return {v.caption, v.unit, *v.unit == '\0' ? 0 : 2};
    for (const SummaryFigure& f : kSummaryFigures)
        if (key == f.key) return {f.caption, f.unit, f.decimals};
    for (const DensityFigure& f : kDensityFigures)
        if (key == f.key) return {f.name, f.after, f.decimals};
    for (const balance::BalanceFigure& f : balance::kBalanceFigures)
        if (key == f.key) return {f.caption, f.unit, f.decimals, true};
    return {};
}

// Works out the whole list to return one number, so for many keys a single BlockValuesOf call is
// cheaper. An unknown key gives nullopt, while a known per-house figure without houses gives NaN.
std::optional<double> BlockValueOf(const BlockModel& model, const balance::Prices& prices, std::string_view key) {
    const std::vector<std::string>& keys = BlockValueKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != key) continue;
        std::vector<double> values;
        BlockValuesOf(model, prices, values);
        return values[i];
    }
    return std::nullopt;
}

}  // namespace block
