#include "sweep/VariantEvaluator.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "block/BlockValues.h"

namespace sweep {

namespace {

size_t ColumnOf(const std::string& key) {
    const std::vector<std::string>& keys = block::BlockValueKeys();
    return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

}  // namespace

void AppendCsvField(std::string& out, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

VariantEvaluator::VariantEvaluator(const block::BlockModel& base, std::vector<VaryRange> ranges, block::Norms norms,
                                   balance::Prices prices)
    : base_(base), ranges_(std::move(ranges)), norms_(std::move(norms)), prices_(prices) {
    for (const block::Norm& norm : norms_.All()) normColumns_.push_back(ColumnOf(norm.key));
    gsiColumn_ = ColumnOf("gsi");
    fsiColumn_ = ColumnOf("fsi");
    for (const VaryRange& range : ranges_) count_ *= range.values.size();
}

std::string VariantEvaluator::Header() const {
    std::string header;
    for (const VaryRange& range : ranges_) header += range.cell + ',';
    for (const std::string& key : block::BlockValueKeys()) header += key + ',';
    for (const block::Norm& norm : norms_.All()) header += "norm:" + norm.key + ',';
    header += "refused\r\n";
    return header;
}

VariantOutcome VariantEvaluator::Evaluate(std::uint64_t index, bool keepOnlyPassing, Scratch& scratch,
                                          std::string& row) const {
    // The value of each range, last range fastest.
    thread_local std::vector<const VaryValue*> picked;
    picked.resize(ranges_.size());
    for (size_t r = ranges_.size(); r-- > 0;) {
        const std::uint64_t n = ranges_[r].values.size();
        picked[r] = &ranges_[r].values[index % n];
        index /= n;
    }

    VariantOutcome outcome;
    block::BlockModel& m = scratch.model;
    m = base_;
    const std::string* refusal = nullptr;
    for (size_t r = 0; r < ranges_.size(); ++r) {
        if (!picked[r]->refusal.empty()) {
            // As on the screen, a refused text changes nothing, and the
            // command line stops there.
            refusal = &picked[r]->refusal;
            break;
        }
        m.EnterCell(ranges_[r].side, ranges_[r].row, picked[r]->value, block::BlockModel::Entry::Leave);
    }
    if (refusal) {
        outcome.refused = true;
        if (keepOnlyPassing) return outcome;
        for (const VaryValue* value : picked) row.append(value->text).push_back(',');
        row.append(block::BlockValueKeys().size() + normColumns_.size(), ',');
        AppendCsvField(row, *refusal);
        row += "\r\n";
        return outcome;
    }

    std::vector<double>& values = scratch.values;
    block::BlockValuesOf(m, prices_, values);
    outcome.gsi = values[gsiColumn_];
    outcome.fsi = values[fsiColumn_];
    outcome.meetsNorms = true;
    const std::vector<block::Norm>& norms = norms_.All();
    for (size_t n = 0; n < norms.size(); ++n)
        outcome.meetsNorms = outcome.meetsNorms && norms[n].target.HeldBy(values[normColumns_[n]]);
    if (keepOnlyPassing && !outcome.meetsNorms) return outcome;

    for (const VaryValue* value : picked) row.append(value->text).push_back(',');
    if (scratch.lastTexts.size() != values.size()) {
        scratch.lastValues.assign(values.size(), std::numeric_limits<double>::quiet_NaN());
        scratch.lastTexts.assign(values.size(), std::string());
    }
    for (size_t i = 0; i < values.size(); ++i) {
        // Compared bit for bit, so 0 and -0 keep their own texts.
        if (std::memcmp(&values[i], &scratch.lastValues[i], sizeof(double)) != 0) {
            scratch.lastValues[i] = values[i];
            scratch.lastTexts[i].clear();
            AppendNumber(scratch.lastTexts[i], values[i]);
        }
        row.append(scratch.lastTexts[i]).push_back(',');
    }
    for (size_t n = 0; n < norms.size(); ++n)
        row.append(norms[n].target.HeldBy(values[normColumns_[n]]) ? "pass," : "fail,");
    row += "\r\n";
    return outcome;
}

}  // namespace sweep
