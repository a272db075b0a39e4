#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "block/BlockModel.h"

namespace block {

// The block's named values as the command line writes them: the model's
// variables, the summary figures and the density figures. The JSON
// "values" object and the sweep's CSV columns both read this list, so they
// name and compute every value alike.
const std::vector<std::string>& BlockValueKeys();

// One value per key, in BlockValueKeys() order. NaN stands for "no value":
// a division without a divisor, or a per-house figure of a block without
// houses.
void BlockValuesOf(const BlockModel& model, std::vector<double>& values);

// The value of one key, or nothing for an unknown key.
std::optional<double> BlockValueOf(const BlockModel& model, std::string_view key);

}  // namespace block
