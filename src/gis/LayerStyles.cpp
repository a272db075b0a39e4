/*
 * Builds QGIS styles for plan layers and stores them in a GeoPackage. A layer's look comes from a
 * fixed table by its name, or failing that from the layer's own colour; a layer with neither has
 * no style. The look becomes a line or fill symbol in QML, together with the captions of the
 * layer's fields. The writer creates the style table first, then adds a row for each layer whose
 * QML is not empty.
 */
#include "gis/LayerStyles.h"

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <string_view>

#include "blockplan/Layers.h"

namespace gis {

namespace {

// Widths are in millimetres, as the symbols declare with the unit MM. For a line layer only the
// outline colour and width count; fill and alpha are ignored.
struct Look {
    const char* layer;
    canvas::Colour fill;
    double alpha;  // 0 for no fill
    canvas::Colour outline;
    double outlineMm;
};

constexpr canvas::Colour kPavedGrey = canvas::RGB(200, 200, 200);
constexpr canvas::Colour kMeshRed = canvas::RGB(255, 0, 0);

// In drawing order: what lies under first.
constexpr Look kLooks[] = {
    {site::layers::kBlock, canvas::kWhite, 0, kMeshRed, 0.5},
    {site::layers::kPaved, kPavedGrey, 1, kPavedGrey, 0.1},
    {site::layers::kGreen, blockplan::colours::kVergeGreen, 1, blockplan::colours::kVergeGreen, 0.1},
    {site::layers::kLots, blockplan::colours::kLotGreen, 1, canvas::kBlack, 0.2},
    {site::layers::kGardens, blockplan::colours::kLotGreen, 1, blockplan::colours::kLotGreen, 0.1},
    {site::layers::kHouses, blockplan::colours::kHouseRed, 1, canvas::kBlack, 0.2},
    {site::layers::kParking, canvas::kWhite, 1, canvas::kBlack, 0.2},
    {site::layers::kKerbs, canvas::kBlack, 1, canvas::kBlack, 0.3},
};

// The result points into the constant table, so it stays valid for the program's life; null means
// that the name has no fixed look.
const Look* LookOf(std::string_view layer) {
    for (const Look& look : kLooks)
        if (layer == look.layer) return &look;
    return nullptr;
}

// Alpha runs from 0 to 1 and is scaled to 0 to 255, with any fraction cut off: the paved grey at
// alpha 1 gives "200,200,200,255".
std::string Rgba(canvas::Colour c, double alpha) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(static_cast<int>(alpha * 255));
}

// The value goes in unescaped, so it must hold no XML special characters; the callers here pass
// only numbers, colour lists and fixed words.
std::string Option(const char* name, const std::string& value) {
    return "<Option type=\"QString\" name=\"" + std::string(name) + "\" value=\"" + value + "\"/>";
}

// %g drops trailing zeros: 0.5 stays "0.5", where std::to_string would give "0.500000".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Works character by character into a new string, so the ampersand of an inserted entity is not
// escaped again: a<b becomes a&lt;b. The double quote is covered because the results stand inside
// double-quoted attributes.
std::string XmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// The fields' captions, which QGIS shows in place of their names.
std::string Aliases(const site::Layer& layer) {
    std::string aliases = "<aliases>";
    // The index is the field's place among all fields, counting those without a caption: if only
    // the second field has one, its alias carries index 1.
    for (size_t i = 0; i < layer.fields.size(); ++i) {
        const site::Field& field = layer.fields[i];
        if (field.caption.empty()) continue;
        aliases += "<alias field=\"" + XmlText(field.name) + "\" index=\"" + std::to_string(i) + "\" name=\"" +
                   XmlText(field.caption) + "\"/>";
    }
    return aliases + "</aliases>";
}

}  // namespace

