#include "gis/GisFile.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <system_error>
#include <variant>

#include "gis/Crs.h"
#include "gis/LayerStyles.h"
#include "gis/OutputFiles.h"

namespace gis {

namespace {

using status::Code;
using status::Message;
using status::Status;

// GDAL's errors are gathered here, not printed: the message carries them.
class QuietErrors {
public:
    QuietErrors() {
        CPLPushErrorHandler(CPLQuietErrorHandler);
        CPLErrorReset();
    }
    ~QuietErrors() { CPLPopErrorHandler(); }
    std::string Last() const {
        const char* text = CPLGetLastErrorMsg();
        return text && *text ? text : "GDAL gave no reason";
    }
    bool Failed() const { return CPLGetLastErrorType() >= CE_Failure; }
};

const char* DriverName(GisFormat format) {
    switch (format) {
        case GisFormat::GeoPackage: return "GPKG";
        case GisFormat::GeoJson: return "GeoJSON";
        case GisFormat::FlatGeobuf: return "FlatGeobuf";
    }
    return "GPKG";
}

// A whole number an Integer64 field holds exactly, or no value.
bool IsWhole(const site::Value& value) {
    if (std::holds_alternative<std::int64_t>(value)) return true;
    const double* d = std::get_if<double>(&value);
    return d && (!std::isfinite(*d) || (*d == std::trunc(*d) && *d >= -0x1p63 && *d < 0x1p63));
}

// The type of a field in the file, whose values come from the fields of
// that name in sources. A count is an integer; one the design holds as a
// fraction (2.5 storeys typed) is Real in this file, so nothing is rounded.
OGRFieldType FieldTypeOf(const site::Field& field, std::span<const site::Layer> sources) {
    if (field.type == site::FieldType::Text) return OFTString;
    if (field.type == site::FieldType::Real) return OFTReal;
    for (const site::Layer& layer : sources) {
        for (size_t i = 0; i < layer.fields.size(); ++i) {
            if (layer.fields[i].name != field.name) continue;
            if (layer.fields[i].type != site::FieldType::Integer) return OFTReal;
            for (const site::Feature& feature : layer.features)
                if (!IsWhole(feature.values.at(i))) return OFTReal;
        }
    }
    return OFTInteger64;
}

struct Placer {
    std::optional<site::Placement> placement;
    double metresPerUnit = 1;
    site::Point operator()(site::Point p) const { return placement ? site::Place(*placement, p, metresPerUnit) : p; }
};

std::unique_ptr<OGRGeometry> GeometryOf(const site::Layer& layer, const site::Feature& feature, const Placer& place) {
    if (layer.geometry == site::GeometryType::LineString) {
        auto line = std::make_unique<OGRLineString>();
        for (const site::Point& p : feature.parts.at(0)) {
            const site::Point q = place(p);
            line->addPoint(q.x, q.y);
        }
        return line;
    }
    auto multi = std::make_unique<OGRMultiPolygon>();
    for (const auto& part : feature.parts) {
        OGRLinearRing ring;
        for (const site::Point& p : part) {
            const site::Point q = place(p);
            ring.addPoint(q.x, q.y);
        }
        ring.closeRings();
        OGRPolygon polygon;
        polygon.addRing(&ring);
        multi->addGeometry(&polygon);
    }
    return multi;
}

void SetValue(OGRFeature& feature, int index, const site::Value& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        feature.SetField(index, static_cast<GIntBig>(*i));
    } else if (const auto* d = std::get_if<double>(&value)) {
        if (!std::isfinite(*d)) {
            feature.SetFieldNull(index);
        } else if (feature.GetFieldDefnRef(index)->GetType() == OFTInteger64) {
            feature.SetField(index, static_cast<GIntBig>(*d));
        } else {
            feature.SetField(index, *d);
        }
    } else {
        feature.SetField(index, std::get<std::string>(value).c_str());
    }
}

// Every layer in one: the GeoJSON and FlatGeobuf collection.
site::Layer Collection(const std::vector<site::Layer>& layers) {
    site::Layer all;
    all.name = "gridvale";
    all.fields.push_back({"layer", site::FieldType::Text, "Layer"});
    for (const site::Layer& layer : layers)
        for (const site::Field& field : layer.fields)
            if (std::none_of(all.fields.begin(), all.fields.end(),
                             [&field](const site::Field& f) { return f.name == field.name; }))
                all.fields.push_back(field);
    return all;
}

Status Fail(const std::string& path, const std::string& reason) {
    return Status::Error(Code::kNotWritten, {Message::Verbatim(path), Message::Verbatim(reason)});
}

// A reason of the program's own, which the windows translate.
Status FailWith(const std::string& path, const char* reason) {
    return Status::Error(Code::kNotWritten, {Message::Verbatim(path), Message::Text(reason)});
}

// A name beside path that nothing holds yet, with path's own ending, so
// the driver writes what it would at path.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (;;) {
        const std::string tag = std::to_string(random() % 1000000000);
        std::filesystem::path candidate = path;
        candidate.replace_filename("." + path.stem().string() + ".tmp" + tag + path.extension().string());
        std::error_code error;
        if (!std::filesystem::exists(candidate, error) && !error) return candidate;
    }
}

