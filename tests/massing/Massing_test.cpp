/*
 * Builds the massing of the default block and of random ones, and holds it against figures worked
 * out apart from it. A case runs from design to the block's layers, from these to the massing, and
 * from the massing to the bytes of a GLB or CityJSON file. The test's own small readers then take
 * the bytes apart and sum volumes again from the vertices, so a fault in a writer shows even where
 * the solids are right. Fixed shapes with hand-worked numbers follow, and last the files go to
 * outside validators, whose tests are skipped where the validator or the schema is not installed.
 */
#include "massing/Massing.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "site/SiteChecks.h"

namespace {

using massing::Massing;

// One row of the parameter table. The name also becomes the test's suffix, so two names must still
// differ once their spaces have turned into underscores.
struct Case {
    const char* name;
    std::uint64_t seed;  // 0: the default design
    // Without a placement the coordinates stay local: the GLB's root node then has no translation
    // and the CityJSON has no metadata, and the tests check both.
    std::optional<site::Placement> placement;
};

// The default block and random plausible ones, local and placed (turned, far out).
const Case kCases[] = {
    {"default", 0, std::nullopt},
    {"default placed on the national grid", 0, site::Placement{28992, 155000.25, 463000.75, 30}},
    {"random 11", 11, std::nullopt},
    {"random 12 placed", 12, site::Placement{32631, 612345.5, 5789012.5, -120}},
    {"random 13", 13, std::nullopt},
    {"random 14", 14, std::nullopt},
};

// A seed of 0 is spoken for by the defaults, so it can't ask for a random design.
block::BlockModel DesignOf(const Case& c) {
    if (c.seed) return checks::PlausibleDesign(c.seed);
    block::BlockModel m;
    m.LoadBlockDefaults();
    return m;
}

// What the figures say, apart from the massing: the houses, their volume,
// the block's extent and the tallest ridge.
struct Figures {
    // The ridge starts at the ground, so a block without houses has a height of 0.
    double houses = 0, volume = 0, ridge = 0;
    // The extent starts inside out, so the first point sets both of its ends.
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
};

// Houses and volume come from the checks' own reckoning and the ridge from the model's grid. The
// extent is that of the layers the massing is built from.
Figures FiguresOf(const block::BlockModel& m, const std::vector<site::Layer>& layers) {
    const checks::Expected e = checks::ExpectedOf(m);
    Figures f;
    f.houses = e.houses;
    f.volume = e.volume;
    // A side without lots or houses is passed over, or its storeys would raise a ridge that
    // nothing stands under. Two storeys and a roof of 4 give 5.4 + 4 = 9.4; a negative roof height
    // counts as flat.
    for (int side = block::kLeft; side <= block::kBelow; ++side)
        if (m.housesPerLot[side] > 0 && m.grid(side, block::kLots) > 0)
            f.ridge = std::max(f.ridge, block::EavesHeight(m.grid(side, block::kStoreys)) +
                                            std::max(0.0, m.grid(side, block::kRoofHeight)));
    // Takes in all layers, not the houses alone, because the GLB's extent is measured over all its
    // meshes, kerbs included.
    for (const site::Layer& layer : layers)
        for (const site::Feature& feature : layer.features)
            for (const auto& part : feature.parts)
                for (const site::Point& p : part) {
                    f.x1 = std::min(f.x1, p.x), f.y1 = std::min(f.y1, p.y);
                    f.x2 = std::max(f.x2, p.x), f.y2 = std::max(f.y2, p.y);
                }
    return f;
}

// Every edge used twice, once each way: the shell is closed and its faces
// agree on which side is out.
template <typename Rings>
std::string ClosedProblem(const Rings& rings) {
    // Counts by direction: the key 3-7 is another edge than 7-3.
    std::map<std::pair<long long, long long>, int> edges;
    // The modulo joins a ring's last vertex to its first: 1, 2, 3 gives 1-2, 2-3 and 3-1. A
    // neighbour across the first edge must then hold 2-1.
    for (const auto& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i) ++edges[{ring[i], ring[(i + 1) % ring.size()]}];
    for (const auto& [edge, count] : edges) {
        // Two uses the same way mean that a face is turned over against its neighbour, or that
        // more than two faces meet at the edge.
        if (count != 1)
            return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " used " +
                   std::to_string(count) + " times one way";
        // A hole shows here: the edges around a face left out have no partner running the other
        // way.
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != 1)
            return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " has no way back";
    }
    // An empty string means closed. No rings at all give it too, so the callers check the volume
    // as well.
    return {};
}

