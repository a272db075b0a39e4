// GIS files read back by GDAL itself, checked by GDAL's GeoPackage
// validator and, for GeoJSON, against RFC 7946.

#include "gis/GisFile.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "block/BlockModel.h"
#include "block/BlockValues.h"
#include "gis/Crs.h"
#include "screens/BlockScreen.h"
#include "screens/MessageSink.h"
#include "screens/NetworksScreen.h"
#include "screens/NumberText.h"
#include "site/Features.h"
#include "site/SiteChecks.h"

namespace {

// A Dataset owns its GDAL handle and hands it to GDALClose when it leaves scope. For a file opened
// for update, that close also writes pending changes to disk, so where a handle's scope ends
// matters to whatever reads the file next.
struct Closer {
    void operator()(GDALDataset* d) const { GDALClose(d); }
};
using Dataset = std::unique_ptr<GDALDataset, Closer>;

// Registers the drivers first, because GDAL finds no format to open a file with until they are
// registered; repeating the call does no harm. A file GDAL cannot open gives a null Dataset, so
// callers assert on the result before they use it.
Dataset Open(const std::string& path) {
    GDALAllRegister();
    return Dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
}

// Any placement its system holds.
const site::Placement kPlaced{28992, 155000, 463000, 0};

// Tests take their expected values from this model where they can. The literal ones, such as
// heights or the eight kerbs, hold for these defaults only and change with them.
block::BlockModel DefaultBlock() {
    block::BlockModel m;
    m.LoadBlockDefaults();
    return m;
}

// Writes the design's layers, with default prices, into the temporary directory and returns the
// path. A failed write is reported with EXPECT, because gtest's ASSERT macros only work in
// functions that return nothing; the caller then goes on with the path and stops when it opens the
// file. Writing to the same name again replaces the earlier file.
std::string Write(const QTemporaryDir& dir, const char* name, const block::BlockModel& m,
                  const std::optional<site::Placement>& placement, gis::GisFormat format) {
    const std::string path = QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
    const status::Status written = gis::WriteGisFile(path, site::BlockLayers(m, balance::Prices{}), placement, format);
    EXPECT_TRUE(written.ok()) << written.message();
    return path;
}

// Adds up the areas in the layer's own units, square metres for a file in RD or local metres. An
// attribute filter set on the layer still applies, which is how the garden of a single lot is
// measured.
double AreaOfLayer(OGRLayer* layer) {
    double sum = 0;
    // An earlier pass leaves the layer's read position at its end; without the reset a second pass
    // would find no features and return 0.
    layer->ResetReading();
    while (OGRFeature* f = layer->GetNextFeature()) {
        // toMultiPolygon is a cast and converts nothing, so this is for layers whose geometries
        // are MultiPolygons. Features without a geometry add nothing.
        if (const OGRGeometry* g = f->GetGeometryRef()) sum += g->toMultiPolygon()->get_Area();
        OGRFeature::DestroyFeature(f);
    }
    return sum;
}

// Integer fields are read as doubles too, so this sums a Real column like surface_m2 as well as a
// count like spaces.
double SumOf(OGRLayer* layer, const char* field) {
    double sum = 0;
    layer->ResetReading();
    while (OGRFeature* f = layer->GetNextFeature()) {
        sum += f->GetFieldAsDouble(field);
        OGRFeature::DestroyFeature(f);
    }
    return sum;
}

// Names come in the order of the layer's definition, and callers compare them as ordered lists.
// GDAL keeps a GeoPackage's feature id and geometry column out of this list.
std::vector<std::string> FieldNames(OGRLayer* layer) {
    std::vector<std::string> names;
    const OGRFeatureDefn* d = layer->GetLayerDefn();
    for (int i = 0; i < d->GetFieldCount(); ++i) names.emplace_back(d->GetFieldDefn(i)->GetNameRef());
    return names;
}

// As QGIS's and PostGIS's validity checks see them: a reader that would
// repair a geometry finds a fault.
void ExpectEveryGeometryValid(GDALDataset& file, const std::string& what) {
    // IsValid leaves the judgement to GEOS, so without it the results would say nothing about the
    // geometries. A failed ASSERT ends this helper only; the calling test continues.
    ASSERT_TRUE(OGRGeometryFactory::haveGEOS());
    for (OGRLayer* layer : file.GetLayers()) {
        layer->ResetReading();
        while (OGRFeature* f = layer->GetNextFeature()) {
            // Tables without geometry, such as the key figures and the styles, are walked as well
            // and pass here untouched.
            if (const OGRGeometry* g = f->GetGeometryRef()) {
                EXPECT_TRUE(g->IsValid())
                    << what << ": " << layer->GetName() << " feature " << f->GetFID() << " " << g->exportToWkt();
            }
            OGRFeature::DestroyFeature(f);
        }
    }
}

// Compares what GDAL reads from the file with the totals that checks::ExpectedOf derives from the
// model. Counts of houses and parking spaces must match exactly. Areas may differ by a millionth
// of 10000 times totalSurface, and by at least 1e-6: a totalSurface of 2 allows 1e-6 * 20000 =
// 0.02 square metres.
void ExpectSumsReadBack(GDALDataset& file, const block::BlockModel& m, const std::string& what) {
    ExpectEveryGeometryValid(file, what);
    const checks::Expected e = checks::ExpectedOf(m);
    // Placed coordinates lose a little in the products of an area.
    const double tolerance = 1e-6 * std::max(1.0, 10000 * m.totalSurface);
    OGRLayer* houses = file.GetLayerByName("houses");
    ASSERT_NE(houses, nullptr) << what;
    EXPECT_EQ(static_cast<double>(houses->GetFeatureCount()), e.houses) << what;
    EXPECT_NEAR(AreaOfLayer(houses), e.footprint, tolerance) << what;
    EXPECT_NEAR(AreaOfLayer(file.GetLayerByName("lots")), e.lots, tolerance) << what;
    // The lots are checked twice, by their drawn area and by the surface they state, so a drawing
    // and its figures cannot drift apart unnoticed.
    EXPECT_NEAR(SumOf(file.GetLayerByName("lots"), "surface_m2"), e.lots, tolerance) << what;
    EXPECT_NEAR(AreaOfLayer(file.GetLayerByName("paved")), e.paved, tolerance) << what;
    EXPECT_NEAR(AreaOfLayer(file.GetLayerByName("green")), e.green, tolerance) << what;
    EXPECT_EQ(SumOf(file.GetLayerByName("parking"), "spaces"), e.parking) << what;
}

TEST(GisFile, GeoPackageHoldsTheLayersFieldsAndSystemOfTheDesign) {
    QTemporaryDir dir;
    const block::BlockModel m = DefaultBlock();
    const std::string path =
        Write(dir, "site.gpkg", m, site::Placement{28992, 155000, 463000, 0}, gis::GisFormat::GeoPackage);
    Dataset file = Open(path);
    ASSERT_TRUE(file);
    // The lists are compared whole and in order, so a field that is added, dropped, renamed or
    // moved fails here. The block layer is missing from the table on purpose of length: its
    // figures are checked by name further down.
    const std::map<std::string, std::vector<std::string>> fields = {
        {"lots", {"side", "lot", "surface_m2", "houses"}},
        {"houses",
         {"side", "lot", "storeys", "ground_floor_m2", "floor_space_m2", "roof_height_m", "eaves_height_m",
          "volume_m3"}},
        {"gardens", {"side", "lot", "part", "surface_m2"}},
        {"paved", {"side", "part", "surface_m2"}},
        {"green", {"side", "part", "surface_m2"}},
        {"parking", {"side", "bay", "spaces"}},
        {"kerbs", {"side", "kerb"}},
        {"key_figures", {"key", "caption", "unit", "value"}},
    };
    for (const auto& [name, expected] : fields) {
        OGRLayer* layer = file->GetLayerByName(name.c_str());
        ASSERT_NE(layer, nullptr) << name;
        EXPECT_EQ(FieldNames(layer), expected) << name;
        // The key figures are a plain table; without geometry there is no coordinate system to
        // check, so the loop moves on.
        if (name == "key_figures") {
            EXPECT_EQ(layer->GetGeomType(), wkbNone);
            continue;
        }
        const OGRSpatialReference* srs = layer->GetSpatialRef();
        // The null check must come first, because the authority code is asked of this pointer.
        ASSERT_NE(srs, nullptr) << name;
        EXPECT_STREQ(srs->GetAuthorityCode(nullptr), "28992") << name;
    }
    // Nothing is dropped on the way.
    for (const site::Layer& layer : site::BlockLayers(m, balance::Prices{}))
        EXPECT_EQ(file->GetLayerByName(layer.name.c_str())->GetFeatureCount(),
                  static_cast<GIntBig>(layer.features.size()))
            << layer.name;
    OGRLayer* block = file->GetLayerByName("block");
    ASSERT_NE(block, nullptr);
    // Only the presence of these six figures is required; the layer may hold others, in any order.
    for (const char* figure : {"Won", "dichtheid", "fsi", "gsi", "osr", "layers"})
        EXPECT_GE(block->GetLayerDefn()->GetFieldIndex(figure), 0) << figure;
    ExpectSumsReadBack(*file, m, "default block");
    // A lot's garden before and behind its house, as the plan draws them.
    OGRLayer* gardens = file->GetLayerByName("gardens");
    // The filter stays on the layer until it is changed, and AreaOfLayer's reset of the read
    // position does not lift it. That leaves only the front garden of the left side's first lot in
    // the sum.
    gardens->SetAttributeFilter("side = 'left' AND lot = 1 AND part = 'front'");
    // The expected area is the model's front garden value for the left side times 5; that 5
    // belongs to the default design.
    EXPECT_NEAR(AreaOfLayer(gardens), m.grid(block::kLeft, block::kFrontGarden) * 5, 1e-6);
    // Null removes the filter, so later reads of this layer see all gardens again.
    gardens->SetAttributeFilter(nullptr);
    // The houses' own figures: two storeys of 2.6 m over a ground floor of 2.8 m.
    OGRLayer* houses = file->GetLayerByName("houses");
    houses->ResetReading();
    OGRFeature* house = houses->GetNextFeature();
    ASSERT_NE(house, nullptr);
    // 5.4 is 2.8 + 2.6: the ground floor counts as one of the two storeys, so a single storey of
    // 2.6 m stands on it.
    EXPECT_DOUBLE_EQ(house->GetFieldAsDouble("eaves_height_m"), 5.4);
    // Half of a 3 m rise is added to the eaves height before multiplying by the ground floor: (5.4
    // + 1.5) * 50 = 345 cubic metres.
    EXPECT_DOUBLE_EQ(house->GetFieldAsDouble("volume_m3"), (5.4 + 3 * 0.5) * 50);
    OGRFeature::DestroyFeature(house);
}

TEST(GisFile, RandomPlacedDesignsAddUpWhenReadBack) {
    QTemporaryDir dir;
    // A fixed seed for the placements, like the numbered seeds for the designs, makes a failing
    // round come back on the next run.
    std::mt19937_64 random(7);
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const block::BlockModel m = checks::PlausibleDesign(seed);
        // Values in a braced initializer are evaluated from left to right, so x, y and the angle
        // take their random numbers in a fixed order. Angles on both sides of zero cover turns in
        // either direction; a shift or turn leaves areas as they were, so the same sums are
        // expected.
        const site::Placement placement{28992, std::uniform_real_distribution<double>(0, 280000)(random),
                                        std::uniform_real_distribution<double>(300000, 620000)(random),
                                        std::uniform_real_distribution<double>(-360, 360)(random)};
        const std::string path = Write(dir, "random.gpkg", m, placement, gis::GisFormat::GeoPackage);
        // The handle closes at the end of each round, before the next round writes random.gpkg
        // anew.
        Dataset file = Open(path);
        ASSERT_TRUE(file);
        ExpectSumsReadBack(*file, m, "seed " + std::to_string(seed));
    }
}

