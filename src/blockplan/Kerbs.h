#pragma once

#include "blockplan/PlanFrame.h"
#include "canvas/Canvas.h"

namespace blockplan {

// The eight kerb lines of the four streets, each one connected chain of
// black lines with cut corners and the side's parking bays notched in: the
// left street's block and far kerbs, the right street's, then the top and
// bottom streets'. Every chain ends at its fixed end point, however long
// its bays ran.
void DrawKerbs(const PlanFrame& frame, canvas::Canvas& canvas);

}  // namespace blockplan
