/*
 * Sets several designs side by side and puts the result into words and CSV. CompareDesigns gathers
 * the inputs and scales that differ, the calculated figures and the norms of all designs; the
 * other functions turn that into column names, value texts and a table. The lists of values,
 * targets and verdicts run in the order of the designs passed in, and the CSV takes its
 * differences from the first. The column names must therefore be in that same order.
 */
#include "screens/Comparison.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "balance/Balance.h"
#include "block/BlockValues.h"
#include "block/DensityFigures.h"
#include "block/SummaryFigures.h"
#include "screens/BlockScreen.h"
#include "sweep/VariantEvaluator.h"
#include "sweep/VaryRange.h"

namespace screens {

namespace {

// Equal, or both without a value.
bool Same(double a, double b) {
    // NaN is unequal to itself, so without the second test two designs that both lack a value
    // would count as different.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The member pointer picks min or max. A missing target and an open bound both give NaN, which
// ComparisonCsv writes as an empty field.
double Bound(const std::optional<block::Target>& target, std::optional<double> block::Target::*bound) {
    return target && (*target).*bound ? *((*target).*bound) : std::nan("");
}

// Values of the model that a summary figure shows already.
constexpr std::string_view kSameAsSummary[] = {"VA", "VB", "totalSurface", "totalHouses"};

// The keys a planner compares, in the order they are shown at first.
std::vector<std::string_view> FirstShownKeys() {
    std::vector<const block::SummaryFigure*> summary;
    for (const block::SummaryFigure& figure : block::kSummaryFigures) summary.push_back(&figure);
    // Those the report leaves out after those it lists.
    auto order = [](const block::SummaryFigure* f) { return f->reportCaption ? f->reportOrder : 1000; };
    // Stable, so figures with the same rank, such as all those without a report caption, keep
    // their order from the table. The 1000 puts them last as long as the report orders stay below
    // it.
    std::stable_sort(summary.begin(), summary.end(), [&](auto* a, auto* b) { return order(a) < order(b); });
    std::vector<std::string_view> keys;
    for (const block::SummaryFigure* figure : summary) keys.emplace_back(figure->key);
    for (const block::DensityFigure& figure : block::kDensityFigures) keys.emplace_back(figure.key);
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures)
        if (figure.shown) keys.emplace_back(figure.key);
    return keys;
}

}  // namespace

Comparison CompareDesigns(const std::vector<Design>& designs) {
    Comparison result;
    // The steps below take the first design as the one to compare with, so there must be one.
    if (designs.empty()) return result;
    for (int side = block::kLeft; side <= block::kBelow; ++side)
        for (int row = 1; row <= block::kRows; ++row) {
            if (!block::IsInputCell(side, row)) continue;
            Comparison::Input input{side, row, {}};
            bool differs = false;
            for (const Design& design : designs) {
                input.values.push_back(design.model.grid(side, row));
                // Comparing with the first design is enough: if none differs from it, all are
                // equal. The values are pushed before the test, so front() exists for the first
                // design too. With 10, 10, 12 the third sets differs, and the row keeps all three
                // values.
                differs = differs || !Same(input.values.back(), input.values.front());
            }
            if (differs) result.inputs.push_back(std::move(input));
        }
    for (const Design& design : designs) {
        // Scales are compared as ShownScale gives them, not as the raw factors in the model.
        result.scales.push_back(block::ShownScale(design.model.scaleFactor));
        result.scalesDiffer = result.scalesDiffer || result.scales.back() != result.scales.front();
    }
    std::vector<std::vector<double>> values(designs.size());
    for (size_t d = 0; d < designs.size(); ++d) block::BlockValuesOf(designs[d].model, designs[d].prices, values[d]);
    const std::vector<std::string>& keys = block::BlockValueKeys();
    for (size_t k = 0; k < keys.size(); ++k) {
        Comparison::Figure figure{keys[k], {}};
        // The number at index k belongs to keys[k] in each design's list; result.figures keeps
        // that same order, which the indexes in shown rely on.
        for (size_t d = 0; d < designs.size(); ++d) figure.values.push_back(values[d][k]);
        const block::ValueName name = block::NameOf(keys[k]);
        figure.decimals = name.decimals;
        figure.money = name.money;
        result.figures.push_back(std::move(figure));
    }
    const std::vector<std::string_view> first = FirstShownKeys();
    // shown holds indexes into figures, not copies. The outer loop runs over the planner's keys,
    // so they set the order; a key that has no figure adds nothing.
    for (std::string_view key : first)
        for (size_t k = 0; k < keys.size(); ++k)
            if (keys[k] == key) result.shown.push_back(k);
    for (size_t k = 0; k < keys.size(); ++k) {
        const bool same = std::find(std::begin(kSameAsSummary), std::end(kSameAsSummary), keys[k]) !=
                          std::end(kSameAsSummary);
        // Keys listed above are skipped so that no figure appears twice. Those that repeat a
        // summary figure are left out of this list but stay in figures, and so reach the CSV.
        if (same || std::find(first.begin(), first.end(), keys[k]) != first.end()) continue;
        result.figures[k].more = true;
        result.shown.push_back(k);
    }
    // Collects the norms of all designs, one row per key, in the order they are first met. A key
    // that one design alone has still gets a row.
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
            // Three outcomes: nothing when this design sets no target, false when it sets one but
            // the figure has no value, otherwise whether the value holds.
            row.holds.push_back(target ? std::optional(value && target->HeldBy(*value)) : std::nullopt);
        }
    return result;
}

