/*
 * Redraws the bands of the named levels and turns the filled rectangles that come out into polygon
 * features in metres. The caller's canvas gives the size, the finest detail and the input for
 * finding the runs; the drawing itself happens on a new canvas for each run. A level that yields
 * no usable rectangle gets no layer.
 */
#include "site/NetworkFeatures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "networkplan/NetworkPlan.h"

namespace site {

std::vector<Layer> NetworkLayers(const networks::NetworkModel& model, const canvas::Canvas& drawn) {
    const double cx = drawn.ScaleWidth() * 0.5;
    const double cy = drawn.ScaleHeight() * 0.5;
    const double metres = model.ScaleDivisor();
    std::vector<Layer> layers;
    for (int level = 1; level <= networks::kLevelCount; ++level) {
        const std::string& name = model.Levels().LevelName(level);
        // An unnamed level is skipped but its number is not reused: with level 2 unnamed, level_3
        // follows level_1.
        if (name.empty()) continue;
        Layer layer;
        layer.name = "level_" + std::to_string(level);
        layer.colour = model.Levels().LevelColour(level);
        layer.fields = {{"level", FieldType::Integer, "Level"},
                        {"name", FieldType::Text, "Level name"},
                        {"mesh_m", FieldType::Real, "Vertical mesh (m)"},
                        {"spacing_m", FieldType::Real, "Horizontal mesh (m)"},
                        {"width_m", FieldType::Real, "Band width (m)"}};
        // Each run drawn apart, so that every band carries its own width.
        for (const networkplan::LevelRun& run : networkplan::LevelBandRuns(model, drawn, level)) {
            canvas::Canvas bands(drawn.ScaleWidth(), drawn.ScaleHeight());
            bands.SetFinestDetail(drawn.FinestDetail());
            networkplan::DrawBandRun(bands, run.run);
            // These stand in the order of the layer's fields above; a change to one list needs the
            // same change in the other.
            const std::vector<Value> values = {static_cast<std::int64_t>(level), name,
                                               model.Grid().Value(networks::kVerticalMesh, level),
                                               model.Grid().Value(networks::kHorizontalMesh, level), run.widthM};
            for (const canvas::Shape& shape : bands.Shapes()) {
                if (shape.kind != canvas::Shape::Kind::Fill) continue;
                // With the centre at 50 and 2 metres a unit, edges at 60 and 55 become 10 and 20.
                const double x1 = (std::min(shape.x1, shape.x2) - cx) * metres;
                const double x2 = (std::max(shape.x1, shape.x2) - cx) * metres;
                // Up the drawing is north.
                const double y1 = (cy - std::max(shape.y1, shape.y2)) * metres;
                const double y2 = (cy - std::min(shape.y1, shape.y2)) * metres;
                // Written with ! so that a NaN corner fails too. What passes has x1 < x2 and y1 <
                // y2, which makes the ring below counter-clockwise.
                if (!(x1 < x2 && y1 < y2) || !std::isfinite(x1 + x2 + y1 + y2)) continue;
                Feature band;
                band.parts = {{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}};
                band.values = values;
                layer.features.push_back(std::move(band));
            }
        }
        if (!layer.features.empty()) layers.push_back(std::move(layer));
    }
    return layers;
}

}  // namespace site
