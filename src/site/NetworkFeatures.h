#pragma once

#include <vector>

#include "canvas/Canvas.h"
#include "networks/NetworkModel.h"
#include "site/Features.h"

namespace site {

// One layer per level the networks drawing shows, named level_N, its bands
// as drawn turned into metres: the drawing's centre, where the block's
// mesh lies, becomes the reference point, and a drawing unit is
// ScaleDivisor metres. Fields: level, name, mesh_m (the vertical mesh, the
// spacing of the bands across it), spacing_m (the horizontal mesh) and
// width_m, the band's own width. Bands the drawing joined into the area
// they cover stay joined, each area with the width of its bands.
std::vector<Layer> NetworkLayers(const networks::NetworkModel& model, const canvas::Canvas& drawn);

}  // namespace site
