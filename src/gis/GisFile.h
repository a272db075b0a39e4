#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "site/Features.h"
#include "site/Placement.h"
#include "status/Status.h"

namespace gis {

// GeoPackage keeps every layer apart in the design's system. GeoJSON (RFC
// 7946) and FlatGeobuf hold one collection: every feature with its layer's
// name in the field "layer"; GeoJSON in WGS 84 longitude and latitude.
// FlatGeobuf holds no feature without a geometry, so not the key figures.
enum class GisFormat { GeoPackage, GeoJson, FlatGeobuf };

// By the name's ending: .gpkg, .geojson, .fgb (any case); nothing otherwise.
std::optional<GisFormat> GisFormatOfName(std::string_view path);

// Writes the layers, placed, to path: to a temporary file beside it,
// renamed into place once complete, so a failure leaves any earlier file
// whole and nothing new behind; its message names the file and the reason.
// Without a placement the plan keeps its local metres at 0,0 and no system,
// which GeoJSON cannot hold: it is refused.
status::Status WriteGisFile(const std::string& path, const std::vector<site::Layer>& layers,
                            const std::optional<site::Placement>& placement, GisFormat format);

}  // namespace gis
