// The site's layers add up to the block's figures, where the figures count
// what the plan draws; each place where they count otherwise is named
// below and in docs/site.md.

#include "site/Features.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "block/BlockModel.h"
#include "block/BlockValues.h"
#include "block/DensityFigures.h"
#include "block/SummaryFigures.h"
#include "site/Placement.h"
#include "site/SiteChecks.h"

namespace {

using block::kAbove, block::kBelow, block::kLeft, block::kRight;

// The result refers into the vector passed in, so the caller has to keep that vector alive. A
// missing layer throws, which GoogleTest reports as a failure of the test.
const site::Layer& LayerNamed(const std::vector<site::Layer>& layers, const std::string& name) {
    const auto found = std::find_if(layers.begin(), layers.end(), [&](const site::Layer& l) { return l.name == name; });
    if (found == layers.end()) throw std::runtime_error("no layer " + name);
    return *found;
}

double AreaOf(const site::Layer& layer) {
    double sum = 0;
    for (const site::Feature& f : layer.features) sum += site::Area(f);
    return sum;
}

// The index found also applies to the values of the layer's features, which are stored in the
// order of the fields.
int FieldIndex(const site::Layer& layer, const std::string& name) {
    for (size_t i = 0; i < layer.fields.size(); ++i)
        if (layer.fields[i].name == name) return static_cast<int>(i);
    throw std::runtime_error("no field " + name + " in " + layer.name);
}

double Sum(const site::Layer& layer, const std::string& field) {
    const int i = FieldIndex(layer, field);
    double sum = 0;
    for (const site::Feature& f : layer.features) {
        const site::Value& v = f.values.at(i);
        // A number may be stored as a double or as a 64-bit integer. A text field is neither, and
        // std::get then throws instead of adding nonsense.
        sum += std::holds_alternative<double>(v) ? std::get<double>(v) : static_cast<double>(std::get<std::int64_t>(v));
    }
    return sum;
}

// Compares the layers with the expected figures in two ways: by the area of the drawn shapes and
// by the sums of the fields written with them. A shape and its field can thus not drift apart
// unnoticed. The text in what tells which block failed.
void ExpectSumsAddUp(const block::BlockModel& m, const std::string& what) {
    const std::vector<site::Layer> layers = site::BlockLayers(m, balance::Prices{});
    const checks::Expected e = checks::ExpectedOf(m);
    // The surface is in hectares, so times 10000 gives square metres. A block of 0.60 ha has a
    // scale of 6000 and a tolerance of 0.000006 m2; the floor of 1 keeps a tiny block from asking
    // for more precision than doubles give.
    const double scale = std::max(1.0, 10000 * m.totalSurface);
    const double tolerance = 1e-9 * scale;
    const site::Layer& houses = LayerNamed(layers, site::layers::kHouses);
    // One feature per house, so the count must match exactly, without a tolerance.
    EXPECT_EQ(static_cast<double>(houses.features.size()), e.houses) << what;
    EXPECT_NEAR(AreaOf(houses), e.footprint, tolerance) << what;
    EXPECT_NEAR(Sum(houses, "ground_floor_m2"), e.footprint, tolerance) << what;
    EXPECT_NEAR(Sum(houses, "floor_space_m2"), e.floorSpace, 1e-9 * std::max(1.0, e.floorSpace)) << what;
    EXPECT_NEAR(Sum(houses, "volume_m3"), e.volume, 1e-9 * std::max(1.0, e.volume)) << what;
    const site::Layer& lots = LayerNamed(layers, site::layers::kLots);
    EXPECT_NEAR(AreaOf(lots), e.lots, tolerance) << what;
    EXPECT_NEAR(Sum(lots, "surface_m2"), e.lots, tolerance) << what;
    EXPECT_NEAR(Sum(lots, "houses"), e.houses, 1e-9) << what;
    // Gardens are the lots less the buildings on them.
    EXPECT_NEAR(AreaOf(LayerNamed(layers, site::layers::kGardens)) + AreaOf(houses) + e.unhoused, AreaOf(lots),
                tolerance)
        << what;
    EXPECT_NEAR(AreaOf(LayerNamed(layers, site::layers::kPaved)), e.paved, tolerance) << what;
    EXPECT_NEAR(AreaOf(LayerNamed(layers, site::layers::kGreen)), e.green, tolerance) << what;
    EXPECT_EQ(Sum(LayerNamed(layers, site::layers::kParking), "spaces"), e.parking) << what;
    // The block is the mesh between the streets' centre lines, as its surface figure says.
    const site::Layer& outline = LayerNamed(layers, site::layers::kBlock);
    // A fatal failure leaves this helper but not the test that called it, so a loop over many
    // blocks goes on.
    ASSERT_EQ(outline.features.size(), 1u) << what;
    EXPECT_NEAR(AreaOf(outline), 10000 * m.totalSurface, tolerance) << what;
}

TEST(SiteFeatures, TheDefaultBlockAddsUpToItsFigures) {
    block::BlockModel m;
    m.LoadBlockDefaults();
    ExpectSumsAddUp(m, "default block");
}

TEST(SiteFeatures, RandomPlausibleBlocksAddUpToTheirFigures) {
    // The seed goes into the message, so a failing design can be built again by itself.
    for (std::uint64_t seed = 1; seed <= 200; ++seed)
        ExpectSumsAddUp(checks::PlausibleDesign(seed), "seed " + std::to_string(seed));
}

TEST(SiteFeatures, AWideBackPathCountsAsTheDocsSay) {
    block::BlockModel m;
    m.LoadBlockDefaults();
    // Changes the left side alone, so the strip looked for below belongs to that side.
    m.EnterCell(kLeft, block::kBackPath, 6, block::BlockModel::Entry::Leave);
    ExpectSumsAddUp(m, "back path 6 m");
    const std::vector<site::Layer> layers = site::BlockLayers(m, balance::Prices{});
    const site::Layer& green = LayerNamed(layers, site::layers::kGreen);
    const auto strip = std::find_if(green.features.begin(), green.features.end(), [&](const site::Feature& f) {
        return std::get<std::string>(f.values[FieldIndex(green, "part")]) == "back path";
    });
    // Checked before strip is dereferenced, which would be undefined at the end of the list.
    ASSERT_NE(strip, green.features.end());
    // The strip drawn is half of the 6 m path, 3 m, along the whole row.
    EXPECT_NEAR(site::Area(*strip), 3 * m.grid(kLeft, block::kRowLength), 1e-9);
}

TEST(SiteFeatures, FlatsShareTheirLotsBuildingOneStripEach) {
    block::BlockModel m;
    m.LoadBlockDefaults();
    for (int side = kLeft; side <= kBelow; ++side)
        m.EnterCell(side, block::kStoreys, 6, block::BlockModel::Entry::Leave);
    // Makes sure that the case is reached: with one house to a lot, the sums would say nothing
    // about shared buildings.
    ASSERT_GT(m.housesPerLot[kLeft], 1);
    ExpectSumsAddUp(m, "six storeys");
}

TEST(SiteFeatures, PolygonsAreCounterClockwiseAndKerbsAreTheEightChains) {
    block::BlockModel m;
    m.LoadBlockDefaults();
    const std::vector<site::Layer> layers = site::BlockLayers(m, balance::Prices{});
    for (const site::Layer& layer : layers) {
        // Direction has a meaning for closed rings; layers of another geometry, such as lines, are
        // skipped.
        if (layer.geometry != site::GeometryType::MultiPolygon) continue;
        for (const site::Feature& f : layer.features) {
            ASSERT_EQ(f.values.size(), layer.fields.size()) << layer.name;
            for (const auto& ring : f.parts) {
                // Each ring is measured in a feature of its own. In a sum over the parts, a ring
                // running the wrong way could be hidden by a larger one.
                site::Feature one;
                one.parts = {ring};
                EXPECT_GT(site::Area(one), 0) << layer.name;
            }
        }
    }
    const site::Layer& kerbs = LayerNamed(layers, site::layers::kKerbs);
    ASSERT_EQ(kerbs.features.size(), 8u);
    // The left block kerb runs at half the left street from the mesh's left line.
    const auto& left = kerbs.features[0].parts[0];
    const double x = m.grid(kLeft, block::kStreetWidth) / 2;
    // One point on the expected line is enough, since the chain also has points elsewhere. A
    // street 12 m wide would put that line at x = 6.
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [&](const site::Point& p) { return std::fabs(p.x - x) < 1e-9; }));
}

