#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "balance/Prices.h"
#include "block/BlockModel.h"
#include "canvas/Colour.h"

namespace site {

// Metres east and north of the plan's reference point, the crossing of the
// left and bottom streets' centre lines (see docs/site.md).
struct Point {
    double x = 0;
    double y = 0;
};

// A field's value; a double that is not finite stands for no value.
using Value = std::variant<std::int64_t, double, std::string>;

// An Integer field counts something. Its value may be a double all the
// same: a count the design holds as a fraction (2.5 storeys typed), which a
// writer keeps as it is.
enum class FieldType { Integer, Real, Text };
// name is the key scripts read; caption is how a reader names it, in
// English as every data file (a figure's caption in its table), which GIS
// files keep as the field's alias.
struct Field {
    std::string name;
    FieldType type = FieldType::Real;
    std::string caption;
};

enum class GeometryType { None, MultiPolygon, LineString };

// Polygons: each part one closed ring, counter-clockwise, its first point
// not repeated. Lines: one part, the points in drawing order.
struct Feature {
    std::vector<std::vector<Point>> parts;
    std::vector<Value> values;  // one per field of its layer
};

struct Layer {
    std::string name;
    GeometryType geometry = GeometryType::MultiPolygon;
    std::vector<Field> fields;
    std::vector<Feature> features;
    // The colour it is drawn in, for a layer the styles do not name.
    std::optional<canvas::Colour> colour;
};

// The layer names, so writers, styles and tests name them alike.
namespace layers {
inline constexpr const char* kBlock = "block";
inline constexpr const char* kLots = "lots";
inline constexpr const char* kHouses = "houses";
inline constexpr const char* kGardens = "gardens";
inline constexpr const char* kPaved = "paved";
inline constexpr const char* kGreen = "green";
inline constexpr const char* kParking = "parking";
inline constexpr const char* kKerbs = "kerbs";
inline constexpr const char* kKeyFigures = "key_figures";
}  // namespace layers

// The block's layers in metres from the geometry that draws its plan, and
// the table of its key figures, in the order block, lots, houses, gardens,
// paved, green, parking, kerbs, key_figures. Reads the model's last
// recalculation, its balance at prices; repeated items are bounded as the
// plan bounds them.
std::vector<Layer> BlockLayers(const block::BlockModel& model, const balance::Prices& prices);

// Adds the field "design", the design's name, to every layer and feature:
// the layers of several designs can then lie in one map and be told apart.
void AddDesignName(std::vector<Layer>& layers, const std::string& name);

// The area a polygon feature covers, its parts added up.
double Area(const Feature& feature);

}  // namespace site