// The signed volume of the tetrahedron from the origin to the triangle a, b, c. Summed over a
// closed shell whose faces turn counter-clockwise seen from outside, the parts beyond the shell
// cancel and its volume is left. The unit points on x, y and z give 1/6; with two of them swapped,
// -1/6, so a shell turned inside out sums to less than nothing.
double Tetrahedra(const double* a, const double* b, const double* c) {
    return (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
            a[2] * (b[0] * c[1] - b[1] * c[0])) /
           6;
}

class MassingCase : public testing::TestWithParam<Case> {
protected:
    // The order matters: the massing needs the layers, and the figures need both model and layers.
    // The fixture is made anew for each test and case, so no test sees another's changes.
    void SetUp() override {
        model_ = DesignOf(GetParam());
        layers_ = site::BlockLayers(model_, balance::Prices{});
        massing_ = massing::MassingOf(layers_);
        figures_ = FiguresOf(model_, layers_);
        // A fatal failure in SetUp keeps the test's body from running, where 0 would otherwise be
        // compared with 0 and pass.
        ASSERT_GT(figures_.houses, 0) << "a case without houses checks no volume";
    }
    block::BlockModel model_;
    std::vector<site::Layer> layers_;
    Massing massing_;
    Figures figures_;
};

TEST_P(MassingCase, SolidsAreClosedOutwardAndHoldTheFiguresVolume) {
    // Stops at a wrong count, since the sum over the houses would then say little.
    ASSERT_EQ(static_cast<double>(massing_.houses.size()), figures_.houses);
    double sum = 0;
    for (const massing::House& h : massing_.houses) {
        // Both solids of a house must close: the box up to the eaves and the one with the roof on.
        for (const massing::Solid* s : {&h.flat, &h.gabled}) {
            std::vector<std::vector<long long>> rings;
            // The indices are widened so that the same check serves these rings and those read
            // from CityJSON.
            for (const massing::Face& f : s->faces) rings.emplace_back(f.ring.begin(), f.ring.end());
            EXPECT_EQ(ClosedProblem(rings), "");
        }
        const double gabled = massing::SignedVolume(h.gabled);
        // The tolerance is relative, so large and small houses are held to the same precision.
        EXPECT_NEAR(gabled, h.volume, 1e-9 * h.volume) << h.side << " lot " << h.lot;
        EXPECT_NEAR(massing::SignedVolume(h.flat), h.groundFloor * h.eavesHeight, 1e-9 * h.volume);
        // Spelled out in numbers, not taken from block::EavesHeight, so that a change there shows
        // here: one storey gives 2.8, two 5.4, three 8.0.
        EXPECT_EQ(h.eavesHeight, 2.8 + 2.6 * (h.storeys - 1));
        double top = 0;
        for (const massing::Vec3& v : h.gabled.vertices) top = std::max(top, v.z);
        // The highest vertex is the ridge, or the eaves where the roof height is zero or less.
        EXPECT_DOUBLE_EQ(top, h.eavesHeight + std::max(0.0, h.roofHeight));
        sum += gabled;
    }
    EXPECT_NEAR(sum, figures_.volume, 1e-3 * figures_.volume);
}

// Reads a GLB as a strict reader does: header, chunks, and the accessors'
// data as its views lay it out.
struct Glb {
    QJsonObject json;
    QByteArray bin;
    std::string problem;

