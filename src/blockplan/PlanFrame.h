#pragma once

#include <utility>

#include "block/BlockModel.h"
#include "blockplan/VisibleRange.h"
#include "canvas/Canvas.h"

namespace blockplan {

// What one drawing pass works out before it draws. Lengths are canvas
// millimetres unless a name says metres.
struct PlanFrame {
    const block::BlockModel* model = nullptr;

    // The grid rows the plan reads, converted: rows 5, 7, 8, 9, 12 and 15 to
    // 20 in canvas millimetres, row 6 (number of lots) copied as it is.
    block::AllotmentGrid ScaledGrid;

    double scaleWidth = 0;
    double scaleHeight = 0;

    // The mesh rectangle between the streets' centre lines, centred on the canvas.
    double planWidth = 0;
    double planHeight = 0;
    double planLeft = 0;
    double planTop = 0;

    AxisWindow xWindow;
    AxisWindow yWindow;

    // A frame in metres draws the plan at full size for the site's features.
    bool inMetres = false;

    // Metres to canvas millimetres at the model's scale.
    double c(double metres) const { return inMetres ? metres : metres * 1000.0 / model->scaleFactor; }
    // A side's grid value in metres (or its count).
    double Grid(int side, int row) const { return model->grid(side, row); }
    // A side's ScaledGrid value.
    double Scaled(int side, int row) const { return ScaledGrid(side, row); }
};

// Refills the ScaledGrid and the plan quantities from the model and the
// canvas's current size.
PlanFrame MakePlanFrame(const block::BlockModel& model, const canvas::Canvas& canvas);

// The plan at full size: lengths in metres, the mesh's top-left corner (the
// crossing of the left and top streets' centre lines) at 0,0, y pointing
// down as on the canvas, and loops recording what lies within the mesh's
// own extent of it.
PlanFrame MakeMetreFrame(const block::BlockModel& model);

// The canvas, in canvas millimetres, on which the whole plan shows at the
// model's scale: the one given, widened (or lengthened) where the mesh does
// not fit across (or down) it, to the mesh with room on either side for
// the kerbs beyond it, the scale bars and their labels. Never more than
// kMostWholePlanMm a side; a length that is not a number grows nothing.
inline constexpr double kMostWholePlanMm = 100000;
std::pair<double, double> WholePlanCanvas(const block::BlockModel& model, double widthMm, double heightMm);

// The mesh axes, the reference circles, both scale bars with their labels
// and the corner chevron; leaves the line style solid.
void DrawReferenceMarks(const PlanFrame& frame, canvas::Canvas& canvas);

}  // namespace blockplan