// GDAL's words with the names it was given put back as the user gave them.
std::string InUsersNames(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// SQL's spelling of text.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// The GeoPackage's schema tables, where a field's caption is its alias
// (gpkg_data_columns.name; QGIS shows it). Made before GDAL would make
// them: GDAL before 3.7 writes no alias and makes gpkg_data_columns.name
// unique across all tables, as GeoPackage 1.0 did, which one caption on
// every layer ("Design") cannot meet; these are the tables of GeoPackage
// 1.2.1 and later.
std::optional<std::string> CreateSchemaTables(GDALDataset& dataset, const QuietErrors& errors) {
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS gpkg_extensions (table_name TEXT, column_name TEXT, "
        "extension_name TEXT NOT NULL, definition TEXT NOT NULL, scope TEXT NOT NULL, "
        "CONSTRAINT ge_tce UNIQUE (table_name, column_name, extension_name))",
        "CREATE TABLE gpkg_data_columns (table_name TEXT NOT NULL, column_name TEXT NOT NULL, name TEXT, "
        "title TEXT, description TEXT, mime_type TEXT, constraint_name TEXT, "
        "CONSTRAINT pk_gdc PRIMARY KEY (table_name, column_name), CONSTRAINT gdc_tn UNIQUE (table_name, name))",
        "CREATE TABLE gpkg_data_column_constraints (constraint_name TEXT NOT NULL, constraint_type TEXT NOT NULL, "
        "value TEXT, min NUMERIC, min_is_inclusive BOOLEAN, max NUMERIC, max_is_inclusive BOOLEAN, "
        "description TEXT, CONSTRAINT gdcc_ntv UNIQUE (constraint_name, constraint_type, value))",
        "INSERT INTO gpkg_extensions (table_name, column_name, extension_name, definition, scope) VALUES "
        "('gpkg_data_columns', NULL, 'gpkg_schema', 'http://www.geopackage.org/spec121/#extension_schema', "
        "'read-write')",
        "INSERT INTO gpkg_extensions (table_name, column_name, extension_name, definition, scope) VALUES "
        "('gpkg_data_column_constraints', NULL, 'gpkg_schema', "
        "'http://www.geopackage.org/spec121/#extension_schema', 'read-write')",
    };
    for (const char* statement : statements) {
        CPLErrorReset();
        dataset.ExecuteSQL(statement, nullptr, nullptr);
        if (errors.Failed()) return errors.Last();
    }
    return std::nullopt;
}

// Each field's caption as its alias. GDAL from 3.7 on writes the alias
// itself, which is then kept.
std::optional<std::string> WriteAliases(GDALDataset& dataset, const std::vector<site::Layer>& layers,
                                        const QuietErrors& errors) {
    for (const site::Layer& layer : layers) {
        for (const site::Field& field : layer.fields) {
            if (field.caption.empty()) continue;
            const std::string statement =
                "INSERT OR IGNORE INTO gpkg_data_columns (table_name, column_name, name) VALUES (" +
                Quoted(layer.name) + ", " + Quoted(field.name) + ", " + Quoted(field.caption) + ")";
            CPLErrorReset();
            dataset.ExecuteSQL(statement.c_str(), nullptr, nullptr);
            if (errors.Failed()) return errors.Last();
        }
    }
    return std::nullopt;
}

// Writes into the dataset, a driver's scratch files into the folder scratch
// (as GDAL names it); on failure the reason.
std::optional<std::string> Fill(GDALDataset& dataset, const std::vector<site::Layer>& layers, const Placer& place,
                                GisFormat format, const std::string& scratch, const QuietErrors& errors) {
    OGRSpatialReference srs;
    const bool placed = place.placement.has_value();
    if (placed) {
        if (srs.importFromEPSG(place.placement->epsg) != OGRERR_NONE) return errors.Last();
        srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    }
    const bool single = format != GisFormat::GeoPackage;
    if (!single)
        if (std::optional<std::string> failed = CreateSchemaTables(dataset, errors)) return failed;
    std::vector<site::Layer> targets = single ? std::vector<site::Layer>{Collection(layers)} : layers;
    std::vector<OGRLayer*> created;
    for (const site::Layer& target : targets) {
        char** options = nullptr;
        if (format == GisFormat::GeoJson) options = CSLSetNameValue(options, "RFC7946", "YES");
        // Its spatial index is built from a file of its own, by default in
        // the working folder and past the file system that sees failures.
        if (format == GisFormat::FlatGeobuf) options = CSLSetNameValue(options, "TEMPORARY_DIR", scratch.c_str());
        if (format == GisFormat::GeoPackage && target.geometry == site::GeometryType::None)
            options = CSLSetNameValue(options, "ASPATIAL_VARIANT", "GPKG_ATTRIBUTES");
        OGRwkbGeometryType type = wkbUnknown;
        if (!single) {
            type = target.geometry == site::GeometryType::None         ? wkbNone
                   : target.geometry == site::GeometryType::LineString ? wkbLineString
                                                                       : wkbMultiPolygon;
        }
        OGRLayer* layer =
            dataset.CreateLayer(target.name.c_str(), placed && type != wkbNone ? &srs : nullptr, type, options);
        CSLDestroy(options);
        if (!layer) return errors.Last();
        for (const site::Field& field : target.fields) {
            OGRFieldDefn definition(field.name.c_str(),
                                    FieldTypeOf(field, single ? std::span(layers) : std::span(&target, 1)));
            definition.SetAlternativeName(field.caption.c_str());
            if (layer->CreateField(&definition) != OGRERR_NONE) return errors.Last();
        }
        created.push_back(layer);
    }
    if (dataset.StartTransaction() != OGRERR_NONE && format == GisFormat::GeoPackage) return errors.Last();
    if (!single)
        if (std::optional<std::string> failed = WriteAliases(dataset, layers, errors)) return failed;
    for (const site::Layer& layer : layers) {
        // FlatGeobuf keeps no feature without a geometry: the key figures
        // would be dropped one by one, so they are left out whole.
        if (format == GisFormat::FlatGeobuf && layer.geometry == site::GeometryType::None) continue;
        OGRLayer* target = single ? created[0] : created[&layer - layers.data()];
        const OGRFeatureDefn* definition = target->GetLayerDefn();
        for (const site::Feature& feature : layer.features) {
            OGRFeature out(const_cast<OGRFeatureDefn*>(definition));
            if (single) out.SetField(0, layer.name.c_str());
            for (size_t i = 0; i < layer.fields.size(); ++i)
                SetValue(out, definition->GetFieldIndex(layer.fields[i].name.c_str()), feature.values.at(i));
            if (layer.geometry != site::GeometryType::None && !feature.parts.empty()) {
                std::unique_ptr<OGRGeometry> geometry = GeometryOf(layer, feature, place);
                if (single && placed) geometry->assignSpatialReference(&srs);
                out.SetGeometryDirectly(geometry.release());
            }
            if (target->CreateFeature(&out) != OGRERR_NONE) return errors.Last();
        }
    }
    if (format == GisFormat::GeoPackage) {
        if (dataset.CommitTransaction() != OGRERR_NONE) return errors.Last();
        if (std::optional<std::string> failed = WriteLayerStyles(dataset, layers)) return failed;
    }
    return std::nullopt;
}

}  // namespace

