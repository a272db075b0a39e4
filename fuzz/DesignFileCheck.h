#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the fuzzer checks of a design file's bytes, read as a design:
// - a refused file leaves the design it was read into as it was;
// - an accepted one writes back to bytes that read again to the same
//   design and write to the same bytes;
// - an accepted one whose digest is not that of what it holds opens to
//   figures that follow from its cells;
// - an accepted one shown on a block screen holds the screen's properties
//   of checks::BlockScreenFault, and keeps them after one more edit.
// Returns what went wrong, or nothing.
namespace checks {

std::optional<std::string> CheckDesignFile(const std::uint8_t* data, std::size_t size);

}  // namespace checks
