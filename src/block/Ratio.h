#pragma once

#include <limits>

namespace block {

// A figure divided by another; NaN, shown as "-", where the divisor is 0.
inline double Ratio(double numerator, double denominator) {
    return denominator != 0 ? numerator / denominator : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace block