TEST(SiteFeatures, KeyFiguresHoldEveryValueOfTheJson) {
    block::BlockModel m;
    m.LoadBlockDefaults();
    const std::vector<site::Layer> layers = site::BlockLayers(m, balance::Prices{});
    const site::Layer& figures = LayerNamed(layers, site::layers::kKeyFigures);
    const std::vector<std::string>& keys = block::BlockValueKeys();
    // Equal sizes are needed before features and keys are compared by the same index.
    ASSERT_EQ(figures.features.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(std::get<std::string>(figures.features[i].values[0]), keys[i]);
        const double value = std::get<double>(figures.features[i].values[3]);
        const double expected = *block::BlockValueOf(m, balance::Prices{}, keys[i]);
        // NaN is not equal to itself, so a figure without a value needs this test of its own;
        // EXPECT_EQ would fail even when both sides agree.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(value)) << keys[i];
        } else {
            EXPECT_EQ(value, expected) << keys[i];
        }
    }
    // The block layer's fields are the rows of the figure tables.
    const site::Layer& outline = LayerNamed(layers, site::layers::kBlock);
    EXPECT_EQ(outline.fields.size(), keys.size() - block::kModelValues.size());
    // FieldIndex throws for an unknown name, so not throwing is the proof that the field is there.
    for (const char* figure : {"Won", "dichtheid", "fsi", "gsi", "osr", "layers", "landBalance"})
        EXPECT_NO_THROW(FieldIndex(outline, figure)) << figure;
    EXPECT_EQ(std::get<double>(outline.features[0].values[FieldIndex(outline, "Won")]), m.totalHouses);
}