    // A fault in the header or the JSON chunk's frame sets the problem and leaves json and bin
    // empty, so a test must look at the problem before anything else.
    explicit Glb(const std::string& bytes) {
        // Copied out with memcpy because an offset into the bytes need not be aligned for a 32-bit
        // read.
        const auto u32 = [&bytes](size_t at) {
            std::uint32_t v = 0;
            std::memcpy(&v, bytes.data() + at, 4);
            return v;
        };
        // The size comes first, so that the reads after it stay inside the bytes: 12 of file
        // header and 8 of the first chunk's header make 20. The length the header states must be
        // that of the whole file.
        if (bytes.size() < 20 || u32(0) != 0x46546C67 || u32(4) != 2 || u32(8) != bytes.size()) {
            problem = "bad header";
            return;
        }
        const std::uint32_t jsonLength = u32(12);
        // A chunk's length is a multiple of four by the format, which pads the JSON to reach it.
        if (u32(16) != 0x4E4F534A || jsonLength % 4 || 20 + jsonLength > bytes.size()) {
            problem = "bad JSON chunk";
            return;
        }
        QJsonParseError error;
        json = QJsonDocument::fromJson(QByteArray(bytes.data() + 20, jsonLength), &error).object();
        if (error.error != QJsonParseError::NoError) problem = error.errorString().toStdString();
        const size_t at = 20 + jsonLength;
        // The binary chunk begins right after the JSON, with its own length and type. Without one,
        // bin stays empty and the problem unset; Read then finds no data, which the tests' ASSERTs
        // catch.
        if (at + 8 <= bytes.size() && u32(at + 4) == 0x004E4942) bin = QByteArray(bytes.data() + at + 8, u32(at));
    }

    // Follows an accessor to its buffer view and copies the numbers out, taken as tightly packed.
    // The caller picks the T and the components that suit the accessor, such as float and 3 for
    // positions. Data that runs past the buffer or its view gives an empty vector.
    template <typename T>
    std::vector<T> Read(int accessor, int components) const {
        const QJsonObject a = json["accessors"][accessor].toObject();
        const QJsonObject v = json["bufferViews"][a["bufferView"].toInt()].toObject();
        // Counts single numbers, not elements: 8 positions of 3 are 24 floats, or 96 bytes.
        const qsizetype count = a["count"].toInt() * components;
        std::vector<T> out(count);
        // An offset left out of the JSON reads as 0, which is also the format's default.
        const qsizetype offset = v["byteOffset"].toInt() + a["byteOffset"].toInt();
        if (offset + count * qsizetype(sizeof(T)) > bin.size() ||
            count * qsizetype(sizeof(T)) > v["byteLength"].toInt())
            return {};
        std::memcpy(out.data(), bin.data() + offset, count * sizeof(T));
        return out;
    }

    // Gives -1 where no mesh has the name, which the caller must rule out before using it as an
    // index.
    int MeshNamed(const QString& name) const {
        const QJsonArray meshes = json["meshes"].toArray();
        for (int i = 0; i < meshes.size(); ++i)
            if (meshes[i]["name"].toString() == name) return i;
        return -1;
    }
};

