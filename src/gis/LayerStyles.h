#pragma once

#include <optional>
#include <string>
#include <vector>

#include "site/Features.h"

class GDALDataset;

namespace gis {

// The QGIS style of a layer in the plan's colours, as QML.
std::string LayerStyleQml(const site::Layer& layer);

// A default style per drawn layer in the GeoPackage's layer_styles table,
// where QGIS looks for it; on failure the reason.
std::optional<std::string> WriteLayerStyles(GDALDataset& dataset, const std::vector<site::Layer>& layers);

}  // namespace gis
