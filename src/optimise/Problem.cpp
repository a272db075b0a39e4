/*
 * Turns typed ranges into search dimensions and measures how good one design in that space is.
 * ParseDimension builds a dimension from text, and the Problem constructor resolves norm and goal
 * keys to column numbers once. Evaluate then copies the base block into the caller's scratch,
 * enters one value per dimension, computes the block's figures and reduces them to a violation and
 * a score per goal. The scratch and the evaluation are overwritten on each call, so both can be
 * reused.
 */
#include "optimise/Problem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "block/BlockValues.h"
#include "block/PointNumber.h"

namespace optimise {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A norm's figure without a value misses it by more than any number does.
constexpr double kMissingValue = 1e6;

// Positive when value lies below bound, as a fraction of the bound: 45 against 50 gives 0.1. The
// floor of 1e-9 keeps a bound of 0 from dividing by zero.
double Shortfall(double value, double bound) {
    return (bound - value) / std::max(std::fabs(bound), 1e-9);
}

}  // namespace

// An unknown key gives the size of the list, one past the last column, so check for that before
// using the result as an index.
size_t ColumnOf(std::string_view key) {
    const std::vector<std::string>& keys = block::BlockValueKeys();
    return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

status::Status ParseDimension(std::string_view text, Dimension& dimension, sweep::TakesTyping takesTyping) {
    using status::Code;
    using status::Message;
    const status::Refusals refuse(text);
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos) return refuse(Code::kRangeOrIntervalExpected);
    const std::string_view rest = text.substr(eq + 1);
    const auto colons = std::count(rest.begin(), rest.end(), ':');
    // Clears what an earlier parse left, such as the continuous flag. Text without "=" returns
    // before this and leaves dimension untouched.
    dimension = Dimension();
    if (colons == 2) return sweep::ParseVaryRange(text, dimension.range, takesTyping);
    if (colons != 1) return refuse(Code::kRangeOrIntervalExpected);
    if (const status::Status cell = sweep::ParseVaryCell(text, dimension.range, takesTyping); !cell.ok()) return cell;
    const size_t colon = rest.find(':');
    const std::string_view parts[2] = {rest.substr(0, colon), rest.substr(colon + 1)};
    const char* names[2] = {"FROM", "TO"};
    double bounds[2];
    for (int i = 0; i < 2; ++i) {
        const auto value = block::ReadPointNumber(parts[i]);
        if (!value)
            return refuse(Code::kRangeNotNumber,
                          {Message::Verbatim(names[i]), Message::Verbatim(std::string(parts[i]))});
        bounds[i] = *value;
    }
    // Negated so that equal bounds are refused along with reversed ones.
    if (!(bounds[0] < bounds[1])) return refuse(Code::kIntervalEmpty);
    dimension.continuous = true;
    dimension.low = bounds[0];
    dimension.high = bounds[1];
    return status::Status::Ok();
}

Problem::Problem(const block::BlockModel& base, std::vector<Dimension> dimensions, block::Norms norms,
                 balance::Prices prices, std::vector<Goal> goals, CellReader reader)
    : base_(base),
      dimensions_(std::move(dimensions)),
      norms_(std::move(norms)),
      prices_(prices),
      goals_(std::move(goals)),
      reader_(std::move(reader)) {
    for (const block::Norm& norm : norms_.All()) normColumns_.push_back(ColumnOf(norm.key));
    for (const Goal& goal : goals_) goalColumns_.push_back(ColumnOf(goal.key));
    // Lattices of 3 and 4 values give 12. One continuous dimension makes the product 0, and it
    // stays 0 whatever follows.
    for (const Dimension& d : dimensions_) latticeSize_ = d.continuous ? 0 : latticeSize_ * d.range.values.size();
}

std::string Problem::TextAt(size_t d, double x) const {
    const Dimension& dimension = dimensions_[d];
    if (dimension.continuous) return sweep::NumberText(x);
    return dimension.range.values[static_cast<size_t>(x)].text;
}

bool Problem::MeetsNorms(const std::vector<double>& values) const {
    const std::vector<block::Norm>& norms = norms_.All();
    for (size_t n = 0; n < norms.size(); ++n)
        if (!norms[n].target.HeldBy(values[normColumns_[n]])) return false;
    return true;
}

// Maximising negates the figure so that lower is better for each sense: 7 scores -7 when
// maximised, and 3 against a target of 10.
double Problem::Score(size_t g, const std::vector<double>& values) const {
    const double value = values[goalColumns_[g]];
    if (std::isnan(value)) return kInfinity;
    switch (goals_[g].sense) {
        case Sense::kMaximise: return -value;
        case Sense::kMinimise: return value;
        case Sense::kTarget: return std::fabs(value - goals_[g].target);
    }
    return kInfinity;
}

void Problem::Evaluate(const Point& point, Scratch& scratch, Evaluation& evaluation) const {
    evaluation.refused = false;
    evaluation.violation = 0;
    // Filled before any early return, so a refused design still has a first score for Better to
    // read.
    evaluation.scores.assign(goals_.size(), kInfinity);
    block::BlockModel& m = scratch.model;
    // Starting from the base again drops the edits of the previous design held in scratch.
    m = base_;
    for (size_t d = 0; d < dimensions_.size(); ++d) {
        const Dimension& dimension = dimensions_[d];
        double value = 0;
        if (dimension.continuous) {
            value = point[d];
            if (reader_) {
                // What the cell makes of the text, so the design reopens alike.
                if (!reader_(dimension, sweep::NumberText(point[d]), value).empty()) evaluation.refused = true;
            }
        } else {
            // The coordinate is an index here, so 2 picks the third value. It must be below
            // ValueCount(d), as nothing checks it.
            const sweep::VaryValue& typed = dimension.range.values[static_cast<size_t>(point[d])];
            evaluation.refused = !typed.refusal.empty();
            value = typed.value;
        }
        if (evaluation.refused) {
            // As on the screen, a refused text changes nothing.
            evaluation.violation = kInfinity;
            return;
        }
        // Entries build on one another in the order of the dimensions, so reordering them may
        // change the design.
        m.EnterCell(dimension.range.side, dimension.range.row, value, block::BlockModel::Entry::Leave);
    }
    block::BlockValuesOf(m, prices_, scratch.values);
    const std::vector<double>& values = scratch.values;
    const std::vector<block::Norm>& norms = norms_.All();
    for (size_t n = 0; n < norms.size(); ++n) {
        const double value = values[normColumns_[n]];
        const block::Target& target = norms[n].target;
        if (std::isnan(value)) {
            evaluation.violation += kMissingValue;
            continue;
        }
        if (target.min && value < *target.min) evaluation.violation += Shortfall(value, *target.min);
        // Shortfall is negative above the bound, hence the sign: 55 against a maximum of 50 adds
        // 0.1.
        if (target.max && value > *target.max) evaluation.violation += -Shortfall(value, *target.max);
    }
    // Rounding may leave a bound met yet a shortfall of 0 or less.
    if (evaluation.violation <= 0 && !MeetsNorms(values)) evaluation.violation = 1e-300;
    // The opposite case: HeldBy has the last word, so a design that meets its norms never carries
    // a tiny leftover violation.
    if (evaluation.violation > 0 && MeetsNorms(values)) evaluation.violation = 0;
    for (size_t g = 0; g < goals_.size(); ++g) evaluation.scores[g] = Score(g, values);
}

}  // namespace optimise