QString ComparisonValue(const NumberText& numbers, const Comparison::Figure& figure, double value) {
    return figure.money ? numbers.Money(value, figure.decimals) : numbers.Format(value, figure.decimals);
}

QString ComparisonDifference(const NumberText& numbers, const Comparison::Figure& figure, double difference) {
    const QString text = ComparisonValue(numbers, figure, difference);
    // A difference that rounds to zero shows none.
    const bool positive = difference > 0 && text != ComparisonValue(numbers, figure, 0);
    // The test compares texts, not numbers: at two decimals a difference of 0.004 reads the same
    // as zero and gets no plus.
    return (positive ? QStringLiteral("+") : QString()) + text;
}

status::Message PassOrFail(bool holds) {
    return status::Message::Text(holds ? "\u2713 pass" : "\u2717 fail");
}

status::Message TargetWords(const block::Target& target, const NumberText& numbers, std::string_view key) {
    const bool money = block::NameOf(key).money;
    // As many decimals as a bound needs, up to six; money in thousands.
    auto bound = [&](double value) {
        // The 6 counts significant digits under 'g': 0.5 stays 0.5 and 0.1234567 becomes 0.123457,
        // with the locale's decimal sign.
        return Verbatim(money ? numbers.MoneyAsTyped(value) : numbers.locale().toString(value, 'g', 6));
    };
    if (target.min && target.max)
        return status::Message::Of(status::Code::kTargetBetween, {bound(*target.min), bound(*target.max)});
    // The target must have at least one bound: with min absent, the last line reads max without
    // testing it.
    if (target.min) return status::Message::Of(status::Code::kTargetAtLeast, {bound(*target.min)});
    return status::Message::Of(status::Code::kTargetAtMost, {bound(*target.max)});
}

// Names each column by the shortest end of its path that no other path shares. For /p/a/plan and
// /p/b/plan, one part gives plan twice, so two parts are taken: a/plan and b/plan.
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
                // Paths are told apart by their place in the list, so the same file given twice
                // counts as shared. The max keeps the start from going negative when the other
                // path has fewer than k parts.
                return &other != &parts[d] && other.mid(std::max<qsizetype>(0, other.size() - k)) == end;
            });
            if (!shared) break;
        }
        // When no shorter end is unique the whole cleaned path is used, taken from the path itself
        // because splitting drops a leading slash. Identical paths thus end up with identical
        // names.
        names.push_back(k >= count ? QDir::cleanPath(paths[d]) : parts[d].mid(count - k).join('/'));
    }
    return names;
}

// The first design takes one column and each later one two, its value and its difference from the
// first. Values 10 and 12 give the row key,10,12,2, so every row must write both fields to stay
// under its heading.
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
            // A value that is not finite leaves its field empty but keeps its comma. With 10 and
            // NaN the row is key,10,, because the difference is NaN as well.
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
            // A verdict has no difference, so that field stays empty. The loop counts names but
            // indexes holds, which is why there must be one name per design.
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
    // Writes all figures in key order, including those that shown leaves out, whereas the input
    // rows above cover differing cells alone.
    for (const auto& figure : c.figures) row(figure.key, figure.values);
    return out;
}

}  // namespace screens