Status WriteGisFile(const std::string& path, const std::vector<site::Layer>& layers,
                    const std::optional<site::Placement>& placement, GisFormat format) {
    if (format == GisFormat::GeoJson && !placement)
        return FailWith(path, "GeoJSON holds longitudes and latitudes, so the design needs a placement on its site");
    // A placement far from where its system holds would give coordinates
    // that mean nothing; a design file may hold one from before this check.
    if (placement)
        if (std::optional<Message> problem = AreaOfUseProblem(*placement))
            return Status::Error(Code::kNotWritten, {Message::Verbatim(path), *problem});
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return FailWith(path, "it is a folder");
    GDALAllRegister();
    const QuietErrors errors;
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(DriverName(format));
    if (!driver) return Fail(path, std::string("this GDAL has no ") + DriverName(format) + " driver");
    Placer place{placement, placement ? MetresPerUnit(placement->epsg) : 1};

    OutputFiles files;
    const std::filesystem::path temporary = TemporaryBeside(path);
    const std::string name = files.GdalName(temporary.string());
    std::optional<std::string> failed;
    if (GDALDataset* dataset = driver->Create(name.c_str(), 0, 0, 0, GDT_Unknown, nullptr)) {
        failed = Fill(*dataset, layers, place, format, std::filesystem::path(name).parent_path().string(), errors);
        // Closing writes what is buffered; its failure counts as much.
        CPLErrorReset();
        GDALClose(dataset);
        if (!failed && errors.Failed()) failed = errors.Last();
    } else {
        failed = errors.Last();
    }
    // A failure on the way to the disk is said by its errno: GDAL's own
    // words for it name the temporary file, a table or a seek.
    if (!failed && files.FirstError() == 0) files.Rename(temporary.string(), path);
    if (const int error = files.FirstError())
        return Status::Error(Code::kNotWritten, {Message::Verbatim(path), ReasonOfError(error)});
    if (failed) return Fail(path, InUsersNames(InUsersNames(*failed, name, path), temporary.string(), path));
    return Status::Ok();
}

}  // namespace gis