// The exterior points of the block's outline as read back.
std::vector<OGRPoint> OutlinePoints(GDALDataset& file) {
    OGRLayer* block = file.GetLayerByName("block");
    block->ResetReading();
    // The feature owns its geometry, and ring below points into it. The points are therefore
    // copied out before the feature is destroyed on return.
    std::unique_ptr<OGRFeature> f(block->GetNextFeature());
    std::vector<OGRPoint> points;
    // Takes the exterior ring of the first part of the first feature; holes and further parts are
    // left out. The ring is closed, so its first point comes back twice, which does not matter to
    // a search by position.
    const OGRLinearRing* ring = f->GetGeometryRef()->toMultiPolygon()->getGeometryRef(0)->getExteriorRing();
    for (int i = 0; i < ring->getNumPoints(); ++i) {
        OGRPoint p;
        ring->getPoint(i, &p);
        points.push_back(p);
    }
    return points;
}

// The distance is measured in a straight line and the limit itself still counts as near. An empty
// list gives false.
bool HasPointNear(const std::vector<OGRPoint>& points, double x, double y, double within) {
    for (const OGRPoint& p : points)
        if (std::hypot(p.getX() - x, p.getY() - y) <= within) return true;
    return false;
}

TEST(GisFile, AQuarterTurnPutsTheMeshCornersWhereTheyBelong) {
    QTemporaryDir dir;
    const block::BlockModel m = DefaultBlock();
    // Both fractions, .5 and .25, are exact in binary, so the reference point itself brings no
    // rounding into the comparison.
    const double x = 121687.5, y = 487484.25;
    const std::string path = Write(dir, "turned.gpkg", m, site::Placement{28992, x, y, 90}, gis::GisFormat::GeoPackage);
    Dataset file = Open(path);
    ASSERT_TRUE(file);
    const std::vector<OGRPoint> points = OutlinePoints(*file);
    // The reference point stays; the mesh's south-east corner, VB east of
    // it, turns to VB north; the north-west corner, VA north, to VA west.
    EXPECT_TRUE(HasPointNear(points, x, y, 0.001));
    EXPECT_TRUE(HasPointNear(points, x, y + m.VB, 0.001));
    EXPECT_TRUE(HasPointNear(points, x - m.VA, y, 0.001));
    // The fourth corner follows from the same turn, which takes (east, north) to (-north, east):
    // (VB, VA) lands at (-VA, VB). A clockwise turn would put the south-east corner at y - VB and
    // fail the check two lines up.
    EXPECT_TRUE(HasPointNear(points, x - m.VA, y + m.VB, 0.001));
}

