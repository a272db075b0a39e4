#pragma once

#include <array>

#include "block/BlockModel.h"

namespace block {

// The density figures planners compare blocks by (see docs/density.md).
// Each is NaN where its divisor is 0.
struct DensityFigures {
    double gsi = 0;             // built ground area over the block's surface
    double fsi = 0;             // floor space over the block's surface
    double osr = 0;             // unbuilt ground per m2 of floor space
    double layers = 0;          // FSI / GSI: the average number of storeys
    double networkDensity = 0;  // km of street per km2 for a grid of this mesh
};

// From the block's last recalculation; reads nothing but the model.
DensityFigures DensityFiguresOf(const BlockModel& model);

// The density figures shown beside the summary. FSI is a summary figure
// already, so it is not repeated here. A new figure is one more row: its
// label, --json value, sweep column, comparison row, norm and title-block
// line all follow from the table.
struct DensityFigure {
    const char* key;      // the label's name and the figure's name in JSON
    const char* caption;  // the label's caption
    const char* after;    // the unit, after the value
    // How dialogs and comparisons name it.
    const char* name;
    int decimals;
    // From the block and its density figures, which are computed once for
    // all rows.
    double (*of)(const BlockModel& model, const DensityFigures& density);
};

inline constexpr auto kDensityFigures = std::to_array<DensityFigure>({
    {"gsi", "GSI", "", "Ground space index (GSI)", 2, [](const BlockModel&, const DensityFigures& d) { return d.gsi; }},
    {"osr", "OSR", "", "Open space ratio (OSR)", 2, [](const BlockModel&, const DensityFigures& d) { return d.osr; }},
    {"layers", "L", "", "Average storeys (L)", 2, [](const BlockModel&, const DensityFigures& d) { return d.layers; }},
    {"networkDensity", "N", "km/km2", "Network density (N)", 2,
     [](const BlockModel&, const DensityFigures& d) { return d.networkDensity; }},
});

}  // namespace block
