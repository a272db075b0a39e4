#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/Prices.h"
#include "block/BlockModel.h"
#include "block/Norms.h"
#include "status/Status.h"
#include "sweep/VaryRange.h"

namespace optimise {

// One varied input: a lattice FROM, FROM + STEP, ... up to TO (the
// sweep's range), or every number from FROM to TO.
struct Dimension {
    sweep::VaryRange range;  // the cell; for a lattice also its values
    bool continuous = false;
    double low = 0;
    double high = 0;
};

// Reads "CELL=FROM:TO:STEP" as the sweep does, or "CELL=FROM:TO" with FROM
// below TO as a continuous range. A lattice's values are left for the
// caller to read as the cell would, as for the sweep.
status::Status ParseDimension(std::string_view text, Dimension& dimension, sweep::TakesTyping takesTyping);

enum class Sense { kMaximise, kMinimise, kTarget };

// What to seek of one figure of block::BlockValueKeys().
struct Goal {
    std::string key;
    Sense sense = Sense::kMaximise;
    double target = 0;  // for kTarget
};

// Reads a typed text as the cell would: fills in value and returns "", or
// returns why the cell refuses it.
using CellReader = std::function<std::string(const Dimension&, const std::string& text, double& value)>;

// A place in the space: a lattice's value index, or a continuous value.
using Point = std::vector<double>;

struct Evaluation {
    bool refused = false;
    // How far the design misses its norms, relative to each bound; 0 when
    // every norm holds, infinite when a text was refused.
    double violation = 0;
    // One per goal, lower is better; a figure without a value scores +inf.
    std::vector<double> scores;
};

// Lower violation first, then the first goal's score.
inline bool Better(const Evaluation& a, const Evaluation& b) {
    if (a.violation != b.violation) return a.violation < b.violation;
    return a.scores[0] < b.scores[0];
}

struct Scratch {
    block::BlockModel model;
    std::vector<double> values;
};

// Evaluates designs exactly as the sweep evaluates a variant: from the
// same base block, each varied value typed in the order of the ranges
// through the block's edit cycle.
class Problem {
public:
    // reader, when set, reads a continuous value's text; without it the
    // text is taken as the number it reads back as.
    Problem(const block::BlockModel& base, std::vector<Dimension> dimensions, block::Norms norms,
            balance::Prices prices, std::vector<Goal> goals, CellReader reader = {});

    const std::vector<Dimension>& Dimensions() const { return dimensions_; }
    const std::vector<Goal>& Goals() const { return goals_; }
    const block::Norms& Norms() const { return norms_; }
    // Number of values of a lattice dimension.
    std::uint64_t ValueCount(size_t d) const { return dimensions_[d].range.values.size(); }
    // Designs in the space, when every dimension is a lattice; 0 otherwise.
    std::uint64_t LatticeSize() const { return latticeSize_; }

    // The text typed into dimension d at coordinate x.
    std::string TextAt(size_t d, double x) const;
    // Fills in evaluation; scratch.values then holds the design's values
    // (BlockValuesOf), unless a text was refused.
    void Evaluate(const Point& point, Scratch& scratch, Evaluation& evaluation) const;
    // Whether values hold every norm.
    bool MeetsNorms(const std::vector<double>& values) const;
    // The score of one goal for values, lower is better.
    double Score(size_t goal, const std::vector<double>& values) const;

private:
    block::BlockModel base_;
    std::vector<Dimension> dimensions_;
    block::Norms norms_;
    balance::Prices prices_;
    std::vector<Goal> goals_;
    CellReader reader_;
    std::vector<size_t> normColumns_;
    std::vector<size_t> goalColumns_;
    std::uint64_t latticeSize_ = 1;
};

// The index of key in block::BlockValueKeys(), or its size when unknown.
size_t ColumnOf(std::string_view key);

}  // namespace optimise