TEST(GisFile, WithoutAPlacementTheLocalMetresStandAtTheOrigin) {
    QTemporaryDir dir;
    const block::BlockModel m = DefaultBlock();
    Dataset file = Open(Write(dir, "local.gpkg", m, std::nullopt, gis::GisFormat::GeoPackage));
    ASSERT_TRUE(file);
    // GDAL reads GeoPackage's undefined Cartesian system (srs_id -1) as one without authority.
    const OGRSpatialReference* srs = file->GetLayerByName("block")->GetSpatialRef();
    // Both readings count as having no authority: no system at all, or a system without a code.
    EXPECT_TRUE(srs == nullptr || srs->GetAuthorityCode(nullptr) == nullptr);
    const std::vector<OGRPoint> points = OutlinePoints(*file);
    // Without a shift or turn the coordinates should come back as they were, hence a tolerance of
    // 1e-9 here against 0.001 for the turned design.
    EXPECT_TRUE(HasPointNear(points, 0, 0, 1e-9));
    EXPECT_TRUE(HasPointNear(points, m.VB, m.VA, 1e-9));
}

// Builds a shell command whose exit status is the verdict: 0 means the file passed. With
// --warning-as-error a mere warning fails it too. The path stands in single quotes so that spaces
// survive the shell, which means it may not hold a single quote itself. Error output is discarded;
// tests print the command on failure so that it can be run by hand.
std::string ValidateCommand(const std::string& path) {
    return std::string(GRIDVALE_DEBIAN_PYTHON) + " " + GRIDVALE_VALIDATE_GPKG + " --extra --warning-as-error -q '" +
           path + "' 2>/dev/null";
}

TEST(GisFile, GdalsValidatorPassesTheGeoPackage) {
    QTemporaryDir dir;
    // Runs once with a turned placement and once without any, because the two files differ in the
    // coordinate system they declare.
    for (const std::optional<site::Placement>& placement :
         {std::optional<site::Placement>(site::Placement{28992, 155000, 463000, 30}),
          std::optional<site::Placement>()}) {
        const std::string path =
            Write(dir, placement ? "placed.gpkg" : "local.gpkg", DefaultBlock(), placement, gis::GisFormat::GeoPackage);
        EXPECT_EQ(std::system(ValidateCommand(path).c_str()), 0) << ValidateCommand(path);
    }
    // The validator does fail a file: a GeoPackage whose contents table
    // lost a layer's row.
    const std::string broken = Write(dir, "broken.gpkg", DefaultBlock(), kPlaced, gis::GisFormat::GeoPackage);
    {
        // Opened directly, since Open gives read-only handles. The braces around it matter: the
        // handle has to close, and the deletion reach the file, before the validator runs below.
        Dataset file(GDALDataset::Open(broken.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE));
        ASSERT_TRUE(file);
        // A DELETE yields no result layer, so there is nothing to release.
        file->ExecuteSQL("DELETE FROM gpkg_contents WHERE table_name = 'houses'", nullptr, nullptr);
    }
    EXPECT_NE(std::system(ValidateCommand(broken).c_str()), 0);
}

// QGIS looks in a GeoPackage's layer_styles table when it loads a layer and applies the row marked
// as default, so the test reads that table like any other layer.
TEST(GisFile, EveryDrawnLayerHasADefaultQgisStyle) {
    QTemporaryDir dir;
    Dataset file = Open(Write(dir, "styled.gpkg", DefaultBlock(), kPlaced, gis::GisFormat::GeoPackage));
    ASSERT_TRUE(file);
    OGRLayer* styles = file->GetLayerByName("layer_styles");
    ASSERT_NE(styles, nullptr);
    std::map<std::string, std::string> qml;
    // Collects the style text by table name, so that the checks below do not depend on the order
    // of the rows.
    while (OGRFeature* f = styles->GetNextFeature()) {
        EXPECT_EQ(f->GetFieldAsInteger("useAsDefault"), 1);
        EXPECT_STREQ(f->GetFieldAsString("f_geometry_column"), "geom");
        qml[f->GetFieldAsString("f_table_name")] = f->GetFieldAsString("styleQML");
        OGRFeature::DestroyFeature(f);
    }
    for (const char* layer : {"block", "lots", "houses", "gardens", "paved", "green", "parking", "kerbs"}) {
        // Checked with count before the lookup, because the map's brackets would insert an empty
        // style for a missing layer.
        ASSERT_TRUE(qml.count(layer)) << layer;
        EXPECT_NE(qml[layer].find("<renderer-v2 type=\"singleSymbol\""), std::string::npos) << layer;
    }
    // The houses in the plan's red.
    EXPECT_NE(qml["houses"].find("value=\"250,100,100,255\""), std::string::npos);
    // Kerbs are lines, so their symbol has to be a line symbol rather than a fill.
    EXPECT_NE(qml["kerbs"].find("SimpleLine"), std::string::npos);
}

// Twice the signed area of a ring of [lon, lat] pairs.
double TwiceArea(const QJsonArray& ring) {
    // This is the shoelace sum, positive when the ring runs counter-clockwise. For the unit square
    // (0,0), (1,0), (1,1), (0,1), (0,0) the terms are 0 + 1 + 1 + 0 = 2, twice its area of 1.
    double twice = 0;
    // The last point repeats the first, so the pairs already cover the closing edge and no
    // wrap-around is needed. A ring of fewer than two points gives 0.
    for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
        const QJsonArray p = ring[i].toArray(), q = ring[i + 1].toArray();
        twice += p[0].toDouble() * q[1].toDouble() - q[0].toDouble() * p[1].toDouble();
    }
    return twice;
}

