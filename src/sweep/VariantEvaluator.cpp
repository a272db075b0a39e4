/*
 * Turns the number of a variant into one CSV row and a verdict. The number picks one value from
 * each range, the picked texts are entered into a copy of the base block, and the resulting
 * figures are checked against the norms and written out in the chosen columns. Evaluation is const
 * and keeps its working state in the caller's Scratch, so threads can share one evaluator as long
 * as each brings its own Scratch. Choosing columns changes the evaluator itself and has to be
 * finished before evaluation starts.
 */
#include "sweep/VariantEvaluator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "block/BlockValues.h"

namespace sweep {

namespace {

// An unknown key gives the number of keys, one past the last figure, so callers must pass keys
// that BlockValueKeys() lists.
size_t ColumnOf(const std::string& key) {
    const std::vector<std::string>& keys = block::BlockValueKeys();
    return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

}  // namespace

// Quotes only a field holding a comma, a quote or a line break, and doubles the quotes inside: a"b
// becomes "a""b".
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

// The final KeepColumns call also works out widest_, which AppendFields needs before the first
// row.
VariantEvaluator::VariantEvaluator(const block::BlockModel& base, std::vector<VaryRange> ranges, block::Norms norms,
                                   balance::Prices prices)
    : base_(base), ranges_(std::move(ranges)), norms_(std::move(norms)), prices_(prices) {
    for (const block::Norm& norm : norms_.All()) normColumns_.push_back(ColumnOf(norm.key));
    gsiColumn_ = ColumnOf("gsi");
    fsiColumn_ = ColumnOf("fsi");
    // The ranges combine freely: 3 values and 4 values multiply the count by 12, and a range
    // without values makes it 0.
    for (const VaryRange& range : ranges_) count_ *= range.values.size();
    for (std::uint32_t r = 0; r < ranges_.size(); ++r) columns_.push_back({Column::kVaried, r});
    for (std::uint32_t i = 0; i < block::BlockValueKeys().size(); ++i) columns_.push_back({Column::kValue, i});
    for (std::uint32_t n = 0; n < normColumns_.size(); ++n) columns_.push_back({Column::kNorm, n});
    columns_.push_back({Column::kRefused, 0});
    KeepColumns(ColumnNames());
}

// The order here is a contract: KeepColumns finds a column by its position in this list, and
// Header computes that position back from kind and index.
std::vector<std::string> VariantEvaluator::ColumnNames() const {
    std::vector<std::string> names;
    for (const VaryRange& range : ranges_) names.push_back(range.cell);
    for (const std::string& key : block::BlockValueKeys()) names.push_back(key);
    for (const block::Norm& norm : norms_.All()) names.push_back("norm:" + norm.key);
    names.emplace_back("refused");
    return names;
}

// Takes the columns in the order given and returns an empty string, or returns the first name it
// does not know. Members are assigned only after the last name is found, so a refused list leaves
// the earlier choice in force.
std::string VariantEvaluator::KeepColumns(const std::vector<std::string>& names) {
    const std::vector<std::string> all = ColumnNames();
    // Every column as the constructor lists them, so that all[i] names it.
    std::vector<Column> every;
    for (std::uint32_t r = 0; r < ranges_.size(); ++r) every.push_back({Column::kVaried, r});
    for (std::uint32_t i = 0; i < block::BlockValueKeys().size(); ++i) every.push_back({Column::kValue, i});
    for (std::uint32_t n = 0; n < normColumns_.size(); ++n) every.push_back({Column::kNorm, n});
    every.push_back({Column::kRefused, 0});
    std::vector<Column> kept;
    size_t widest = 2;  // CRLF
    for (const std::string& name : names) {
        const auto found = std::find(all.begin(), all.end(), name);
        if (found == all.end()) return name;
        const Column column = every[static_cast<size_t>(found - all.begin())];
        kept.push_back(column);
        // Room for the field and its comma; a number's text is copied whole.
        switch (column.kind) {
            case Column::kVaried: {
                size_t longest = 0;
                for (const VaryValue& value : ranges_[column.index].values)
                    longest = std::max(longest, value.text.size());
                widest += longest + 1;
                break;
            }
            case Column::kValue: widest += sizeof(NumberField::text) + 1; break;
            // Four letters of "pass" or "fail" and the comma.
            case Column::kNorm: widest += 5; break;
            // Only the comma: the reason appears in refused rows alone, which are appended to the
            // string and do not use this width.
            case Column::kRefused: widest += 1; break;
        }
    }
    columns_ = std::move(kept);
    widest_ = widest;
    return {};
}

std::string VariantEvaluator::Header() const {
    const std::vector<std::string> all = ColumnNames();
    std::string header;
    for (const Column& column : columns_) {
        if (!header.empty()) header += ',';
        // Each kind starts where the one before it ends. With 2 ranges, the value column of index
        // 3 is all[2 + 3].
        size_t at = column.index;
        if (column.kind != Column::kVaried) at += ranges_.size();
        if (column.kind == Column::kNorm || column.kind == Column::kRefused) at += block::BlockValueKeys().size();
        if (column.kind == Column::kRefused) at += normColumns_.size();
        AppendCsvField(header, all[at]);
    }
    header += "\r\n";
    return header;
}

void VariantEvaluator::AppendFields(const std::vector<const VaryValue*>& picked, const std::string* refusal,
                                    Scratch& scratch, std::string& row) const {
    const std::vector<block::Norm>& norms = norms_.All();
    const std::vector<double>& values = scratch.values;
    if (refusal) {
        // Rare: no figures, and the reason, which may need quoting.
        for (size_t c = 0; c < columns_.size(); ++c) {
            if (c > 0) row += ',';
            if (columns_[c].kind == Column::kVaried) row += picked[columns_[c].index]->text;
            if (columns_[c].kind == Column::kRefused) AppendCsvField(row, *refusal);
        }
        row += "\r\n";
        return;
    }
    // Sets up the text cache on the first row of this Scratch. Later rows reformat a figure only
    // when its bits have changed.
    if (scratch.texts.size() != values.size()) {
        scratch.texts.assign(values.size(), NumberField());
        // Twins as the first row has them; a twin that differs later only
        // costs a comparison.
        scratch.twins.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            scratch.twins[i] = static_cast<std::uint32_t>(i);
            // Values 5, 7, 5 give twins 0, 1, 0; a figure with no earlier equal is its own twin.
            for (size_t j = 0; j < i; ++j)
                if (std::memcmp(&values[i], &values[j], sizeof(double)) == 0) {
                    scratch.twins[i] = static_cast<std::uint32_t>(j);
                    break;
                }
        }
    }
    // Written through a pointer into room made first: appending field by
    // field costs more than the figures do.
    const size_t start = row.size();
    row.resize(start + widest_ + sizeof(NumberField::text));
    char* out = row.data() + start;
    for (const Column& column : columns_) {
        switch (column.kind) {
            case Column::kVaried: {
                const std::string& text = picked[column.index]->text;
                std::memcpy(out, text.data(), text.size());
                out += text.size();
                break;
            }
            case Column::kValue: {
                NumberField& field = scratch.texts[column.index];
                const double value = values[column.index];
                // Compared bit for bit, so 0 and -0 keep their own texts.
                if (!field.set || std::memcmp(&value, &field.value, sizeof value) != 0) {
                    // Several figures hold the same number (a side's and
                    // its opposite's, a length under two names): the first
                    // of them, if it holds it still, lends its text.
                    const NumberField& twin = scratch.texts[scratch.twins[column.index]];
                    // A twin whose column was not kept may hold an old number or none; the
                    // comparison then fails and the figure is formatted here.
                    if (twin.set && std::memcmp(&value, &twin.value, sizeof value) == 0) {
                        field = twin;
                    } else {
                        field.value = value;
                        field.set = true;
                        field.size = static_cast<std::uint8_t>(AppendNumber(field.text, value) - field.text);
                    }
                }
                // Copies the whole buffer, a fixed size, but advances by the used length only. The
                // surplus bytes are overwritten by what follows or cut off by the final resize,
                // which is why widest_ counts full buffers.
                std::memcpy(out, field.text, sizeof field.text);
                out += field.size;
                break;
            }
            case Column::kNorm:
                std::memcpy(out,
                            norms[column.index].target.HeldBy(values[normColumns_[column.index]]) ? "pass" : "fail", 4);
                out += 4;
                break;
            case Column::kRefused: break;
        }
        *out++ = ',';
    }
    if (!columns_.empty()) --out;  // no comma after the last field
    *out++ = '\r';
    *out++ = '\n';
    // Cuts the row back from the room reserved to what was written.
    row.resize(static_cast<size_t>(out - row.data()));
}

VariantOutcome VariantEvaluator::Evaluate(std::uint64_t index, bool keepOnlyPassing, Scratch& scratch,
                                          std::string& row) const {
    // The value of each range, last range fastest.
    thread_local std::vector<const VaryValue*> picked;
    picked.resize(ranges_.size());
    // Reads the index as a number with one digit per range. With ranges of 3 and 4 values, index 7
    // picks 7 % 4 = 3 from the last, then 7 / 4 = 1 from the first.
    for (size_t r = ranges_.size(); r-- > 0;) {
        const std::uint64_t n = ranges_[r].values.size();
        picked[r] = &ranges_[r].values[index % n];
        index /= n;
    }

    block::BlockModel& m = scratch.model;
    // Without ranges the base block itself is the variant; returning here also keeps size() - 1
    // below from wrapping round.
    if (ranges_.empty()) {
        m = base_;
        return Finish(picked, nullptr, keepOnlyPassing, scratch, row);
    }
    const size_t last = ranges_.size() - 1;
    // The block with all but the last range entered is kept between calls. As the last range runs
    // fastest, neighbouring indexes share it: with 3 and 4 values, indexes 4 to 7 need it built
    // once. The picks are compared as pointers into ranges_, and prefixOf tells apart evaluators
    // that use the same Scratch.
    if (scratch.prefixOf != this || scratch.prefixPicked.size() != last ||
        !std::equal(picked.begin(), picked.begin() + last, scratch.prefixPicked.begin())) {
        // As on the screen, a refused text changes nothing, and the command
        // line stops there.
        scratch.prefixOf = this;
        scratch.prefix = base_;
        scratch.prefixRefusal = nullptr;
        for (size_t r = 0; r < last && !scratch.prefixRefusal; ++r) {
            if (!picked[r]->refusal.empty())
                scratch.prefixRefusal = &picked[r]->refusal;
            else
                scratch.prefix.EnterCell(ranges_[r].side, ranges_[r].row, picked[r]->value,
                                         block::BlockModel::Entry::Leave);
        }
        scratch.prefixPicked.assign(picked.begin(), picked.begin() + last);
    }
    // The earliest refusal in range order is the one reported.
    const std::string* refusal = scratch.prefixRefusal;
    if (!refusal && !picked[last]->refusal.empty()) refusal = &picked[last]->refusal;
    if (!refusal) {
        // Works on a copy, so that the prefix stays fit for the next variant. After a refusal the
        // model keeps its old contents, which Finish does not read.
        m = scratch.prefix;
        m.EnterCell(ranges_[last].side, ranges_[last].row, picked[last]->value, block::BlockModel::Entry::Leave);
    }
    return Finish(picked, refusal, keepOnlyPassing, scratch, row);
}

// Leaves row untouched when keepOnlyPassing drops the variant; RunSweep counts written rows by
// whether the text grew. A refused variant returns before any figures are computed, so its gsi and
// fsi stay at their defaults.
VariantOutcome VariantEvaluator::Finish(const std::vector<const VaryValue*>& picked, const std::string* refusal,
                                        bool keepOnlyPassing, Scratch& scratch, std::string& row) const {
    VariantOutcome outcome;
    const block::BlockModel& m = scratch.model;
    if (refusal) {
        outcome.refused = true;
        if (keepOnlyPassing) return outcome;
        AppendFields(picked, refusal, scratch, row);
        return outcome;
    }

    std::vector<double>& values = scratch.values;
    block::BlockValuesOf(m, prices_, values);
    outcome.gsi = values[gsiColumn_];
    outcome.fsi = values[fsiColumn_];
    outcome.meetsNorms = true;
    const std::vector<block::Norm>& norms = norms_.All();
    // Without norms the variant passes.
    for (size_t n = 0; n < norms.size(); ++n)
        outcome.meetsNorms = outcome.meetsNorms && norms[n].target.HeldBy(values[normColumns_[n]]);
    if (keepOnlyPassing && !outcome.meetsNorms) return outcome;
    AppendFields(picked, nullptr, scratch, row);
    return outcome;
}

}  // namespace sweep
