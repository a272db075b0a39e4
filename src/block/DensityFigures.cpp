#include "block/DensityFigures.h"

#include "block/Ratio.h"

namespace block {

DensityFigures DensityFiguresOf(const BlockModel& m) {
    // Row 2 is the ground floor of one lot, as row 11 is its floor space.
    double builtGround = 0;
    for (int side = kLeft; side <= kBelow; ++side)
        builtGround += m.grid(side, kGroundFloorSurface) * m.grid(side, kLots);
    const double surface = 10000 * m.totalSurface;  // hectares to m2

    DensityFigures d;
    d.gsi = Ratio(builtGround, surface);
    d.fsi = Ratio(m.totalFloorSpace, surface);
    d.osr = Ratio(1 - d.gsi, d.fsi);
    d.layers = Ratio(d.fsi, d.gsi);
    // The networks screen's measure: one street of VA and one of VB per mesh.
    d.networkDensity = Ratio((m.VA + m.VB) / 1000, m.VA * m.VB / 1000000);
    return d;
}

}  // namespace block