std::string LayerStyleQml(const site::Layer& layer) {
    const Look* named = LookOf(layer.name);
    // A networks level in the colour the drawing gives it.
    const Look drawn{"", layer.colour.value_or(canvas::kBlack), 1, layer.colour.value_or(canvas::kBlack), 0.1};
    // The fixed look wins over the layer's own colour. The black fallback above is never used for
    // output, since without a name match and a colour the function ends here with an empty string,
    // which the table writer takes as no style.
    if (!named && !layer.colour) return {};
    const Look* look = named ? named : &drawn;
    const bool line = layer.geometry == site::GeometryType::LineString;
    std::string symbol;
    if (line) {
        symbol =
            "<symbol type=\"line\" name=\"0\" alpha=\"1\" clip_to_extent=\"1\" force_rhr=\"0\">"
            "<layer class=\"SimpleLine\" pass=\"0\" locked=\"0\" enabled=\"1\"><Option type=\"Map\">" +
            Option("line_color", Rgba(look->outline, 1)) + Option("line_width", Number(look->outlineMm)) +
            Option("line_width_unit", "MM") + Option("line_style", "solid") + "</Option></layer></symbol>";
    } else {
        // Every geometry other than LineString gets a fill symbol. Alpha 0 also sets the style to
        // "no": the block layer is drawn as a red outline of 0.5 mm with nothing inside.
        symbol =
            "<symbol type=\"fill\" name=\"0\" alpha=\"1\" clip_to_extent=\"1\" force_rhr=\"0\">"
            "<layer class=\"SimpleFill\" pass=\"0\" locked=\"0\" enabled=\"1\"><Option type=\"Map\">" +
            Option("color", Rgba(look->fill, look->alpha)) + Option("style", look->alpha > 0 ? "solid" : "no") +
            Option("outline_color", Rgba(look->outline, 1)) + Option("outline_width", Number(look->outlineMm)) +
            Option("outline_width_unit", "MM") + Option("outline_style", "solid") + "</Option></layer></symbol>";
    }
    return "<!DOCTYPE qgis PUBLIC 'http://mrcc.com/qgis.dtd' 'SYSTEM'>\n"
           "<qgis version=\"3.22.0\" styleCategories=\"Symbology|Fields\">"
           "<renderer-v2 type=\"singleSymbol\" symbollevels=\"0\" enableorderby=\"0\" forceraster=\"0\">"
           "<symbols>" +
           symbol + "</symbols></renderer-v2>" + Aliases(layer) + "</qgis>\n";
}

// Stops at the first failure and returns its reason, without removing the table or the rows
// already added; the caller has to discard the file. An empty optional means success.
std::optional<std::string> WriteLayerStyles(GDALDataset& dataset, const std::vector<site::Layer>& layers) {
    // Copies GDAL's last error text at the moment of the call, before a later GDAL call can
    // replace it.
    const auto reason = [] {
        const char* text = CPLGetLastErrorMsg();
        return std::string(text && *text ? text : "GDAL gave no reason");
    };
    // The table has no geometry, so it is registered as a GeoPackage attributes table. The option
    // list belongs to this function and is freed before the result is checked, so the early return
    // leaks nothing.
    char** options = CSLSetNameValue(nullptr, "ASPATIAL_VARIANT", "GPKG_ATTRIBUTES");
    OGRLayer* table = dataset.CreateLayer("layer_styles", nullptr, wkbNone, options);
    CSLDestroy(options);
    if (!table) return reason();
    // The columns QGIS reads and writes.
    const std::pair<const char*, OGRFieldType> columns[] = {
        {"f_table_catalog", OFTString},
        {"f_table_schema", OFTString},
        {"f_table_name", OFTString},
        {"f_geometry_column", OFTString},
        {"styleName", OFTString},
        {"styleQML", OFTString},
        {"styleSLD", OFTString},
        {"useAsDefault", OFTInteger},
        {"description", OFTString},
        {"owner", OFTString},
        {"ui", OFTString},
        {"update_time", OFTDateTime},
    };
    for (const auto& [name, type] : columns) {
        OGRFieldDefn field(name, type);
        // SQLite has no boolean type of its own; the subtype makes GDAL declare the column as a
        // boolean while the value is still set as 0 or 1.
        if (type == OFTInteger) field.SetSubType(OFSTBoolean);
        if (table->CreateField(&field) != OGRERR_NONE) return reason();
    }
    for (const site::Layer& layer : layers) {
        const std::string qml = LayerStyleQml(layer);
        if (qml.empty()) continue;
        OGRFeature style(table->GetLayerDefn());
        style.SetField("f_table_catalog", "");
        style.SetField("f_table_schema", "");
        style.SetField("f_table_name", layer.name.c_str());
        // QGIS finds a style by table and geometry column together, so this must be the name of
        // the geometry column in the layer's table, and the layer's name must be the table's name.
        style.SetField("f_geometry_column", "geom");
        style.SetField("styleName", layer.name.c_str());
        style.SetField("styleQML", qml.c_str());
        style.SetField("styleSLD", "");
        style.SetField("useAsDefault", 1);
        style.SetField("description", "Gridvale's colours");
        style.SetField("owner", "");
        style.SetField("ui", "");
        // CreateFeature does not take over the feature, which therefore can live on the stack and
        // is built afresh for each layer.
        if (table->CreateFeature(&style) != OGRERR_NONE) return reason();
    }
    return std::nullopt;
}

}  // namespace gis
