#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "status/Status.h"

namespace block {

// A target for one figure: at least min, at most max, either optional.
struct Target {
    std::optional<double> min;
    std::optional<double> max;

    // A figure without a value (NaN) meets no target.
    bool HeldBy(double value) const { return value == value && (!min || value >= *min) && (!max || value <= *max); }
    friend bool operator==(const Target&, const Target&) = default;
};

struct Norm {
    std::string key;  // a summary, density or balance figure's key
    Target target;
};

// The targets a design is held against, in the order they were set.
class Norms {
public:
    // Sets the figure's target, replacing an earlier one.
    void Set(const std::string& key, const Target& target);
    // The figure's target, or nullptr when it has none.
    const Target* Find(std::string_view key) const;
    const std::vector<Norm>& All() const { return norms_; }
    bool Empty() const { return norms_.empty(); }

private:
    std::vector<Norm> norms_;
};

// Whether key names a figure that takes a target: a summary, density or
// balance figure.
bool IsNormKey(std::string_view key);

// Reads "KEY=MIN:MAX" with a point as decimal separator; either bound may
// be left empty, not both. Fills in norm on success; a failure says what
// is wrong with the text.
status::Status ParseNorm(std::string_view text, Norm& norm);

}  // namespace block