TEST_P(MassingCase, GlbHoldsTheHousesVolumeAndTheBlocksExtent) {
    const Glb glb(massing::GlbOf(massing::MeshesOf(massing_), GetParam().placement));
    ASSERT_EQ(glb.problem, "");
    const int houses = glb.MeshNamed("houses");
    ASSERT_GE(houses, 0);
    const QJsonObject primitive = glb.json["meshes"][houses]["primitives"][0].toObject();
    const std::vector<float> positions = glb.Read<float>(primitive["attributes"]["POSITION"].toInt(), 3);
    const std::vector<std::uint32_t> indices = glb.Read<std::uint32_t>(primitive["indices"].toInt(), 1);
    ASSERT_FALSE(positions.empty());
    // The loop below takes three indices at a time and would read past the end on a rest of one or
    // two.
    ASSERT_EQ(indices.size() % 3, 0u);
    double volume = 0;
    for (size_t t = 0; t < indices.size(); t += 3) {
        double p[3][3];
        for (int k = 0; k < 3; ++k) {
            // Must stop the test, not only fail it: the next line reads the positions at this
            // index.
            ASSERT_LT(indices[t + k], positions.size() / 3);
            // Back from y up, z south to east, north, up.
            const float* v = &positions[3 * indices[t + k]];
            // The point (3, 9.4, -5) becomes (3, 5, 9.4). The change of axes is a rotation, not a
            // mirroring, so the triangles keep their turn and the volume its sign.
            p[k][0] = v[0], p[k][1] = -v[2], p[k][2] = v[1];
        }
        volume += Tetrahedra(p[0], p[1], p[2]);
    }
    EXPECT_NEAR(volume, figures_.volume, 1e-3 * figures_.volume);

    // Every mesh together spans the block with what the plan draws beside
    // it, and rises to the tallest ridge.
    double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
    for (const QJsonValue mesh : glb.json["meshes"].toArray()) {
        const int accessor = mesh["primitives"][0]["attributes"]["POSITION"].toInt();
        const QJsonObject a = glb.json["accessors"][accessor].toObject();
        const std::vector<float> data = glb.Read<float>(accessor, 3);
        ASSERT_FALSE(data.empty());
        for (int k = 0; k < 3; ++k) {
            // Kept as floats, the type stored, so that the accessor's min and max can be compared
            // exactly.
            float lo = data[k], hi = data[k];
            for (size_t i = k; i < data.size(); i += 3) lo = std::min(lo, data[i]), hi = std::max(hi, data[i]);
            EXPECT_EQ(a["min"][k].toDouble(), lo);
            EXPECT_EQ(a["max"][k].toDouble(), hi);
            low[k] = std::min(low[k], double(lo));
            high[k] = std::max(high[k], double(hi));
        }
    }
    // The kerbs' strips reach half their width past their lines.
    const double cm = 0.01, strip = massing::kKerbWidth / 2 + cm;
    EXPECT_NEAR(low[0], figures_.x1, strip);
    EXPECT_NEAR(high[0], figures_.x2, strip);
    // North is minus z, so the ends trade places: the highest z is the southern edge and the
    // lowest the northern.
    EXPECT_NEAR(-high[2], figures_.y1, strip);
    EXPECT_NEAR(-low[2], figures_.y2, strip);
    EXPECT_NEAR(low[1], 0, cm);
    EXPECT_NEAR(high[1], figures_.ridge, cm);

    // The placement sits on the scene's root node alone. The vertices stay local, since a float
    // near 463000 moves in steps of some 3 cm.
    const QJsonObject root = glb.json["nodes"][glb.json["scenes"][0]["nodes"][0].toInt()].toObject();
    if (const auto& p = GetParam().placement) {
        EXPECT_EQ(root["translation"][0].toDouble(), p->x);
        EXPECT_EQ(root["translation"][2].toDouble(), -p->y);
        // The turn is about the upright y axis, so the quaternion holds the sine of half the angle
        // in y and the cosine in w. For 30 degrees these are sin 15 and cos 15; atan2 gives 15
        // back and doubling it 30. It keeps the sign too, as for the case of -120.
        EXPECT_NEAR(2 * std::atan2(root["rotation"][1].toDouble(), root["rotation"][3].toDouble()) * 180 / M_PI,
                    p->rotation, 1e-9);
        EXPECT_EQ(root["extras"]["crs"].toString().toStdString(), "EPSG:" + std::to_string(p->epsg));
    } else {
        EXPECT_FALSE(root.contains("translation"));
    }
}

struct CityJson {
    QJsonObject json;
    // Stays zero if the transform is missing, and the solids then fail for having no volume.
    double scale[3] = {0, 0, 0};

    // The transform's translation is not read: the volumes need only differences between vertices.
    explicit CityJson(const std::string& text) {
        json = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
        const QJsonArray s = json.value("transform")["scale"].toArray();
        for (int k = 0; k < 3; ++k) scale[k] = s[k].toDouble();
    }
};

