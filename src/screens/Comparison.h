#pragma once

#include <QString>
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

// Each design's column name: the shortest end of its path, in whole
// folders, that no other path ends in; d1/x.gridvale and d2/x.gridvale
// rather than x.gridvale twice.
std::vector<QString> ComparisonColumnNames(const std::vector<QString>& paths);

// RFC 4180 with a point as decimal separator and keys for names, whatever
// the language shown: one row per input that differs, per norm and per
// figure; a value and its difference to the first design for each design
// after the first. A norm's row says pass or fail, as the sweep's norm
// columns do, and its bounds follow.
std::string ComparisonCsv(const std::vector<QString>& names, const Comparison& c);

}  // namespace screens
