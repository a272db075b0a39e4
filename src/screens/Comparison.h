#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "screens/Design.h"
#include "screens/NumberText.h"
#include "status/Message.h"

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
        // As a planner reads it: counts whole, money in thousands.
        int decimals = 2;
        bool money = false;
        // Behind "More": the model's own values and the balance's breakdown.
        bool more = false;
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
    // Indices into figures in the order the windows and the readable table
    // show them: the report's figures in the report's order, the density
    // figures, the balance line's, then those behind "More". A value that
    // is a summary figure under another name (totalHouses is Won) is left
    // out, so no figure shows twice.
    std::vector<size_t> shown;
};

Comparison CompareDesigns(const std::vector<Design>& designs);

// Each design's column name: the shortest end of its path, in whole
// folders, that no other path ends in; d1/x.gridvale and d2/x.gridvale
// rather than x.gridvale twice.
// A value of a figure as the comparison shows it, and a difference with
// its sign ("+17", "-122.400"); "-" for no value.
QString ComparisonValue(const NumberText& numbers, const Comparison::Figure& figure, double value);
QString ComparisonDifference(const NumberText& numbers, const Comparison::Figure& figure, double difference);

// Whether a design meets its target, by a word and a mark as well as by
// colour: "✓ pass" or "✗ fail".
status::Message PassOrFail(bool holds);
// A target in words, its bounds in the numbers' locale (money in
// thousands): "target 0.5 to 1.5".
status::Message TargetWords(const block::Target& target, const NumberText& numbers, std::string_view key);

std::vector<QString> ComparisonColumnNames(const std::vector<QString>& paths);

// RFC 4180 with a point as decimal separator and keys for names, whatever
// the language shown: one row per input that differs, per norm and per
// figure; a value and its difference to the first design for each design
// after the first. A norm's row says pass or fail, as the sweep's norm
// columns do, and its bounds follow.
std::string ComparisonCsv(const std::vector<QString>& names, const Comparison& c);

}  // namespace screens