TEST(GisFile, GeoJsonIsRfc7946InWgs84) {
    QTemporaryDir dir;
    const std::string path =
        Write(dir, "site.geojson", DefaultBlock(), site::Placement{28992, 155000, 463000, 0}, gis::GisFormat::GeoJson);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Text that does not parse gives an empty object, which then fails on its missing type.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(root.value("type").toString(), QStringLiteral("FeatureCollection"));
    // RFC 7946 fixes the system to WGS 84 and no longer has a crs member.
    EXPECT_FALSE(root.contains("crs"));
    int polygons = 0;
    // Set once a polygon has a corner at the reference point. The placement is RD's own origin,
    // whose position in WGS 84 is known independently, so this checks the conversion itself and
    // not only that the points fall somewhere in the country.
    bool referenceFound = false;
    for (const QJsonValue& value : root.value("features").toArray()) {
        const QJsonObject feature = value.toObject();
        const QJsonValue geometry = feature.value("geometry");
        // A feature may lack a geometry only when it belongs to the key figures.
        if (geometry.isNull()) {
            EXPECT_EQ(feature.value("properties").toObject().value("layer").toString(), QStringLiteral("key_figures"));
            continue;
        }
        const QJsonObject g = geometry.toObject();
        // A MultiPolygon of one part is written as a Polygon.
        const QString type = g.value("type").toString();
        // Lines, such as the kerbs, have no rings to check and are not counted.
        if (type != QLatin1String("MultiPolygon") && type != QLatin1String("Polygon")) continue;
        // Wraps a Polygon's coordinates in an array of one, so that both types become a list of
        // polygons and share the loop below.
        const QJsonArray polygonList =
            type == QLatin1String("Polygon") ? QJsonArray{g.value("coordinates")} : g.value("coordinates").toArray();
        for (const QJsonValue& polygon : polygonList) {
            // The first ring of a polygon is its exterior; holes would follow it and run the other
            // way, so they are not measured here.
            const QJsonArray ring = polygon.toArray()[0].toArray();
            // A closed ring needs at least four positions: a triangle's three corners and the
            // first one again.
            ASSERT_GE(ring.size(), 4);
            EXPECT_EQ(ring.first(), ring.last());
            EXPECT_GT(TwiceArea(ring), 0) << "exterior rings run counter-clockwise";
            for (const QJsonValue& point : ring) {
                // Longitude first: the Netherlands lie east 3 to 8, north 50 to 54.
                const double lon = point.toArray()[0].toDouble(), lat = point.toArray()[1].toDouble();
                // The two ranges do not overlap, so coordinates written latitude first fail here.
                EXPECT_TRUE(lon > 3 && lon < 8 && lat > 50 && lat < 54) << lon << " " << lat;
                // RD's origin, Amersfoort, lies at 52.15517440 N, 5.38720621 E in WGS 84 (to a metre).
                if (std::fabs(lon - 5.38720621) < 1e-5 && std::fabs(lat - 52.15517440) < 1e-5) referenceFound = true;
            }
            ++polygons;
        }
    }
    // Parts are counted, not features: a feature of three parts adds three polygons to the file's
    // count, and a feature of one part adds one whether it was written as a Polygon or a
    // MultiPolygon.
    std::size_t parts = 0;
    for (const site::Layer& layer : site::BlockLayers(DefaultBlock(), balance::Prices{}))
        if (layer.geometry == site::GeometryType::MultiPolygon)
            for (const site::Feature& f : layer.features) parts += f.parts.size();
    EXPECT_EQ(static_cast<std::size_t>(polygons), parts);
    EXPECT_TRUE(referenceFound);
}

TEST(GisFile, FlatGeobufHoldsEveryFeatureWithItsLayer) {
    QTemporaryDir dir;
    const block::BlockModel m = DefaultBlock();
    const std::vector<site::Layer> layers = site::BlockLayers(m, balance::Prices{});
    Dataset file = Open(Write(dir, "site.fgb", m, kPlaced, gis::GisFormat::FlatGeobuf));
    ASSERT_TRUE(file);
    // All layers share one collection in this format, so what tells the features apart is their
    // layer field.
    ASSERT_EQ(file->GetLayerCount(), 1);
    OGRLayer* all = file->GetLayer(0);
    // A layer without features has no entry, and looking it up below gives 0, the count expected
    // of the key figures.
    std::map<std::string, int> counts;
    while (OGRFeature* f = all->GetNextFeature()) {
        ++counts[f->GetFieldAsString("layer")];
        OGRFeature::DestroyFeature(f);
    }
    EXPECT_EQ(counts["houses"], m.totalHouses);
    // Written as a literal, unlike the comparison with the model's own layers below, so an error
    // made both there and in the file still shows.
    EXPECT_EQ(counts["kerbs"], 8);
    EXPECT_EQ(counts["block"], 1);
    // Every feature with a geometry; FlatGeobuf has no place for the key figures.
    for (const site::Layer& layer : layers)
        EXPECT_EQ(counts[layer.name],
                  layer.geometry == site::GeometryType::None ? 0 : static_cast<int>(layer.features.size()))
            << layer.name;
}

// The layer of a file that holds the features of layer: its own table in a
// GeoPackage, the one collection filtered by layer otherwise.
OGRLayer* LayerIn(GDALDataset& file, const char* layer) {
    // The number of layers stands in for the format. The dataset owns the layer it returns, so the
    // caller must not free it or outlive the file.
    if (file.GetLayerCount() > 1) return file.GetLayerByName(layer);
    OGRLayer* all = file.GetLayer(0);
    // A layer holds one filter at a time. In a collection, each call therefore changes what
    // pointers from earlier calls see, as they point to the same layer; finish reading one set of
    // features before asking for another. The double quotes mark a field name, the single quotes a
    // text value.
    all->SetAttributeFilter(("\"layer\" = '" + std::string(layer) + "'").c_str());
    return all;
}

