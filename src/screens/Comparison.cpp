#include "screens/Comparison.h"

#include <algorithm>
#include <cmath>

#include "block/BlockValues.h"

namespace screens {

namespace {

// Equal, or both without a value.
bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

Comparison CompareDesigns(const std::vector<Design>& designs) {
    Comparison result;
    if (designs.empty()) return result;
    for (int side = block::kLeft; side <= block::kBelow; ++side)
        for (int row = 1; row <= block::kRows; ++row) {
            if (!block::IsInputCell(side, row)) continue;
            Comparison::Input input{side, row, {}};
            bool differs = false;
            for (const Design& design : designs) {
                input.values.push_back(design.model.grid(side, row));
                differs = differs || !Same(input.values.back(), input.values.front());
            }
            if (differs) result.inputs.push_back(std::move(input));
        }
    for (const Design& design : designs) {
        result.scales.push_back(block::ShownScale(design.model.scaleFactor));
        result.scalesDiffer = result.scalesDiffer || result.scales.back() != result.scales.front();
    }
    std::vector<std::vector<double>> values(designs.size());
    for (size_t d = 0; d < designs.size(); ++d) block::BlockValuesOf(designs[d].model, designs[d].prices, values[d]);
    const std::vector<std::string>& keys = block::BlockValueKeys();
    for (size_t k = 0; k < keys.size(); ++k) {
        Comparison::Figure figure{keys[k], {}};
        for (size_t d = 0; d < designs.size(); ++d) figure.values.push_back(values[d][k]);
        result.figures.push_back(std::move(figure));
    }
    for (const Design& design : designs)
        for (const block::Norm& norm : design.norms.All()) {
            const bool listed = std::any_of(result.norms.begin(), result.norms.end(),
                                            [&](const Comparison::NormRow& row) { return row.key == norm.key; });
            if (!listed) result.norms.push_back({norm.key, {}, {}});
        }
    for (Comparison::NormRow& row : result.norms)
        for (const Design& design : designs) {
            const block::Target* target = design.norms.Find(row.key);
            const std::optional<double> value = block::BlockValueOf(design.model, design.prices, row.key);
            row.targets.push_back(target ? std::optional(*target) : std::nullopt);
            row.holds.push_back(target ? std::optional(value && target->HeldBy(*value)) : std::nullopt);
        }
    return result;
}

}  // namespace screens
