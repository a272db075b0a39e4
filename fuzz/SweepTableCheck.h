#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the fuzzer checks of a sweep table's bytes, read as the chart's
// cloud (`--cloud`, Variants...) onto a chart that already shows a design
// and a cloud:
// - a refused table leaves the chart's data as it was;
// - an accepted one only adds points, and the chart drawn from it has no
//   shape that is not a number, at most 20 FSI ticks, and no more shapes
//   than the chart without a cloud plus two a tick more and one a point;
// - reading the same table again adds the same points.
// Returns what went wrong, or nothing.
namespace checks {

std::optional<std::string> CheckSweepTable(const std::uint8_t* data, std::size_t size);

}  // namespace checks