// Counts are integers in every format as GDAL reads it back; a count the
// design holds as a fraction is kept, in a Real field.
TEST(GisFile, CountsAreIntegerFieldsAndAFractionIsKept) {
    QTemporaryDir dir;
    // Each row names a field and the type expected of it as long as the storeys are whole; counts
    // are integers, surfaces and densities are Real.
    const struct {
        const char* layer;
        const char* field;
        OGRFieldType type;
    } fields[] = {
        {"block", "Won", OFTInteger64},      {"lots", "houses", OFTInteger64}, {"lots", "lot", OFTInteger64},
        {"houses", "storeys", OFTInteger64}, {"houses", "lot", OFTInteger64},  {"parking", "bay", OFTInteger64},
        {"parking", "spaces", OFTInteger64}, {"lots", "surface_m2", OFTReal},  {"block", "dichtheid", OFTReal},
    };
    for (const char* name : {"site.gpkg", "site.geojson", "site.fgb"}) {
        // 2.0 is a whole number held as a double and must still give an integer field; 2.5 must
        // turn the field Real instead of being rounded.
        for (const double storeys : {2.0, 2.5}) {
            block::BlockModel m = DefaultBlock();
            // Only the left side changes, so the house checked further down has to be picked from
            // that side.
            m.EnterCell(block::kLeft, block::kStoreys, storeys, block::BlockModel::Entry::Leave);
            const std::string what = std::string(name) + " with " + std::to_string(storeys) + " storeys";
            // The format follows from the name's ending. The result is dereferenced unchecked, so
            // a name added to the list above needs an ending that GisFormatOfName knows.
            Dataset file =
                Open(Write(dir, name, m, site::Placement{28992, 155000, 463000, 0}, *gis::GisFormatOfName(name)));
            ASSERT_TRUE(file) << what;
            for (const auto& f : fields) {
                OGRLayer* layer = LayerIn(*file, f.layer);
                ASSERT_NE(layer, nullptr) << what << " " << f.layer;
                // The second argument asks for an exact match of the name. An unknown name gives
                // index -1, for which no definition is returned, and the assertion below reports
                // it.
                const OGRFieldDefn* definition =
                    layer->GetLayerDefn()->GetFieldDefn(layer->FindFieldIndex(f.field, true));
                ASSERT_NE(definition, nullptr) << what << " " << f.field;
                // A fraction in one field must leave the others alone: with 2.5 storeys, storeys
                // becomes Real while lot, bay and Won stay integers.
                const bool fraction = storeys != 2 && std::string(f.field) == "storeys";
                const OGRFieldType expected = fraction ? OFTReal : f.type;
                // GDAL reads a GeoJSON integer that fits 32 bits as Integer.
                const OGRFieldType type = definition->GetType() == OFTInteger ? OFTInteger64 : definition->GetType();
                EXPECT_EQ(type, expected) << what << " " << f.layer << "." << f.field;
            }
            OGRLayer* houses = LayerIn(*file, "houses");
            // Setting this filter replaces the one LayerIn just set, so for a collection the layer
            // condition has to be repeated. In a GeoPackage the table holds houses only, and the
            // side is enough.
            const std::string filter =
                file->GetLayerCount() > 1 ? "side = 'left'" : "\"layer\" = 'houses' AND side = 'left'";
            houses->SetAttributeFilter(filter.c_str());
            std::unique_ptr<OGRFeature> house(houses->GetNextFeature());
            ASSERT_TRUE(house) << what;
            // Compared exactly, since 2 and 2.5 both have an exact binary form.
            EXPECT_EQ(house->GetFieldAsDouble("storeys"), storeys) << what;
            // In a collection this moves the shared layer's filter to the block, and houses would
            // now yield block features. The house fetched above is a separate object and keeps its
            // values.
            std::unique_ptr<OGRFeature> figures(LayerIn(*file, "block")->GetNextFeature());
            ASSERT_TRUE(figures) << what;
            EXPECT_EQ(figures->GetFieldAsInteger64("Won"), static_cast<GIntBig>(m.totalHouses)) << what;
        }
    }
}

TEST(GisFile, AFailureNamesTheFileAndLeavesNothingBehind) {
    QTemporaryDir dir;
    const std::vector<site::Layer> layers = site::BlockLayers(DefaultBlock(), balance::Prices{});
    // Each case pairs a request that must fail with words its message has to contain. GeoJSON is
    // given in degrees on the globe, and local metres cannot be turned into those without a
    // placement.
    const struct {
        std::string path;
        std::optional<site::Placement> placement;
        gis::GisFormat format;
        const char* says;
    } cases[] = {
        {QDir(dir.path()).filePath("missing/site.gpkg").toStdString(), kPlaced, gis::GisFormat::GeoPackage,
         "the folder does not exist"},
        {dir.path().toStdString(), kPlaced, gis::GisFormat::GeoPackage, "it is a folder"},
        {QDir(dir.path()).filePath("site.geojson").toStdString(), std::nullopt, gis::GisFormat::GeoJson,
         "needs a placement"},
    };
    // The cases share one directory and each checks that it is still empty, so leftovers of one
    // would also show in the next.
    for (const auto& c : cases) {
        const status::Status written = gis::WriteGisFile(c.path, layers, c.placement, c.format);
        ASSERT_FALSE(written.ok()) << c.path;
        // The message must name the path as well as the reason, so that a user can tell which file
        // it is about.
        EXPECT_NE(written.message().find(c.path), std::string::npos) << written.message();
        EXPECT_NE(written.message().find(c.says), std::string::npos) << written.message();
        // Hidden entries are listed too, so a temporary file under a dotted name would be found.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << written.message();
    }
}

TEST(GisFile, AnEarlierFileIsReplacedWhole) {
    QTemporaryDir dir;
    const std::string path = Write(dir, "site.gpkg", DefaultBlock(), kPlaced, gis::GisFormat::GeoPackage);
    block::BlockModel flats = DefaultBlock();
    // Six storeys on the left side give the second design content of its own, so the file can be
    // compared with the later model.
    flats.EnterCell(block::kLeft, block::kStoreys, 6, block::BlockModel::Entry::Leave);
    Write(dir, "site.gpkg", flats, kPlaced, gis::GisFormat::GeoPackage);
    Dataset file = Open(path);
    ASSERT_TRUE(file);
    // Had the second write added to the first file instead of replacing it, the houses of both
    // designs would be counted.
    EXPECT_EQ(static_cast<double>(file->GetLayerByName("houses")->GetFeatureCount()), flats.totalHouses);
    // Besides the file itself nothing may remain in the folder, neither a temporary copy nor a
    // journal.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("site.gpkg")});
}

