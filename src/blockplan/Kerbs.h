#pragma once

#include "blockplan/PlanFrame.h"
#include "canvas/Canvas.h"

namespace blockplan {

// How a side's parking spaces are grouped into the bays the kerbs notch.
struct SideParking {
    double spacesPerBay = 2;  // 4 where the spaces lie crosswise
    double bays = 0;          // whole bays; negative or not a number: none
    double middle = 0;        // the bay that also takes the spaces left over
    double parking = 0;       // the side's spaces

    // The spaces bay i (from 1) holds.
    double SpacesIn(double i) const { return i == middle ? parking - (bays - 1) * spacesPerBay : spacesPerBay; }
};
SideParking SideParkingOf(const block::BlockModel& model, int side);

// The eight kerb lines of the four streets, each one connected chain of
// black lines with cut corners and the side's parking bays notched in: the
// left street's block and far kerbs, the right street's, then the top and
// bottom streets'. Every chain ends at its fixed end point, however long
// its bays ran.
void DrawKerbs(const PlanFrame& frame, canvas::Canvas& canvas);

// The chains in DrawKerbs's order, the block's own kerb of each street
// before its far kerb.
inline constexpr int kKerbChains = 8;
constexpr int KerbChainSide(int chain) {
    return block::kLeft + chain / 2;
}
constexpr bool IsBlockKerb(int chain) {
    return chain % 2 == 0;
}
// One chain of DrawKerbs, on the kerbs layer with its bays.
void DrawKerbChain(const PlanFrame& frame, int chain, canvas::Canvas& canvas);

}  // namespace blockplan
