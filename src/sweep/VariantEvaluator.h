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

// Reusable room for one thread's evaluations.
struct Scratch {
    block::BlockModel model;
    std::vector<double> values;
    // Each column's last value and its text: neighbouring variants share
    // most figures, and formatting a double costs more than the model does.
    std::vector<double> lastValues;
    std::vector<std::string> lastTexts;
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

private:
    block::BlockModel base_;
    std::vector<VaryRange> ranges_;
    block::Norms norms_;
    balance::Prices prices_;
    std::vector<size_t> normColumns_;  // each norm's index in BlockValueKeys()
    size_t gsiColumn_ = 0;
    size_t fsiColumn_ = 0;
    std::uint64_t count_ = 1;
};

// One CSV field: quoted, with its quotes doubled, when it holds a comma,
// quote or line break.
void AppendCsvField(std::string& out, const std::string& field);

}  // namespace sweep
