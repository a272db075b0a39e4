#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace block {

// A whole text as a finite number with a point as decimal separator, as
// command lines and CSV write it whatever the locale, or nothing.
inline std::optional<double> ReadPointNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace block
