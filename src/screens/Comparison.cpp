#include "screens/Comparison.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "block/BlockValues.h"
#include "screens/BlockScreen.h"
#include "sweep/VariantEvaluator.h"
#include "sweep/VaryRange.h"

namespace screens {

namespace {

// Equal, or both without a value.
bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

double Bound(const std::optional<block::Target>& target, std::optional<double> block::Target::*bound) {
    return target && (*target).*bound ? *((*target).*bound) : std::nan("");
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

std::vector<QString> ComparisonColumnNames(const std::vector<QString>& paths) {
    std::vector<QStringList> parts;
    for (const QString& path : paths) parts.push_back(QDir::cleanPath(path).split('/', Qt::SkipEmptyParts));
    std::vector<QString> names;
    for (size_t d = 0; d < paths.size(); ++d) {
        const qsizetype count = parts[d].size();
        qsizetype k = 1;
        for (; k < count; ++k) {
            const QStringList end = parts[d].mid(count - k);
            const bool shared = std::any_of(parts.begin(), parts.end(), [&](const QStringList& other) {
                return &other != &parts[d] && other.mid(std::max<qsizetype>(0, other.size() - k)) == end;
            });
            if (!shared) break;
        }
        names.push_back(k >= count ? QDir::cleanPath(paths[d]) : parts[d].mid(count - k).join('/'));
    }
    return names;
}

std::string ComparisonCsv(const std::vector<QString>& names, const Comparison& c) {
    std::string out;
    sweep::AppendCsvField(out, "name");
    for (size_t d = 0; d < names.size(); ++d) {
        out += ',';
        sweep::AppendCsvField(out, names[d].toStdString());
        if (d > 0) {
            out += ',';
            sweep::AppendCsvField(out, "difference " + names[d].toStdString());
        }
    }
    out += "\r\n";
    auto row = [&out](const std::string& name, const std::vector<double>& values) {
        sweep::AppendCsvField(out, name);
        for (size_t d = 0; d < values.size(); ++d) {
            out += ',';
            if (std::isfinite(values[d])) sweep::AppendNumber(out, values[d]);
            if (d > 0) {
                out += ',';
                if (std::isfinite(values[d] - values[0])) sweep::AppendNumber(out, values[d] - values[0]);
            }
        }
        out += "\r\n";
    };
    if (c.scalesDiffer) row("scale", std::vector<double>(c.scales.begin(), c.scales.end()));
    for (const auto& input : c.inputs) row(BlockScreen::CellName(input.side, input.row).toStdString(), input.values);
    for (const auto& norm : c.norms) {
        sweep::AppendCsvField(out, "norm:" + norm.key);
        for (size_t d = 0; d < names.size(); ++d) {
            out += ',';
            if (norm.holds[d]) out += *norm.holds[d] ? "pass" : "fail";
            if (d > 0) out += ',';
        }
        out += "\r\n";
        std::vector<double> min, max;
        for (const auto& target : norm.targets) {
            min.push_back(Bound(target, &block::Target::min));
            max.push_back(Bound(target, &block::Target::max));
        }
        row("norm:" + norm.key + ":min", min);
        row("norm:" + norm.key + ":max", max);
    }
    for (const auto& figure : c.figures) row(figure.key, figure.values);
    return out;
}

}  // namespace screens
