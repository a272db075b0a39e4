#pragma once

#include <array>
#include <string>

#include "canvas/Colour.h"

namespace networks {

// Network levels are numbered 1 to 30; index 0 exists and is never used.
inline constexpr int kLevelCount = 30;

// Tooltip of the row labels of levels that are not installed.
inline constexpr const char* kNotInstalledTooltip = "Niet geinstalleerd.";

// True for a level number 1 to 30.
bool IsLevel(int n);
// Levels whose row can be used: 1 to 8 (roads) and 11 to 16 (water). Their
// check box, shift buttons and value cells are shown and their row label
// is enabled; every other row keeps only its (disabled) label.
bool IsActiveLevel(int n);
// The rows whose controls are hidden: 9, 10 and 17 to 30.
bool IsRowHidden(int n);
// Active levels that carry the two "o" buttons: all but level 1.
bool HasSideButtons(int n);
// Whether the row label shows kNotInstalledTooltip: 9, 16 and 17 to 30
// (level 10 carries none; level 16 carries it although it is active).
bool HasNotInstalledTooltip(int n);
// The caption of Label1(n) from the creation of the screen until its first
// reset; empty for a number outside 1 to 30.
const std::string& InitialCaption(int n);

// Legend name and colour of every network level, shared by all routines of
// the networks screen. Empty (names "" and colours black) until the first
// fill.
class LevelTable {
public:
    // Rebuilds both fields of all 30 entries, always to the same values; this
    // also removes the black mark.
    void FillLevelTable();

    // Both return the entry 0 values ("" and black) for n outside 1 to 30.
    const std::string& LevelName(int n) const;
    canvas::Colour LevelColour(int n) const;

    // Marks level n as the one acted on last by colouring it black until the
    // next fill. A number outside 1 to 30 is ignored.
    void MarkBlack(int n);

private:
    std::array<std::string, kLevelCount + 1> names_{};
    std::array<canvas::Colour, kLevelCount + 1> colours_{};
};

}  // namespace networks
