#include <algorithm>
#include <cctype>

#include "gis/GisFile.h"

// Apart from the writer, so that telling a GIS name needs no GDAL.
namespace gis {

std::optional<GisFormat> GisFormatOfName(std::string_view path) {
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.ends_with(".gpkg")) return GisFormat::GeoPackage;
    if (lower.ends_with(".geojson")) return GisFormat::GeoJson;
    if (lower.ends_with(".fgb")) return GisFormat::FlatGeobuf;
    return std::nullopt;
}

}  // namespace gis