TEST(GisCrs, KnowsProjectedSystemsAndRefusesOthers) {
    // Geographic systems such as 4326 and 4979 count in degrees, so a design in metres cannot be
    // laid out in them; that is a different refusal from a code that PROJ does not know, and each
    // has its own words.
    const struct {
        int epsg;
        const char* says;  // nullptr when taken
    } cases[] = {
        {28992, nullptr},
        {32631, nullptr},
        {3857, nullptr},
        {2056, nullptr},
        {4326, "not a projected system"},
        {4979, "not a projected system"},
        {99999, "no coordinate reference system PROJ knows"},
        {1, "no coordinate reference system PROJ knows"},
    };
    for (const auto& c : cases) {
        const std::optional<status::Message> problem = gis::CrsProblem(c.epsg);
        if (!c.says) {
            // The streamed text is evaluated only when the expectation fails, which is when
            // problem holds a message, so the dereference is sound.
            EXPECT_FALSE(problem) << c.epsg << ": " << problem->English();
        } else {
            ASSERT_TRUE(problem) << c.epsg;
            EXPECT_NE(problem->English().find(c.says), std::string::npos) << problem->English();
        }
    }
    EXPECT_EQ(gis::MetresPerUnit(28992), 1);
    // The US survey foot is 1200/3937 m, about 0.3048006, while the international foot is 0.3048.
    // They differ by some 6e-7, far more than the tolerance, so confusing the two fails.
    EXPECT_NEAR(gis::MetresPerUnit(2229), 1200.0 / 3937, 1e-12);  // NAD83 / California zone 3 (ftUS)
}

// A reference point within its system's area of use, or a degree past it,
// is taken; one further, or one PROJ cannot take back to degrees, is not.
TEST(GisCrs, AReferencePointLiesWithinItsSystemsAreaOfUse) {
    // Coordinates are in the system's own unit, so 2229 takes feet. The two cases for 3832 cover
    // an area that crosses the antimeridian: its western bound is a larger longitude than its
    // eastern one, and a plain check that the point lies between them would refuse 150 E.
    const struct {
        site::Placement placement;
        bool inside;
    } cases[] = {
        {{28992, 155000, 463000, 0}, true},     // Amersfoort
        {{28992, 320000, 463000, 0}, true},     // 7.8 E, within a degree of the Dutch border
        {{28992, 1e9, -1e9, 0}, false},         // nowhere
        {{28992, 155000, 1000000, 0}, false},   // 56.9 N, in the North Sea
        {{28992, -150000, 463000, 0}, false},   // 0.9 E, past the margin
        {{32631, 500000, 5800000, 0}, true},    // UTM 31N at 3 E
        {{32631, 500000, -1000000, 0}, false},  // 9 S, south of the zone
        {{3857, 0, 0, 0}, true},                // the world
        {{3857, 1e9, 0, 0}, false},             // many times round it
        {{2229, 6000000, 2100000, 0}, true},    // California zone 3, in US feet
        {{2229, 6000000, 9e8, 0}, false},
        {{3832, 0, 0, 0}, true},           // the Pacific at 150 E, across the antimeridian
        {{3832, -16697923, 0, 0}, false},  // 0 E, far outside it
    };
    for (const auto& c : cases) {
        const std::optional<status::Message> problem = gis::AreaOfUseProblem(c.placement);
        const std::string what = "EPSG:" + std::to_string(c.placement.epsg) + " " + std::to_string(c.placement.x) +
                                 ", " + std::to_string(c.placement.y);
        // No message means that the point was taken. The message is added to the output only if
        // there is one.
        EXPECT_EQ(!problem, c.inside) << what << (problem ? ": " + problem->English() : "");
    }
    const std::optional<status::Message> far = gis::AreaOfUseProblem({28992, 1e9, -1e9, 0});
    ASSERT_TRUE(far);
    // The whole sentence is compared, including the description of the area, which comes from
    // PROJ's database; a database with another wording would need another text here.
    EXPECT_EQ(far->English(),
              "the reference point 1e+09, -1e+09 lies outside the area EPSG:28992 is meant for: Netherlands - onshore, "
              "including Waddenzee, Dutch Wadden Islands and 12-mile offshore coastal zone");
}