TEST_P(MassingCase, CityJsonHasABuildingAHouseWithClosedOutwardSolids) {
    const auto& placement = GetParam().placement;
    const CityJson city(massing::CityJsonOf(massing_, placement, 1));
    ASSERT_EQ(city.json["type"].toString(), "CityJSON");
    const QJsonArray vertices = city.json["vertices"].toArray();
    // CityJSON stores its vertices as whole numbers, and the scale turns them into metres.
    for (const QJsonValue v : vertices)
        for (const QJsonValue c : v.toArray()) ASSERT_TRUE(c.isDouble() && c.toDouble() == std::floor(c.toDouble()));
    int buildings = 0;
    double volume = 0;
    const QJsonObject objects = city.json["CityObjects"].toObject();
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const QJsonObject object = it->toObject();
        // Other city objects may share the file; only buildings are counted against the houses.
        if (object["type"].toString() != "Building") continue;
        ++buildings;
        const QJsonObject attributes = object["attributes"].toObject();
        EXPECT_DOUBLE_EQ(attributes["eaves_height_m"].toDouble(), block::EavesHeight(attributes["storeys"].toDouble()));
        QStringList lods;
        for (const QJsonValue geometry : object["geometry"].toArray()) {
            lods << geometry["lod"].toString();
            ASSERT_EQ(geometry["type"].toString(), "Solid");
            // The first boundary of a solid is its outer shell.
            const QJsonArray shell = geometry["boundaries"][0].toArray();
            std::vector<std::vector<long long>> rings;
            double solid = 0, area = 0;
            for (const QJsonValue surface : shell) {
                // The first ring of a surface is its outline.
                const QJsonArray ring = surface[0].toArray();
                rings.emplace_back();
                for (const QJsonValue i : ring) rings.back().push_back(i.toInt());
                // Local to the first vertex, so that placed coordinates keep their digits.
                const QJsonArray origin = vertices[rings.front()[0]].toArray();
                // Subtracts the whole numbers before scaling, so the difference is exact and the
                // rounding stays small.
                const auto at = [&](long long i, double* p) {
                    for (int k = 0; k < 3; ++k)
                        p[k] = (vertices[i][k].toDouble() - origin[k].toDouble()) * city.scale[k];
                };
                double a[3], b[3], c[3];
                at(rings.back()[0], a);
                // Fans the face out from its first vertex: a ring of four gives the triangles
                // 0-1-2 and 0-2-3.
                for (size_t i = 1; i + 1 < rings.back().size(); ++i) {
                    at(rings.back()[i], b);
                    at(rings.back()[i + 1], c);
                    solid += Tetrahedra(a, b, c);
                    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
                    const double w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
                    // Half the length of the cross product is the triangle's area. The sum over
                    // the shell sets how far rounding may shift the volume.
                    area +=
                        std::hypot(u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]) / 2;
                }
            }
            EXPECT_EQ(ClosedProblem(rings), "") << it.key().toStdString();
            EXPECT_GT(solid, 0) << it.key().toStdString();
            // One meaning for each face of the shell, so the two lists must be equally long.
            const QJsonArray semantics = geometry["semantics"]["values"][0].toArray();
            EXPECT_EQ(semantics.size(), shell.size());
            // Only this level is added up, as the house's other solid would count it twice. With
            // 200 square metres of faces the volume may be 0.2 cubic metres off.
            if (geometry["lod"].toString() == "2.2") {
                volume += solid;
                // Each face may move by the half millimetre of the vertices' rounding.
                EXPECT_NEAR(solid, attributes["volume_m3"].toDouble(), area * 1e-3);
            }
        }
        // Each building carries both levels of detail, once each and in this order.
        EXPECT_EQ(lods.join(QLatin1Char(' ')).toStdString(), "1.2 2.2");
    }
    EXPECT_EQ(buildings, figures_.houses);
    EXPECT_NEAR(volume, figures_.volume, 1e-3 * figures_.volume);
    if (placement) {
        // The national grid's code 28992 covers only the plane; its compound system 7415 adds the
        // height. Other codes are expected as they are.
        const std::string expected = "https://www.opengis.net/def/crs/EPSG/0/" +
                                     std::to_string(placement->epsg == 28992 ? 7415 : placement->epsg);
        EXPECT_EQ(city.json["metadata"]["referenceSystem"].toString().toStdString(), expected);
    } else {
        EXPECT_FALSE(city.json.contains("metadata"));
    }
}

