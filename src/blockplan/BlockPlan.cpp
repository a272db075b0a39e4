/*
 * Draws the plan step by step from one PlanFrame, so that all steps share the same geometry, and
 * switches and captions the scale.
 */
#include "blockplan/BlockPlan.h"

#include "blockplan/Kerbs.h"
#include "blockplan/LotRows.h"
#include "blockplan/PlanFrame.h"

namespace blockplan {

void DrawBlockPlan(const block::BlockModel& model, canvas::Canvas& canvas) {
    const PlanFrame frame = MakePlanFrame(model, canvas);
    canvas.Cls();
    canvas.SetDrawWidth(1);
    DrawReferenceMarks(frame, canvas);
    DrawKerbs(frame, canvas);
    DrawLotRows(frame, canvas);
    DrawBackPathStrip(frame, canvas);
}

void SwitchScale(block::BlockModel& model) {
    // The comparison is exact: a factor even slightly off kScaleFactor1000 becomes
    // kScaleFactor1000, not kScaleFactor2500.
    model.scaleFactor =
        model.scaleFactor == block::kScaleFactor1000 ? block::kScaleFactor2500 : block::kScaleFactor1000;
}

const char* ScaleCaption(double scaleFactor) {
    return block::ShownScale(scaleFactor) == 2500 ? "2500" : "1000";
}

}  // namespace blockplan
