#pragma once

#include "blockplan/PlanFrame.h"
#include "canvas/Canvas.h"

namespace blockplan {

// The rows of lots of the sides left, right, above and below, in that
// order: each with its green verge, its lots, its strip of houses, the
// lines between the lots and the roof hatch, followed by the houses of the
// neighbouring blocks that mirror or repeat it.
void DrawLotRows(const PlanFrame& frame, canvas::Canvas& canvas);

// The green strip in the left back path, 1.5 m behind the left row's lots;
// drawn only where the path is wider than 3 canvas millimetres.
void DrawBackPathStrip(const PlanFrame& frame, canvas::Canvas& canvas);

}  // namespace blockplan