// GoogleTest takes only letters, digits and underscores in these names: "random 12 placed" becomes
// random_12_placed. The cast is needed because isalnum is undefined for a negative char.
INSTANTIATE_TEST_SUITE_P(Designs, MassingCase, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// The rule: eaves plus half the roof over the ground floor; the ridge runs
// along the footprint's first edge, half way across.
// Each house outlines its two gable walls, where it meets the next house or
// ends its row, on the faces beside them: a strip an edge above the ground,
// on the house, facing out. Only the 3D view draws them: the files' meshes
// hold none.
TEST_P(MassingCase, PartyWallsOutlineEachHousesGableWalls) {
    const massing::Mesh walls = massing::PartyWallsOf(massing_);
    size_t strips = 0;
    // A gable wall has five edges, four of them off the ground, which makes 8 for the two walls.
    // Without a roof the wall is a rectangle with three such edges, which makes 6.
    for (const massing::House& h : massing_.houses) strips += h.roofHeight > 0 ? 8 : 6;
    ASSERT_GT(strips, 0u);
    // A strip is two triangles over four corners: 6 indices and 12 floats. A house with a roof so
    // takes 48 indices and 96 floats.
    ASSERT_EQ(walls.indices.size(), strips * 6);
    ASSERT_EQ(walls.positions.size(), strips * 4 * 3);
    ASSERT_EQ(walls.normals.size(), walls.positions.size());
    // Every corner on its house, in glTF's axes (x east, y up, z south).
    size_t vertex = 0;
    // Walks the houses and the strips side by side, so it relies on the strips coming in the order
    // of the houses.
    for (const massing::House& h : massing_.houses) {
        double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300, top = 0;
        for (const massing::Vec3& v : h.gabled.vertices) {
            x1 = std::min(x1, v.x), y1 = std::min(y1, v.y), x2 = std::max(x2, v.x), y2 = std::max(y2, v.y);
            top = std::max(top, v.z);
        }
        // The strips lie a lift off the faces to be seen in front of them; the rest allows for the
        // rounding to floats.
        const double slack = massing::kPartyWallLift + 1e-4;
        // Four corners a strip, 32 or 24 a house. The vertex runs on from one house to the next
        // and is not set back.
        for (size_t n = 0; n < (h.roofHeight > 0 ? 8u : 6u) * 4; ++n, ++vertex) {
            const float* p = &walls.positions[vertex * 3];
            EXPECT_GE(p[0], x1 - slack);
            EXPECT_LE(p[0], x2 + slack);
            EXPECT_GE(-p[2], y1 - slack);
            EXPECT_LE(-p[2], y2 + slack);
            EXPECT_GE(p[1], -slack);
            EXPECT_LE(p[1], top + slack);
        }
    }
    // Each triangle turns counter-clockwise about its normal: seen from outside.
    for (size_t t = 0; t < walls.indices.size(); t += 3) {
        const float* a = &walls.positions[walls.indices[t] * 3];
        const float* b = &walls.positions[walls.indices[t + 1] * 3];
        const float* c = &walls.positions[walls.indices[t + 2] * 3];
        // The normal of the triangle's first corner stands for the whole triangle.
        const float* n = &walls.normals[walls.indices[t] * 3];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        // The cross product points to the side from which the corners run counter-clockwise. A
        // positive product with the normal means that both point the same way.
        EXPECT_GT(cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2], 0) << "triangle " << t / 3;
    }
    for (const massing::Mesh& mesh : massing::MeshesOf(massing_)) EXPECT_NE(mesh.name, walls.name);
}

TEST(GabledSolid, HoldsFootprintTimesEavesAndHalfTheRoof) {
    // The first edge runs along x and the house is 10 deep, which puts the ridge at y = 5.
    const std::vector<site::Point> footprint = {{0, 0}, {6, 0}, {6, 10}, {0, 10}};
    const massing::Solid s = massing::GabledSolid(footprint, block::EavesHeight(2), 4);
    // 60 square metres times 5.4 of wall and half of the 4 of roof make 444.
    EXPECT_DOUBLE_EQ(massing::SignedVolume(s), 60 * (5.4 + 2));
    int ridge = 0;
    for (const massing::Vec3& v : s.vertices)
        if (v.z == 9.4) {
            ++ridge;
            EXPECT_EQ(v.y, 5);
        }
    // The ridge's two ends, each a single vertex shared by the faces that meet there.
    EXPECT_EQ(ridge, 2);
    // No roof: the flat box, with no face of no area.
    const massing::Solid flat = massing::GabledSolid(footprint, 2.8, 0);
    EXPECT_DOUBLE_EQ(massing::SignedVolume(flat), 60 * 2.8);
    // Floor, top and four walls.
    EXPECT_EQ(flat.faces.size(), 6u);
}

