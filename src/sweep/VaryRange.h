#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "status/Status.h"

namespace sweep {

// One value of a varied cell: the text typed into it, and what typing it
// gives, the number stored or the reason the cell refuses it.
struct VaryValue {
    std::string text;
    double value = 0;
    std::string refusal;  // empty when taken
};

// A cell varied over FROM, FROM + STEP, ... up to TO.
struct VaryRange {
    std::string cell;  // as the user names it, e.g. "W5"
    int side = 0;
    int row = 0;
    std::vector<VaryValue> values;
};

// Planners vary a cell over a few dozen values; more than this in one
// range is a typing slip, and would hold that many texts in memory.
inline constexpr std::uint64_t kMostValuesPerRange = 1000000;

// Whether a cell takes typing; the block screen has the rule.
using TakesTyping = bool (*)(int side, int row);

// Reads "CELL=FROM:TO:STEP" (a point as decimal separator). The cell must
// take typing; STEP must be a finite non-zero number leading from FROM
// towards TO. Values are FROM + i * STEP rounded to the decimals written in
// the range, so 0.1 steps give 0.3 and not 0.30000000000000004, and their
// text is the shortest that reads back as the same number. The values'
// value and refusal are left for the caller to fill in by reading the text
// as the cell would. A failure says what is wrong with the text.
status::Status ParseVaryRange(std::string_view text, VaryRange& range, TakesTyping takesTyping);
// Reads the "CELL=" part of such a text into range's cell, side and row,
// refusing as ParseVaryRange does.
status::Status ParseVaryCell(std::string_view text, VaryRange& range, TakesTyping takesTyping);

// A cell's side (1 to 4) by the letter of its column, W, O, N or Z, and row.
inline constexpr std::string_view kCellColumns = "WONZ";
// The side and row of a cell named as W5 or n12, or nothing; the row is
// not checked against the block's.
std::optional<std::pair<int, int>> ReadCellName(std::string_view text);
// The name ReadCellName reads: W5.
std::string CellName(int side, int row);

// The shortest text that reads back as the same double, with a point;
// empty for NaN.
std::string NumberText(double value);
// Appends NumberText(value) to out.
void AppendNumber(std::string& out, double value);
// Writes NumberText(value) at out, which has room for 24 characters (the
// longest), and returns the end of what it wrote.
char* AppendNumber(char* out, double value);

}  // namespace sweep
