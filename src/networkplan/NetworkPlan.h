#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "networkplan/Bands.h"
#include "networks/NetworkModel.h"

namespace networkplan {

// Formats the scale bar's length in kilometres with the pattern "#####0.000"
// (three decimals, the locale's decimal separator, no group separator).
using ScaleTextFormatter = std::function<std::string(double)>;

// Half the side of the level-1 street patch, metres.
inline constexpr double kStreetPatchHalfSideM = 300;
// Radii of the red distance circles, metres, in drawing order.
inline constexpr double kDistanceCircleRadiiM[] = {300, 100, 1000, 3000, 10000, 30000, 100000, 300000};
inline constexpr canvas::Colour kDistanceCircleColour = canvas::RGB(255, 0, 0);

// Layers of the shapes that belong to no level; a level's bands and the
// street patch lie on the level's legend name.
inline constexpr const char* kScaleBarLayer = "scale bar";
inline constexpr const char* kScaleTextLayer = "scale text";
inline constexpr const char* kDistanceCircleLayer = "distance circles";

// Repaints the networks canvas from the model, which it only reads: clears
// it and, at the model's ScaledSizes and offsets, draws the ticked water levels 11-16 as band grids,
// the level-1 street patch, the ticked road levels 2-8 as band grids, the
// scale bar with its "... km" text and the eight distance circles. Levels are
// drawn in their LevelColour, so a marked level is black, each on a layer
// named by its LevelName. Levels 9, 10 and
// 17-30 are never drawn; a level whose scaled mesh is 0 or whose sizes or
// offsets are not finite is left out. An empty formatter falls back to a
// point as decimal separator.
void DrawNetworks(const networks::NetworkModel& model, canvas::Canvas& canvas,
                  const ScaleTextFormatter& formatScaleText);

// A run of a level's bands and their width in metres, as the model gives it.
struct LevelRun {
    BandRun run;
    double widthM = 0;
};

// The runs of bands DrawNetworks draws for level on this canvas, in drawing
// order: none for a level it leaves out. Level 1's streets that run east and
// west are the block's noordbreedte wide, the others its width.
std::vector<LevelRun> LevelBandRuns(const networks::NetworkModel& model, const canvas::Canvas& canvas, int level);

}  // namespace networkplan