// What ogrinfo prints about a file.
std::string OgrInfo(const std::string& arguments) {
    // Runs ogrinfo through the shell with error output merged in, so a complaint shows up in the
    // returned text. The exit status is not looked at, and the text is empty if no pipe could be
    // opened. Callers quote paths themselves.
    std::string out;
    if (FILE* pipe = popen(("ogrinfo " + arguments + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// Counts matches that do not overlap, since each search starts behind the previous match: "aa"
// occurs twice in "aaaa". The part must not be empty, or the search would stay in one place and
// not end.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The GeoPackage's aliases, layer by layer and field by field, as its
// schema table holds them.
std::map<std::string, std::map<std::string, std::string>> AliasesOf(GDALDataset& file) {
    std::map<std::string, std::map<std::string, std::string>> aliases;
    // The result layer belongs to the dataset and has to go back through ReleaseResultSet, after
    // its last feature is read. Columns are read by position below, in the order of this SELECT.
    OGRLayer* rows = file.ExecuteSQL("SELECT table_name, column_name, name FROM gpkg_data_columns", nullptr, nullptr);
    EXPECT_NE(rows, nullptr) << "no gpkg_data_columns";
    // A missing table is reported above and gives an empty map, so callers fail on the first alias
    // they look for.
    if (!rows) return aliases;
    while (OGRFeature* f = rows->GetNextFeature()) {
        aliases[f->GetFieldAsString(0)][f->GetFieldAsString(1)] = f->GetFieldAsString(2);
        OGRFeature::DestroyFeature(f);
    }
    file.ReleaseResultSet(rows);
    return aliases;
}

// Every feature's design field holds the name.
void ExpectDesignOnEveryFeature(GDALDataset& file, const std::string& name, const std::string& what) {
    for (OGRLayer* layer : file.GetLayers()) {
        // The styles table is there for QGIS and is no part of the design, so it carries no design
        // name.
        if (std::string(layer->GetName()) == "layer_styles") continue;
        // GDAL gives index -1 for a field that is missing; stopping here avoids reading it from
        // each feature.
        ASSERT_GE(layer->GetLayerDefn()->GetFieldIndex("design"), 0) << what << " " << layer->GetName();
        layer->ResetReading();
        while (OGRFeature* f = layer->GetNextFeature()) {
            EXPECT_EQ(f->GetFieldAsString("design"), name) << what << " " << layer->GetName();
            OGRFeature::DestroyFeature(f);
        }
    }
}

// The block's fields keep their keys, and each has the caption its figure
// table gives it as its alias, in the GeoPackage's schema table (which
// QGIS shows), in the styles QGIS loads with a layer, and as FlatGeobuf's
// column title; every layer of the block and the networks carries the
// design's name, whatever its letters, or none.
TEST(GisFile, FieldsHaveTheirCaptionsAsAliasesAndEveryFeatureItsDesign) {
    QTemporaryDir dir;
    // The C locale keeps the screens' number texts independent of the machine's settings.
    const screens::NumberText numbers{QLocale::c()};
    screens::RecordingMessageSink messages;
    const site::Placement placement{28992, 155000, 463000, 0};
    // The first name mixes both kinds of quote, an ampersand, angle brackets and letters outside
    // ASCII, which SQL, XML and JSON each treat in their own way. The others stand for a design
    // without a name and a plain one.
    for (const std::string& name :
         {std::string("Blok \"Oost\" 'fase' 2 – één & <ü>"), std::string(), std::string("West")}) {
        // Adds the name to each failure reported in this round, also from within the helpers.
        SCOPED_TRACE(name);
        screens::BlockScreen screen(messages, numbers);
        screen.Load();
        ASSERT_TRUE(screen.PlaceOnSite(placement).ok());
        screen.SetDesignName(QString::fromStdString(name));
        // The expected layers come from the screen's own model and prices, so they match the
        // export even where loading or placing has changed the screen's defaults.
        std::vector<site::Layer> expected = site::BlockLayers(screen.Model(), screen.Prices());
        site::AddDesignName(expected, name);

        const std::string gpkg = QDir(dir.path()).filePath("block.gpkg").toStdString();
        ASSERT_TRUE(screen.ExportGis(QString::fromStdString(gpkg)).ok());
        Dataset file = Open(gpkg);
        ASSERT_TRUE(file);
        ExpectDesignOnEveryFeature(*file, name, gpkg);
        const auto aliases = AliasesOf(*file);
        std::map<std::string, std::string> qml;
        OGRLayer* styles = file->GetLayerByName("layer_styles");
        ASSERT_NE(styles, nullptr);
        while (OGRFeature* f = styles->GetNextFeature()) {
            qml[f->GetFieldAsString("f_table_name")] = f->GetFieldAsString("styleQML");
            OGRFeature::DestroyFeature(f);
        }
        for (const site::Layer& layer : expected) {
            OGRLayer* written = file->GetLayerByName(layer.name.c_str());
            ASSERT_NE(written, nullptr) << layer.name;
            const OGRFeatureDefn* d = written->GetLayerDefn();
            // The counts must agree before the loop, which uses one index for both lists.
            ASSERT_EQ(d->GetFieldCount(), static_cast<int>(layer.fields.size())) << layer.name;
            for (int i = 0; i < d->GetFieldCount(); ++i) {
                // For the block's figures the expected caption is asked of block::NameOf rather
                // than taken from the layer, so a layer that carries a wrong caption fails too.
                // The design field is no figure and keeps the caption of its layer.
                const std::string key = d->GetFieldDefn(i)->GetNameRef();
                EXPECT_EQ(key, layer.fields[i].name) << layer.name;
                // A figure under the caption its table gives it.
                const std::string caption = layer.name == site::layers::kBlock && key != "design"
                                                ? block::NameOf(key).caption
                                                : layer.fields[i].caption;
                EXPECT_FALSE(caption.empty()) << layer.name << "." << key;
                const auto table = aliases.find(layer.name);
                ASSERT_NE(table, aliases.end()) << layer.name;
                const auto alias = table->second.find(key);
                ASSERT_NE(alias, table->second.end()) << layer.name << "." << key;
                EXPECT_EQ(alias->second, caption) << layer.name << "." << key;
#if GDAL_VERSION_NUM >= 3070000
                // Asks GDAL itself for the alias, from 3.7 on; the schema table is compared above
                // with older releases as well.
                EXPECT_EQ(std::string(d->GetFieldDefn(i)->GetAlternativeNameRef()), caption)
                    << layer.name << "." << key;
#endif
                // Only layers with a style are checked here; the key figures are not drawn and
                // need none.
                if (qml.count(layer.name)) {
                    // The element is searched for as literal text, so the order of its attributes
                    // counts, and the index must be the field's position in the table.
                    EXPECT_NE(qml[layer.name].find("<alias field=\"" + key + "\" index=\"" + std::to_string(i) +
                                                   "\" name=\"" + caption + "\"/>"),
                              std::string::npos)
                        << layer.name << "." << key;
                }
            }
        }
        EXPECT_EQ(std::system(ValidateCommand(gpkg).c_str()), 0) << ValidateCommand(gpkg);
        // ogrinfo, as a planner would look: every layer has the field.
        const std::string info = OgrInfo("-ro -al -so '" + gpkg + "'");
        // The leading line break ties the match to the start of a line, where ogrinfo prints a
        // field's name. The -so option leaves out the features, so their values cannot add to the
        // count, which must be one for each layer.
        EXPECT_EQ(Occurrences(info, "\ndesign: String"), expected.size()) << info;

        for (const char* ending : {"geojson", "fgb"}) {
            const std::string path = QDir(dir.path()).filePath(QStringLiteral("block.%1").arg(ending)).toStdString();
            // ExportGis is given no format, so the ending of the path has to decide it.
            ASSERT_TRUE(screen.ExportGis(QString::fromStdString(path)).ok()) << path;
            Dataset collection = Open(path);
            ASSERT_TRUE(collection);
            ExpectDesignOnEveryFeature(*collection, name, path);
            // GeoJSON has no field definitions that could hold a title, so only FlatGeobuf goes on
            // to the columns.
            if (std::string(ending) != "fgb") continue;
            const OGRFeatureDefn* d = collection->GetLayer(0)->GetLayerDefn();
            for (int i = 0; i < d->GetFieldCount(); ++i) {
                const std::string key = d->GetFieldDefn(i)->GetNameRef();
                const std::string alias = d->GetFieldDefn(i)->GetAlternativeNameRef();
                const block::ValueName figure = block::NameOf(key);
                // A key that is no figure of the block has an empty caption, seen from its first
                // character. Such a column, like lot, needs some title but is not held to a
                // particular one.
                if (*figure.caption) {
                    EXPECT_EQ(alias, figure.caption) << key;
                }
                EXPECT_FALSE(alias.empty()) << key;
            }
        }

        screens::NetworksScreen networks(numbers);
        // The networks take the block from the screen's model, so Activate has to come before the
        // click and the export.
        networks.Activate(screen.Model());
        networks.ClickCheck(2);
        const std::string net = QDir(dir.path()).filePath("net.gpkg").toStdString();
        // Here the design name goes in with the call, while the block screen was given it
        // beforehand; both ways must reach the features.
        ASSERT_TRUE(networks.ExportGis(QString::fromStdString(net), placement, QString::fromStdString(name)).ok());
        Dataset levels = Open(net);
        ASSERT_TRUE(levels);
        ExpectDesignOnEveryFeature(*levels, name, net);
        const auto levelAliases = AliasesOf(*levels);
        for (OGRLayer* layer : levels->GetLayers()) {
            if (std::string(layer->GetName()) == "layer_styles") continue;
            for (int i = 0; i < layer->GetLayerDefn()->GetFieldCount(); ++i) {
                const std::string key = layer->GetLayerDefn()->GetFieldDefn(i)->GetNameRef();
                const auto table = levelAliases.find(layer->GetName());
                ASSERT_NE(table, levelAliases.end()) << layer->GetName();
                // The count comes first because at throws on a missing key, which would end the
                // test without naming the field.
                EXPECT_TRUE(table->second.count(key) && !table->second.at(key).empty())
                    << layer->GetName() << "." << key;
            }
        }
        EXPECT_EQ(std::system(ValidateCommand(net).c_str()), 0) << ValidateCommand(net);
    }
}

// The networks drawing's levels, each a layer, around the same reference
// point: level 1's street patch is 600 m square about it.
TEST(GisFile, NetworkLevelsAreLayersAboutTheReferencePoint) {
    QTemporaryDir dir;
    const screens::NumberText numbers{QLocale::c()};
    screens::NetworksScreen networks(numbers);
    networks.Activate(DefaultBlock());
    networks.ClickCheck(2);
    const site::Placement placement{28992, 155000, 463000, 0};
    const std::string path = QDir(dir.path()).filePath("net.gpkg").toStdString();
    const status::Status written = networks.ExportGis(QString::fromStdString(path), placement, QStringLiteral("Oost"));
    ASSERT_TRUE(written.ok()) << written.message();
    Dataset file = Open(path);
    ASSERT_TRUE(file);
    OGRLayer* streets = file->GetLayerByName("level_1");
    ASSERT_NE(streets, nullptr);
    EXPECT_EQ(FieldNames(streets),
              (std::vector<std::string>{"level", "name", "mesh_m", "spacing_m", "width_m", "design"}));
    EXPECT_STREQ(streets->GetSpatialRef()->GetAuthorityCode(nullptr), "28992");
    OGREnvelope extent;
    ASSERT_EQ(streets->GetExtent(&extent), OGRERR_NONE);
    // The outline may differ from the 300 m by up to the width of one street, as bands have a
    // breadth of their own at the edge of the patch.
    const double width = networks.Model().Grid().Value(networks::kWidth, 1);
    EXPECT_NEAR(extent.MinX, 155000 - 300, width);
    EXPECT_NEAR(extent.MaxX, 155000 + 300, width);
    EXPECT_NEAR(extent.MinY, 463000 - 300, width);
    EXPECT_NEAR(extent.MaxY, 463000 + 300, width);
    ASSERT_NE(file->GetLayerByName("level_2"), nullptr);
    // The feature is fetched through a unique_ptr, so it is freed even when an assertion leaves
    // the test early.
    std::unique_ptr<OGRFeature> band(file->GetLayerByName("level_2")->GetNextFeature());
    ASSERT_TRUE(band);
    EXPECT_EQ(band->GetFieldAsInteger("level"), 2);
    EXPECT_EQ(band->GetFieldAsDouble("width_m"), networks.Model().Grid().Value(networks::kWidth, 2));
    // Styled in the level's colour.
    OGRLayer* styles = file->GetLayerByName("layer_styles");
    ASSERT_NE(styles, nullptr);
    styles->SetAttributeFilter("f_table_name = 'level_2'");
    std::unique_ptr<OGRFeature> style(styles->GetNextFeature());
    ASSERT_TRUE(style);
    // The colour is taken from the model and turned into the style's text form, with 255 for full
    // opacity, so a change of palette needs no change here.
    const canvas::Colour c = networks.Model().Levels().LevelColour(2);
    EXPECT_NE(
        std::string(style->GetFieldAsString("styleQML"))
            .find("value=\"" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ",255\""),
        std::string::npos);
}

// A band is as wide as its own street: level 1's streets that run east and
// west are the block's top street, noordbreedte wide; the others, and every
// other level's, are as wide as the level's row says.
TEST(GisFile, EveryNetworkBandCarriesItsOwnWidth) {
    QTemporaryDir dir;
    const screens::NumberText numbers{QLocale::c()};
    screens::NetworksScreen networks(numbers);
    const block::BlockModel m = DefaultBlock();
    networks.Activate(m);
    networks.ClickCheck(2);
    const std::string path = QDir(dir.path()).filePath("net.gpkg").toStdString();
    // The angle is 0, so bands run along the axes and their bounding boxes are as narrow as they
    // are. At another angle the boxes would grow and the widths below would not hold.
    ASSERT_TRUE(
        networks.ExportGis(QString::fromStdString(path), site::Placement{28992, 155000, 463000, 0}, QString()).ok());
    Dataset file = Open(path);
    ASSERT_TRUE(file);
    const double eastWest = networks.Model().NorthWidth();
    const double northSouth = networks.Model().Grid().Value(networks::kWidth, 1);
    // If both widths were equal, a band with the wrong one of the two could not be told from a
    // right one, and the checks below would prove nothing.
    ASSERT_NE(eastWest, northSouth);
    for (const char* name : {"level_1", "level_2"}) {
        OGRLayer* layer = file->GetLayerByName(name);
        ASSERT_NE(layer, nullptr) << name;
        // Widths serve as map keys and are compared exactly, which works because a GeoPackage
        // stores Real values as full doubles.
        std::map<double, int> widths;
        while (OGRFeature* f = layer->GetNextFeature()) {
            OGREnvelope box;
            f->GetGeometryRef()->getEnvelope(&box);
            const double width = f->GetFieldAsDouble("width_m");
            ++widths[width];
            // A band runs along its longer side; a joined area is wider than a band.
            const double across = std::min(box.MaxX - box.MinX, box.MaxY - box.MinY);
            // With a width of 10, a shape 10 across is measured and passes, one 9.5 across is
            // measured and fails, and one 200 across is taken for a joined area and left out.
            if (across <= width + 1e-3) {
                EXPECT_NEAR(across, width, 1e-6) << name << " feature " << f->GetFID();
            }
            if (std::string(name) == "level_1") {
                // The longer side of the box tells the direction: wider than high means east to
                // west. Joined areas are held to this as well, since the check stands outside the
                // condition above.
                EXPECT_EQ(width, box.MaxX - box.MinX > box.MaxY - box.MinY ? eastWest : northSouth)
                    << "feature " << f->GetFID();
            }
            OGRFeature::DestroyFeature(f);
        }
        if (std::string(name) == "level_1") {
            // A width that was not met is inserted with a count of 0 and fails, so both directions
            // must occur.
            EXPECT_GT(widths[eastWest], 0);
            EXPECT_GT(widths[northSouth], 0);
        } else {
            // Level 2 has one width for both directions, so a second entry would mean that the top
            // street's width had leaked into it.
            EXPECT_EQ(widths.size(), 1u);
            EXPECT_EQ(widths.begin()->first, networks.Model().Grid().Value(networks::kWidth, 2));
        }
    }
}

}  // namespace
