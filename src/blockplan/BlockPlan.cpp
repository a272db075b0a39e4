#include "blockplan/BlockPlan.h"

#include "blockplan/Kerbs.h"
#include "blockplan/LotRows.h"
#include "blockplan/PlanFrame.h"

namespace blockplan {

namespace {

constexpr double kScaleFactor1000 = 861;
constexpr double kScaleFactor2500 = 2152.5;

}  // namespace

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
    model.scaleFactor = model.scaleFactor == kScaleFactor1000 ? kScaleFactor2500 : kScaleFactor1000;
}

const char* ScaleCaption(double scaleFactor) {
    return scaleFactor == kScaleFactor2500 ? "2500" : "1000";
}

}  // namespace blockplan
