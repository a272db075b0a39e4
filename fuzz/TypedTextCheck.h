#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the fuzzer checks of a text the user types. An input is
//   byte 0: the locale (one of kLocaleNames, modulo their count);
//   byte 1: bit 0 the screen (0 block, 1 networks), bit 1 how the cell is
//           left (0 focus loss, 1 double-click), bits 2-7 the input cell
//           (modulo the screen's count of input cells);
//   the rest: the text, as UTF-8.
// The text is read on its own and then typed into the cell and the cell
// left, on a screen as at start-up. Returns what went wrong, or nothing:
// - an accepted text is a finite number within the accepted sizes, and
//   reads back from its own two-decimal text;
// - a refused text changes nothing the screen shows or keeps;
// - the screen's properties of checks::BlockScreenFault and
//   checks::NetworksScreenFault hold.
namespace checks {

inline constexpr const char* kLocaleNames[] = {"C", "nl_NL", "de_CH", "fr_FR", "he_IL", "ar_EG", "fa_IR", "ps_AF"};

std::optional<std::string> CheckTypedText(const std::uint8_t* data, std::size_t size);

}  // namespace checks