TEST(SitePlacement, TurnsAboutTheReferencePointThenMoves) {
    site::Placement p;
    p.x = 155000;
    p.y = 463000;
    p.rotation = 90;
    // A quarter turn counter-clockwise takes (100, 0) to (0, 100), and the move then gives
    // (155000, 463100). Moving first would swing the whole offset round as well.
    const site::Point east = site::Place(p, {100, 0}, 1);
    EXPECT_NEAR(east.x, 155000, 1e-3);
    EXPECT_NEAR(east.y, 463100, 1e-3);
    p.rotation = 0;
    // A system in US survey feet holds more units per metre.
    const site::Point feet = site::Place(p, {1200, 0}, 1200.0 / 3937);
    EXPECT_NEAR(feet.x, 155000 + 3937, 1e-6);
}

// The member says holds a part of the expected message, which is searched for and not compared in
// full.
struct BadPlacement {
    const char* text;
    const char* says;
};

TEST(SitePlacement, RefusesWhatIsNoPlacement) {
    // The form is checked before the numbers, and the numbers from left to right: with "1,," both
    // y and the rotation are empty, and y is named. A value too large for a double, such as 1e400,
    // counts as no number, while 1000000001 is one but lies just out of range.
    const BadPlacement cases[] = {
        {"", "expected EPSG:CODE"},
        {"28992,1,2", "expected EPSG:CODE"},
        {"EPSG:28992,1", "expected EPSG:CODE"},
        {"EPSG:28992,1,2,3,4", "expected EPSG:CODE"},
        {"EPSG:,1,2", "expected EPSG:CODE"},
        {"EPSG:-5,1,2", "expected EPSG:CODE"},
        {"EPSG:28992x,1,2", "expected EPSG:CODE"},
        {"EPSG:28992,abc,2", "the x \"abc\" is not a number"},
        {"EPSG:28992,1,,", "the y \"\" is not a number"},
        {"EPSG:28992,1,2,nan", "the rotation \"nan\" is not a number"},
        {"EPSG:28992,inf,2", "the x \"inf\" is not a number"},
        {"EPSG:28992,1e400,2", "the x \"1e400\" is not a number"},
        {"EPSG:28992,1 ,2", "the x \"1 \" is not a number"},
        {"EPSG:28992,1,2,1,5", "expected EPSG:CODE"},
        {"EPSG:28992,1000000001,2", "the x must lie between -1000000000 and 1000000000"},
        {"EPSG:28992,1,-1e10", "the y must lie between"},
        {"EPSG:28992,1,2,361", "the rotation must lie between -360 and 360"},
    };
    for (const BadPlacement& c : cases) {
        const auto parsed = site::ParsePlacement(c.text);
        ASSERT_TRUE(std::holds_alternative<status::Message>(parsed)) << c.text;
        EXPECT_NE(std::get<status::Message>(parsed).English().find(c.says), std::string::npos)
            << c.text << ": " << std::get<status::Message>(parsed).English();
    }
}

TEST(SitePlacement, ReadsTheExtremesItTakes) {
    const struct {
        const char* text;
        site::Placement placement;
    } cases[] = {
        {"EPSG:28992,155000,463000", {28992, 155000, 463000, 0}},
        {"EPSG:32631,-1e9,1e9,-360", {32631, -1e9, 1e9, -360}},
        {"EPSG:3857,+0.5,-0,360", {3857, 0.5, 0, 360}},
    };
    for (const auto& c : cases) {
        const auto parsed = site::ParsePlacement(c.text);
        ASSERT_TRUE(std::holds_alternative<site::Placement>(parsed)) << c.text;
        EXPECT_EQ(std::get<site::Placement>(parsed), c.placement) << c.text;
    }
}

}  // namespace
