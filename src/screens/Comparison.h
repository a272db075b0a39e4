#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/Design.h"

namespace screens {

// Designs side by side: the typed cells in which they differ, and every
// figure the command line's JSON names. Values are in the designs' order;
// NaN stands for a figure without a value.
struct Comparison {
    struct Input {
        int side;
        int row;
        std::vector<double> values;
    };
    struct Figure {
        std::string key;
        std::vector<double> values;
    };
    std::vector<Input> inputs;
    // The plans' scales (1000 or 2500), listed with the inputs when they differ.
    std::vector<int> scales;
    bool scalesDiffer = false;
    std::vector<Figure> figures;
    // Every figure any design holds to a target, in the order the designs
    // set them: each design's target, if it has one, and whether it holds.
    struct NormRow {
        std::string key;
        std::vector<std::optional<block::Target>> targets;
        std::vector<std::optional<bool>> holds;
    };
    std::vector<NormRow> norms;
};

Comparison CompareDesigns(const std::vector<Design>& designs);

}  // namespace screens