// The ridge runs along the street: north on the left and right, east above and below.
TEST(MassingOf, RidgesRunAlongTheirStreet) {
    block::BlockModel m;
    m.LoadBlockDefaults();
    const Massing massing = massing::MassingOf(site::BlockLayers(m, balance::Prices{}));
    // Indexed by side from 1 to 4; the first entry is not used.
    int sides[5] = {};
    for (const massing::House& h : massing.houses) {
        std::vector<massing::Vec3> ridge;
        for (const massing::Vec3& v : h.gabled.vertices)
            if (v.z > h.eavesHeight) ridge.push_back(v);
        // The vertices above the eaves are the ridge's ends. A flat roof has none and would fail
        // here, so this needs a design whose houses all have roofs.
        ASSERT_EQ(ridge.size(), 2u);
        const bool north = h.side == "left" || h.side == "right";
        // A ridge running north has the same x at both ends, one running east the same y.
        EXPECT_NEAR(north ? ridge[0].x - ridge[1].x : ridge[0].y - ridge[1].y, 0, 1e-9) << h.side;
        for (int s = 1; s <= 4; ++s) sides[s] += h.side == block::kSideNames[s];
    }
    // A side without houses would pass the loop above with nothing checked.
    for (int s = 1; s <= 4; ++s) EXPECT_GT(sides[s], 0) << block::kSideNames[s];
}

// Returns what the tool prints, errors and all, and leaves its exit code aside, so the callers
// judge by the text. A tool that can't start gives "did not finish" as well, like one still
// running after two minutes.
std::string RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) return "did not finish";
    return process.readAll().toStdString();
}

// The interpreter whose jsonschema Debian installs; a python3 first on the
// path, such as a version manager's, may lack it.
QString PythonWithJsonSchema() {
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import jsonschema")});
        // The exit code means something only after a normal exit, so a crash is ruled out first. A
        // python3 that isn't there fails the wait.
        if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return python;
    }
    // An empty string means that no interpreter can import the module.
    return {};
}

// The Khronos validator reads every file with no error.
TEST(OutsideReaders, KhronosValidatorFindsNoError) {
    const QString module = QStringLiteral(GRIDVALE_TOOLS_DIR "/node_modules/gltf-validator");
    if (!QFile::exists(module))
        GTEST_SKIP() << "gltf-validator is not installed in " GRIDVALE_TOOLS_DIR " (scripts/test installs it)";
    QTemporaryDir dir;
    for (const Case& c : kCases) {
        block::BlockModel m = DesignOf(c);
        const std::string bytes =
            massing::GlbOf(massing::MeshesOf(massing::MassingOf(site::BlockLayers(m, balance::Prices{}))), c.placement);
        const QString path = dir.filePath(QStringLiteral("block.glb"));
        // Each case writes over the one before it, as opening for writing empties the file.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Closed before the tool runs, or part of the bytes could still be in the buffer and not
        // on the disk.
        file.close();
        const std::string report =
            RunTool("node", {QStringLiteral(GRIDVALE_TEST_SOURCE_DIR "/validate_gltf.js"), module, path});
        // Searching backwards from position 0 asks whether the report begins with these words.
        // What follows them doesn't matter, but a warning fails as an error does.
        EXPECT_EQ(report.rfind("errors 0 warnings 0", 0), 0u) << c.name << ":\n" << report;
    }
}

// The official CityJSON 2.0 schema takes every file.
TEST(OutsideReaders, CityJsonSchemaTakesTheFile) {
    const QDir shared(QStringLiteral(GRIDVALE_SOURCE_DIR "/../shared/cityjson"));
    const QStringList schemas = shared.entryList({QStringLiteral("cityjson-2.0*.schema.json")}, QDir::Files);
    // A missing schema skips the test, while a missing Python module below fails it.
    if (schemas.isEmpty()) GTEST_SKIP() << "no CityJSON 2.0 schema in " << shared.absolutePath().toStdString();
    const QString python = PythonWithJsonSchema();
    ASSERT_FALSE(python.isEmpty()) << "no python3 with jsonschema (scripts/install-deps installs python3-jsonschema)";
    QTemporaryDir dir;
    // The schema's reader takes some 10 s for 100 kB: the smaller cases.
    for (const Case& c : {kCases[0], kCases[1], kCases[4]}) {
        block::BlockModel m = DesignOf(c);
        const std::string text =
            massing::CityJsonOf(massing::MassingOf(site::BlockLayers(m, balance::Prices{})), c.placement, 1);
        const QString path = dir.filePath(QStringLiteral("block.city.json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        const std::string report = RunTool(python, {QStringLiteral(GRIDVALE_TEST_SOURCE_DIR "/validate_cityjson.py"),
                                                       shared.filePath(schemas.front()), path});
        // The whole output must match, so any further line from the script fails the case and is
        // shown.
        EXPECT_EQ(report, "valid\n") << c.name;
    }
}

}  // namespace
