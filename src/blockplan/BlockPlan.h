#pragma once

#include "block/BlockModel.h"
#include "canvas/Canvas.h"

namespace blockplan {

// Clears the canvas and draws the whole block plan from the model's current
// values at the model's scaleFactor: the mesh axes, reference circles,
// scale bars and chevron, the kerbs with their parking bays, the four rows
// of lots with the neighbouring houses, and the back-path strip. Reads the
// canvas's size afresh; changes nothing but the canvas. Whatever the values,
// it returns: loops record only what can fall near the canvas, and lot
// lines and roof hatching closer than the canvas's FinestDetail are drawn
// as the black area they cover.
void DrawBlockPlan(const block::BlockModel& model, canvas::Canvas& canvas);

// The click on `schaal`: 1 : 1000 becomes 1 : 2500 and any other factor
// becomes 1 : 1000. Recalculates and draws nothing; the caller
// redraws and shows ScaleCaption(model.scaleFactor).
void SwitchScale(block::BlockModel& model);

// The caption of `schaal` for a scale factor, as block::ShownScale says.
const char* ScaleCaption(double scaleFactor);

}  // namespace blockplan
