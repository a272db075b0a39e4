#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/Prices.h"
#include "block/BlockModel.h"
#include "block/Norms.h"
#include "sweep/VaryRange.h"

namespace sweep {

// What one variant came to, beside its CSV row.
struct VariantOutcome {
    bool refused = false;
    bool meetsNorms = false;  // every norm holds (true when there are none)
    double gsi = 0;
    double fsi = 0;
};

// A number's text, kept beside the number, in room that is copied whole.
struct NumberField {
    double value = 0;
    std::uint8_t size = 0;
    bool set = false;
    char text[30] = {};
};

// Reusable room for one thread's evaluations.
struct Scratch {
    block::BlockModel model;
    std::vector<double> values;
    // Each value's last text: neighbouring variants share most figures,
    // and formatting a double costs more than the model does.
    std::vector<NumberField> texts;
    std::vector<std::uint32_t> twins;  // for each value, one that was equal to it
    // The block after every range but the last, for the values in
    // prefixPicked: neighbouring variants differ in the last range only, so
    // the earlier ones are typed once for many variants.
    const void* prefixOf = nullptr;  // the evaluator it was typed by
    block::BlockModel prefix;
    std::vector<const VaryValue*> prefixPicked;
    const std::string* prefixRefusal = nullptr;
};

// Turns a variant number into the block it gives and its CSV row. The
// variants are every combination of the ranges' values, the last range
// varying fastest. Each starts from the same base block and types its
// values in the order of the ranges through the block's edit cycle, as a
// cell's focus loss does; nothing is drawn, and the figures are those the
// block command prints.
class VariantEvaluator {
public:
    // Every variant's balance is at prices.
    VariantEvaluator(const block::BlockModel& base, std::vector<VaryRange> ranges, block::Norms norms,
                     balance::Prices prices);

    std::uint64_t VariantCount() const { return count_; }

    // The CSV header: the varied cells, the block's values, one column per
    // norm ("norm:KEY", pass or fail) and the reason a value was refused.
    std::string Header() const;

    // Evaluates variant index (< VariantCount()). The row, ended by CRLF, is
    // appended to row unless keepOnlyPassing and the variant misses a norm.
    VariantOutcome Evaluate(std::uint64_t index, bool keepOnlyPassing, Scratch& scratch, std::string& row) const;

    // The header's column names, every column, in the header's order.
    std::vector<std::string> ColumnNames() const;
    // Keeps only the named columns, in the order named, in the header and
    // the rows; norms and --norms-only still judge every figure. Returns the
    // first name that is no column (nothing changes then), or empty.
    std::string KeepColumns(const std::vector<std::string>& names);

private:
    // One field of a row: a varied cell's text, a value, a norm's verdict
    // or the refusal.
    struct Column {
        enum Kind : std::uint8_t { kVaried, kValue, kNorm, kRefused } kind;
        std::uint32_t index;
    };
    // The outcome and the row of the block in scratch.model.
    VariantOutcome Finish(const std::vector<const VaryValue*>& picked, const std::string* refusal, bool keepOnlyPassing,
                          Scratch& scratch, std::string& row) const;
    void AppendFields(const std::vector<const VaryValue*>& picked, const std::string* refusal, Scratch& scratch,
                      std::string& row) const;

    block::BlockModel base_;
    std::vector<VaryRange> ranges_;
    block::Norms norms_;
    balance::Prices prices_;
    std::vector<size_t> normColumns_;  // each norm's index in BlockValueKeys()
    size_t gsiColumn_ = 0;
    size_t fsiColumn_ = 0;
    std::uint64_t count_ = 1;
    std::vector<Column> columns_;  // those written, in order
    size_t widest_ = 0;            // the most a row without a refusal takes
};

// One CSV field: quoted, with its quotes doubled, when it holds a comma,
// quote or line break.
void AppendCsvField(std::string& out, const std::string& field);

}  // namespace sweep
