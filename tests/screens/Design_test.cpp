#include "screens/Design.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string_view>

#include "QtApp.h"
#include "TestFiles.h"
#include "balance/Prices.h"
#include "block/BlockValues.h"
#include "render/ShapesJson.h"
#include "screens/BlockScreen.h"
#include "site/Features.h"
#include "site/SiteChecks.h"

namespace {

using screens::BlockScreen;

// Everything a block screen shows: every cell text, every label, the plan.
std::string Shown(const BlockScreen& screen) {
    std::string text;
    for (int side = 1; side <= 4; ++side)
        for (int row = 0; row <= block::kRows; ++row) text += screen.CellText(side, row).toStdString() + "|";
    for (const block::SummaryFigure& figure : block::kSummaryFigures)
        text += screen.Label(figure.key).toStdString() + "|";
    text += screen.Label(block::kScaleKey).toStdString() + "|";
    if (const std::optional<site::Placement>& p = screen.Placement()) {
        char placed[200];
        std::snprintf(placed, sizeof placed, "EPSG:%d %.17g %.17g %.17g|", p->epsg, p->x, p->y, p->rotation);
        text += placed;
    }
    return text + render::ShapesToJson(screen.Picture1());
}

// A seeded sequence of what a user does on the block screen: typing into
// input cells (sometimes values the program repairs), double-clicks in the
// left column, leaving calculated cells, scale clicks.
void RandomActions(BlockScreen& screen, std::mt19937& random, int count) {
    std::uniform_int_distribution<int> kind(0, 9), side(1, 4), row(1, block::kRows);
    const char* values[] = {"0",  "1",   "2.5", "3",    "5",  "5.4", "7",        "12",         "40",  "90",
                            "-1", "150", "0.2", "1000", "-7", "-40", "0.000001", "1000000000", "-0.5"};
    std::uniform_int_distribution<int> value(0, std::size(values) - 1);
    for (int i = 0; i < count; ++i) {
        const int k = kind(random);
        int s = side(random), r = row(random);
        if (k <= 5) {
            if (!block::IsInputCell(s, r)) continue;
            EXPECT_TRUE(screen.SetCellText(s, r, values[value(random)]).ok());
            (void)screen.LostFocus(s, r);
        } else if (k <= 7) {
            s = block::kLeft;
            if (block::IsInputCell(s, r)) {
                EXPECT_TRUE(screen.SetCellText(s, r, values[value(random)]).ok());
            }
            (void)screen.DblClick(s, r);
        } else if (k == 8) {
            (void)screen.LostFocus(s, r);
        } else {
            screen.ClickScale();
        }
    }
}

// A file as an earlier version of the program would have written it:
// without a digest, and in version 1 without prices or a placement.
QByteArray AsVersion(const QByteArray& json, int version) {
    QJsonObject root = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(root.value("version").toInt(), screens::kDesignFormatVersion);
    root.remove("digest");
    if (version < 2) {
        root.remove("prices");
        root.remove("placement");
    }
    root["version"] = version;
    return QJsonDocument(root).toJson();
}

// Opens a file, without a digest, that holds a typed cell at a far end of
// what a file may hold: the screen then shows what the program makes of it.
void OpenExtremeCell(BlockScreen& screen, std::mt19937& random, const QString& path) {
    const double extremes[] = {1e50, -1e50, 1e-50, -1e-50, 1e17, 3.55e-15, 1e9, -1e9};
    std::uniform_int_distribution<int> extreme(0, std::size(extremes) - 1), side(1, 4), row(1, block::kRows);
    int s = side(random), r = row(random);
    while (!block::IsInputCell(s, r)) s = side(random), r = row(random);
    screens::Design design = screen.CurrentDesign();
    design.model.grid(s, r) = extremes[extreme(random)];
    QJsonObject root = QJsonDocument::fromJson(screens::DesignToJson(design)).object();
    root.remove("digest");
    WriteAll(path, QJsonDocument(root).toJson());
    const screens::Status status = screen.OpenDesign(path);
    ASSERT_TRUE(status.ok()) << status.message();
}

class DesignTest : public ::testing::Test {
protected:
    DesignTest() : numbers(QLocale::c()) {}
    QString Path(const QString& name) const { return dir.filePath(name); }
    screens::RecordingMessageSink messages;
    screens::NumberText numbers;
    QTemporaryDir dir;
};

// Random designs saved and opened show exactly what they showed, save the
// same file again, and the same further actions give the same results on
// both; so do the same files as earlier versions wrote them, without a
// digest. The designs hold the program's repairs (negative gardens, lots too
// short, zero lot surfaces) and values at the ends of what typing and files
// take.
TEST_F(DesignTest, OpeningIsExactForRandomDesigns) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        BlockScreen original(messages, numbers);
        original.Load();
        RandomActions(original, random, 12);
        if (seed % 4 == 0) {
            OpenExtremeCell(original, random, Path("extreme.gridvale"));
            RandomActions(original, random, seed % 3);
        }
        std::mt19937_64 placing(seed);
        if (const std::optional<site::Placement> placement = checks::RandomPlacement(placing)) {
            ASSERT_TRUE(original.PlaceOnSite(*placement).ok());
        }
        original.SetDesignName(QStringLiteral("Variant %1").arg(seed));
        const QString path = Path(QStringLiteral("d%1.gridvale").arg(seed));
        ASSERT_TRUE(original.SaveDesignAs(path).ok());
        const QByteArray saved = ReadAll(path);

        messages.messages.clear();
        BlockScreen opened(messages, numbers);
        opened.Load();
        ASSERT_TRUE(opened.OpenDesign(path).ok());
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        EXPECT_EQ(opened.DesignName(), original.DesignName());
        EXPECT_EQ(opened.Placement(), original.Placement());
        EXPECT_EQ(Shown(opened), Shown(original));
        EXPECT_EQ(screens::DesignToJson(opened.CurrentDesign()), saved);

        for (const int version : {1, 2}) {
            if (version == 1 && original.Placement()) continue;
            SCOPED_TRACE(version);
            const QString old = Path(QStringLiteral("v%1.gridvale").arg(version));
            WriteAll(old, AsVersion(saved, version));
            BlockScreen earlier(messages, numbers);
            earlier.Load();
            ASSERT_TRUE(earlier.OpenDesign(old).ok());
            EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
            EXPECT_EQ(Shown(earlier), Shown(original));
        }

        std::mt19937 further(seed + 1000), same(seed + 1000);
        RandomActions(original, further, 8);
        RandomActions(opened, same, 8);
        EXPECT_EQ(Shown(opened), Shown(original));
    }
}

// The keys of each object of an indented JSON text in the order they
// stand, each object named by the path of keys that leads to it ("" the
// root, "figures/summary"); lists' objects are named after their list.
std::map<std::string, std::vector<std::string>> KeysInOrder(const QByteArray& json) {
    std::map<std::string, std::vector<std::string>> keys;
    std::vector<std::string> path;
    const QRegularExpression member(QStringLiteral("^( *)\"([^\"]*)\": "));
    for (const QByteArray& line : json.split('\n')) {
        const QRegularExpressionMatch match = member.match(QString::fromUtf8(line));
        if (!match.hasMatch()) continue;
        const size_t depth = match.capturedLength(1) / 4;
        const std::string key = match.captured(2).toStdString();
        if (path.size() >= depth) path.resize(depth - 1);
        std::string parent;
        for (const std::string& step : path) parent += (parent.empty() ? "" : "/") + step;
        keys[parent].push_back(key);
        // Deeper than its parent by more than one: an object in a list.
        if (path.size() + 1 == depth) path.push_back(key);
    }
    return keys;
}

// A design file begins with its format and lists its entries as the
// format's description does, the figures as their tables do, whatever the
// design: desktops tell its type from its first bytes, and a diff of two
// files lines up.
TEST_F(DesignTest, AFileListsItsEntriesInTheDescribedOrder) {
    std::vector<std::string> figures;
    for (const block::ModelValue& value : block::kModelValues)
        if (value.kept) figures.push_back(value.key);
    figures.push_back("summary");
    std::vector<std::string> summary;
    for (const block::SummaryFigure& figure : block::kSummaryFigures) summary.push_back(figure.key);
    summary.push_back("perHouseValid");
    std::vector<std::string> prices;
    for (const balance::PriceRow& row : balance::kPriceRows) prices.push_back(row.key);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        BlockScreen screen(messages, numbers);
        screen.Load();
        RandomActions(screen, random, 6);
        std::mt19937_64 placing(seed);
        const std::optional<site::Placement> placement = checks::RandomPlacement(placing);
        if (placement) {
            ASSERT_TRUE(screen.PlaceOnSite(*placement).ok());
        }
        if (seed % 2) screen.SetNorm({"dichtheid", {40.0, std::nullopt}});
        const QString path = Path(QStringLiteral("o%1.gridvale").arg(seed));
        ASSERT_TRUE(screen.SaveDesignAs(path).ok());
        const QByteArray saved = ReadAll(path);
        EXPECT_TRUE(saved.startsWith("{\n    \"format\": \"gridvale-design\",\n")) << saved.left(80).toStdString();

        std::map<std::string, std::vector<std::string>> keys = KeysInOrder(saved);
        std::vector<std::string> root = {"format", "version", "name", "notes", "scale", "norms", "prices"};
        if (placement) root.push_back("placement");
        root.insert(root.end(), {"cells", "figures"});
        root.push_back("digest");
        EXPECT_EQ(keys[""], root);
        EXPECT_EQ(keys["cells"], (std::vector<std::string>{"W", "O", "N", "Z"}));
        EXPECT_EQ(keys["figures"], figures);
        EXPECT_EQ(keys["figures/summary"], summary);
        EXPECT_EQ(keys["prices"], prices);
        if (placement) {
            EXPECT_EQ(keys["placement"], (std::vector<std::string>{"crs", "x", "y", "rotation"}));
        }
        if (seed % 2) {
            EXPECT_EQ(keys["norms"], (std::vector<std::string>{"key", "min", "max"}));
        }
        // The ordered text is JSON that says what the file always said.
        QJsonParseError error{};
        QJsonDocument::fromJson(saved, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError);
    }
}

// A front garden typed negative is repaired during the recalculation,
// after the rear garden was computed from it: recalculating an opened
// design would show another rear garden than was saved.
TEST_F(DesignTest, ARepairedInputOpensAsItWasShown) {
    BlockScreen original(messages, numbers);
    original.Load();
    EXPECT_TRUE(original.SetCellText(block::kLeft, block::kFrontGarden, "-1").ok());
    ASSERT_TRUE(original.LostFocus(block::kLeft, block::kFrontGarden).ok());
    const QString path = Path("repaired.gridvale");
    ASSERT_TRUE(original.SaveDesignAs(path).ok());
    BlockScreen opened(messages, numbers);
    opened.Load();
    ASSERT_TRUE(opened.OpenDesign(path).ok());
    EXPECT_EQ(opened.CellText(block::kLeft, block::kRearGarden), original.CellText(block::kLeft, block::kRearGarden));
    EXPECT_EQ(Shown(opened), Shown(original));
}

// The program's repairs can leave a typed cell past what typing accepts: a
// width twice the largest typed value, a garden of 1e-15 m. Such designs
// are saved, so they must open, show the same and save the same bytes.
TEST_F(DesignTest, DesignsTheRepairsLeftPastTheTypingLimitsReopen) {
    const std::vector<std::vector<std::pair<const char*, const char*>>> edits = {
        {{"W1", "50.000001"}},
        {{"N2", "149.3"}, {"N15", "1.6"}},
        {{"W7", "723249807"}},
        {{"W5", "312707685"}},
    };
    for (const auto& sequence : edits) {
        SCOPED_TRACE(sequence.front().first);
        BlockScreen original(messages, numbers);
        original.Load();
        for (const auto& [cell, text] : sequence) {
            const int side = 1 + static_cast<int>(std::string_view("WONZ").find(cell[0]));
            const int row = std::atoi(cell + 1);
            EXPECT_TRUE(original.SetCellText(side, row, text).ok());
            ASSERT_TRUE(original.LostFocus(side, row).ok()) << cell;
        }
        const QString path = Path("repaired.gridvale");
        ASSERT_TRUE(original.SaveDesignAs(path).ok());
        BlockScreen opened(messages, numbers);
        opened.Load();
        const screens::Status status = opened.OpenDesign(path);
        ASSERT_TRUE(status.ok()) << status.message();
        EXPECT_EQ(Shown(opened), Shown(original));
        EXPECT_EQ(screens::DesignToJson(opened.CurrentDesign()), screens::DesignToJson(original.CurrentDesign()));
    }
}

// What a file says of the houses, each under its own caption: the number
// of houses label, the sum of row 29, and beside the GIS layer of houses the
// figure its key figures give.
struct Houses {
    std::string label;
    double row29 = 0;
    double keyFigure = 0;
    size_t features = 0;
};

Houses HousesOf(const BlockScreen& screen) {
    Houses houses{screen.Label("Won").toStdString()};
    for (int side = 1; side <= 4; ++side) houses.row29 += screen.CellText(side, block::kHouses).toDouble();
    for (const site::Layer& layer : site::BlockLayers(screen.Model(), screen.Prices())) {
        if (layer.name == site::layers::kHouses) houses.features = layer.features.size();
        if (layer.name != site::layers::kKeyFigures) continue;
        for (const site::Feature& row : layer.features)
            if (std::get<std::string>(row.values[0]) == "totalHouses")
                houses.keyFigure = std::get<double>(row.values[3]);
    }
    return houses;
}

// A file changed since it was written - by hand or by a script - opens to
// the figures its typed cells give, as if the changed cells had been typed,
// and says so; a file whose figures still follow from its cells opens as it
// is. Either way it saves and opens again as it then shows.
TEST_F(DesignTest, ChangedFilesOpenToFiguresThatFollowFromTheirCells) {
    BlockScreen original(messages, numbers);
    original.Load();
    ASSERT_TRUE(original.SetCellText(block::kLeft, block::kFrontGarden, "-1").ok());  // a repair the file keeps
    ASSERT_TRUE(original.LostFocus(block::kLeft, block::kFrontGarden).ok());
    BlockScreen typed(messages, numbers);
    typed.ShowDesign(original.CurrentDesign());
    ASSERT_TRUE(typed.SetCellText(block::kLeft, block::kStoreys, "3").ok());
    ASSERT_TRUE(typed.LostFocus(block::kLeft, block::kStoreys).ok());
    ASSERT_NE(HousesOf(typed).label, HousesOf(original).label);
    // Recalculated as the program does when a cell is left unchanged: the
    // repaired rear garden is computed again.
    BlockScreen left(messages, numbers);
    left.ShowDesign(original.CurrentDesign());
    ASSERT_TRUE(left.LostFocus(block::kLeft, block::kStoreys).ok());
    ASSERT_NE(Shown(left), Shown(original));
    BlockScreen other(messages, numbers);
    other.Load();

    const QJsonObject saved = QJsonDocument::fromJson(screens::DesignToJson(original.CurrentDesign())).object();
    auto cell = [](QJsonObject& root, const char* column, int row, double value) {
        QJsonObject cells = root["cells"].toObject();
        QJsonArray values = cells[column].toArray();
        values[row - 1] = value;
        cells[column] = values;
        root["cells"] = cells;
    };
    auto figure = [](QJsonObject& root, const char* key, double value, bool summary) {
        QJsonObject figures = root["figures"].toObject();
        if (summary) {
            QJsonObject inner = figures["summary"].toObject();
            inner[key] = value;
            figures["summary"] = inner;
        } else {
            figures[key] = value;
        }
        root["figures"] = figures;
    };
    const struct Case {
        const char* name;
        std::function<void(QJsonObject&)> change;
        const BlockScreen& shows;
        bool recalculated;
    } cases[] = {
        {"an input cell", [&](QJsonObject& root) { cell(root, "W", block::kStoreys, 3); }, typed, true},
        {"an input cell and no digest",
         [&](QJsonObject& root) {
             cell(root, "W", block::kStoreys, 3);
             root.remove("digest");
         },
         typed, true},
        {"an input cell of a version 2 file",
         [&](QJsonObject& root) {
             cell(root, "W", block::kStoreys, 3);
             root.remove("digest");
             root["version"] = 2;
         },
         typed, true},
        {"an input cell with another design's digest",
         [&](QJsonObject& root) {
             cell(root, "W", block::kStoreys, 3);
             root["digest"] = QJsonDocument::fromJson(screens::DesignToJson(other.CurrentDesign()))["digest"];
         },
         typed, true},
        {"a kept figure", [&](QJsonObject& root) { figure(root, "totalHouses", 3400, false); }, left, true},
        {"a summary figure", [&](QJsonObject& root) { figure(root, "Won", 3400, true); }, left, true},
        {"a summary figure of a version 1 file",
         [&](QJsonObject& root) {
             figure(root, "Won", 3400, true);
             root.remove("digest");
             root.remove("prices");
             root["version"] = 1;
         },
         left, true},
        {"a calculated cell", [&](QJsonObject& root) { cell(root, "W", block::kHouses, 90); }, left, true},
        {"the digest only", [&](QJsonObject& root) { root["digest"] = QString(64, QLatin1Char('0')); }, original,
         false},
        {"no digest", [&](QJsonObject& root) { root.remove("digest"); }, original, false},
        {"the notes", [&](QJsonObject& root) { root["notes"] = "changed by a script"; }, original, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject root = saved;
        c.change(root);
        const QString path = Path("changed.gridvale");
        WriteAll(path, QJsonDocument(root).toJson());
        messages.messages.clear();
        BlockScreen opened(messages, numbers);
        opened.Load();
        const screens::Status status = opened.OpenDesign(path);
        ASSERT_TRUE(status.ok()) << status.message();
        EXPECT_EQ(Shown(opened), Shown(c.shows));
        const Houses houses = HousesOf(opened);
        EXPECT_EQ(houses.label, HousesOf(c.shows).label);
        EXPECT_EQ(std::stod(houses.label), houses.row29);
        EXPECT_EQ(houses.keyFigure, houses.row29);
        EXPECT_EQ(static_cast<double>(houses.features), houses.row29);
        if (c.recalculated) {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_NE(messages.messages[0].find("The figures kept in " + path.toStdString() + " do not follow"),
                      std::string::npos)
                << messages.messages[0];
        } else {
            EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        }
        // What it shows now it keeps.
        ASSERT_TRUE(opened.SaveDesignAs(Path("again.gridvale")).ok());
        messages.messages.clear();
        BlockScreen again(messages, numbers);
        again.Load();
        ASSERT_TRUE(again.OpenDesign(Path("again.gridvale")).ok());
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(Shown(again), Shown(opened));
    }
    // A digest that is no text is a damaged file.
    QJsonObject root = saved;
    root["digest"] = 12;
    screens::Design design;
    const screens::Status status = screens::DesignFromJson(QJsonDocument(root).toJson(), design);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find("\"digest\" must be a text"), std::string::npos) << status.message();
}

// The digest as the format's description states it, worked out from the
// file's own numbers: a script or another program can tell a file as
// written from one changed since by that description alone.
TEST_F(DesignTest, TheDigestIsAsDescribed) {
    BlockScreen screen(messages, numbers);
    screen.Load();
    ASSERT_TRUE(screen.SetCellText(block::kLeft, block::kFrontGarden, "-1").ok());
    ASSERT_TRUE(screen.LostFocus(block::kLeft, block::kFrontGarden).ok());
    screens::Design design = screen.CurrentDesign();
    design.model.summary.fsi = std::nan("");  // a figure that could not be computed, kept as null
    design.model.totalGreen = -0.0;           // kept as 0
    const QJsonObject root = QJsonDocument::fromJson(screens::DesignToJson(design)).object();
    ASSERT_TRUE(root["figures"]["summary"]["fsi"].isNull());
    std::vector<QJsonValue> values;
    for (const char* column : {"W", "O", "N", "Z"})
        for (const QJsonValue& cell : root["cells"][column].toArray()) values.push_back(cell);
    QStringList figures{"VA", "VB", "oostbreedte", "noordbreedte"};
    for (const char* name : {"housesPerLot", "parking", "parkingRest"})
        for (const char* side : {"Left", "Right", "Above", "Below"}) figures << QString(name) + side;
    figures << "parkingLengthVertical"
            << "parkingLengthHorizontal"
            << "totalParking"
            << "totalSurface"
            << "totalHouses"
            << "totalGreen"
            << "totalPaved"
            << "totalFloorSpace"
            << "totalLotSurface";
    for (const QString& key : figures) values.push_back(root["figures"][key]);
    for (const char* key :
         {"Won", "dichtheid", "fsi", "maaslengte", "maasbreedte", "oppervlak", "parkeerplaatsengemiddeld",
          "uitgeefbaar", "groengemiddeld", "verhardinggemiddeld", "pruitgeefbaar", "prgroen", "prverharding"})
        values.push_back(root["figures"]["summary"][key]);
    values.push_back(root["figures"]["summary"]["perHouseValid"].toBool() ? 1 : 0);
    ASSERT_EQ(root["figures"].toObject().size(), figures.size() + 1);
    QCryptographicHash sha(QCryptographicHash::Sha256);
    for (const QJsonValue& value : values) {
        ASSERT_TRUE(value.isDouble() || value.isNull());
        const double number = value.isNull() ? 0 : value.toDouble();
        std::uint64_t bits = value.isNull() ? 0x7FF8000000000000 : std::bit_cast<std::uint64_t>(number + 0.0);
        for (int i = 0; i < 8; ++i, bits >>= 8) {
            const char byte = static_cast<char>(bits & 0xFF);
            sha.addData(QByteArrayView(&byte, 1));
        }
    }
    EXPECT_EQ(root["digest"].toString(), QString::fromLatin1(sha.result().toHex()));
}

struct BadFile {
    const char* name;
    std::function<QByteArray(QByteArray)> make;
    const char* says;
};

// Bad files are refused whole, with the file and the fault named, and the
// screen does not change.
TEST_F(DesignTest, BadFilesAreRefusedAndChangeNothing) {
    BlockScreen source(messages, numbers);
    source.Load();
    ASSERT_TRUE(source.PlaceOnSite(site::Placement{28992, 155000, 463000, 30}).ok());
    const QByteArray good = screens::DesignToJson(source.CurrentDesign());
    ASSERT_TRUE(good.contains("\"x\": 155000")) << good.toStdString();
    auto replace = [](const char* from, const char* to) {
        return [from, to](QByteArray json) { return json.replace(from, to); };
    };
    auto firstCell = [](const char* value) {
        return [value](QByteArray json) {
            const int at = json.indexOf("\"W\": [");
            const int start = json.indexOf('\n', at) + 1;
            return json.left(start) + value + json.mid(json.indexOf(',', start));
        };
    };
    const std::vector<BadFile> cases = {
        {"not JSON", [](QByteArray) { return QByteArray("this is no design"); }, "not valid JSON"},
        {"empty", [](QByteArray) { return QByteArray(); }, "empty"},
        {"truncated", [](QByteArray json) { return json.left(json.size() / 2); }, "not valid JSON"},
        {"other JSON", [](QByteArray) { return QByteArray(R"({"type": "FeatureCollection"})"); },
         "not a Gridvale design"},
        {"newer", replace("\"version\": 3", "\"version\": 4"), "newer"},
        // Placements came with version 2.
        {"a placement in version 1",
         [](QByteArray json) { return AsVersion(json, 2).replace("\"version\": 2", "\"version\": 1"); },
         "unknown entry \"placement\""},
        {"an unknown placement entry", replace("\"rotation\":", "\"scale\": 1, \"rotation\":"),
         "\"placement\" has an unknown entry \"scale\""},
        {"a placement without rotation", replace("\"rotation\": 30", "\"turn\": 30"), "lacks \"rotation\""},
        {"a placement's x twice", replace("\"x\": 155000", "\"x\": 155000, \"x\": 1"), "\"x\" appears twice"},
        {"a placement's x a text", replace("\"x\": 155000", "\"x\": \"155000\""), "\"placement\" must hold"},
        {"a placement's x null", replace("\"x\": 155000", "\"x\": null"), "\"placement\" must hold"},
        {"a placement past any site", replace("\"x\": 155000", "\"x\": 1e10"), "the x must lie between"},
        {"a crs without EPSG", replace("\"EPSG:28992\"", "\"28992\""), "\"placement\" must hold"},
        // The system as Gridvale writes it, and nothing more.
        {"a crs with an x after it", replace("\"EPSG:28992\"", "\"EPSG:28992,7\""), "not \"EPSG:28992,7\""},
        {"a crs with a leading zero", replace("\"EPSG:28992\"", "\"EPSG:028992\""), "not \"EPSG:028992\""},
        {"a crs in lower case", replace("\"EPSG:28992\"", "\"epsg:28992\""), "not \"epsg:28992\""},
        {"a crs with a blank", replace("\"EPSG:28992\"", "\"EPSG: 28992\""), "not \"EPSG: 28992\""},
        {"a crs PROJ does not know", replace("\"EPSG:28992\"", "\"EPSG:99999\""), "EPSG:99999 is no coordinate"},
        {"a crs not projected", replace("\"EPSG:28992\"", "\"EPSG:4326\""), "EPSG:4326 is not a projected"},
        {"text for a number", replace("\"scale\": 1000", "\"scale\": \"1000\""), "scale"},
        {"NaN", replace("\"scale\": 1000", "\"scale\": NaN"), "not valid JSON"},
        // Numbers Qt's reader takes but JSON does not have.
        {"a number ending in a point", replace("\"scale\": 1000", "\"scale\": 1000."), "\"1000.\" at byte"},
        {"a number starting with a point", replace("\"rotation\": 30", "\"rotation\": .5"), "\".5\" at byte"},
        {"a negative number starting with a point", replace("\"rotation\": 30", "\"rotation\": -.5"),
         "\"-.5\" at byte"},
        {"a point before an exponent", firstCell("1.e2"), "\"1.e2\" at byte"},
        {"extra entry", replace("\"notes\"", "\"colour\": 1, \"notes\""), "unknown entry \"colour\""},
        {"missing entry", replace("\"notes\": \"\",", ""), "lacks \"notes\""},
        // W(1), the first cell of column W: past what a double holds, past
        // any block, a text.
        {"infinite value", firstCell("1e400"), "not valid JSON"},
        {"past any block", firstCell("1e51"), "W(1) is 1e+51, beyond any size"},
        {"text in a typed cell", firstCell("\"5\""), "W(1) must be a finite number"},
        {"a key twice", replace("\"scale\": 1000", "\"scale\": 1000, \"scale\": 2500"), "\"scale\" appears twice"},
        {"a key twice, once escaped", replace("\"scale\": 1000", "\"scale\": 1000, \"sc\\u0061le\": 2500"),
         "\"scale\" appears twice"},
        {"a nested key twice", replace("\"fsi\":", "\"fsi\": 0, \"fsi\":"), "\"fsi\" appears twice"},
        {"a norm twice",
         replace("\"norms\": [",
                 "\"norms\": [{\"key\": \"fsi\", \"min\": 1, \"max\": null}, "
                 "{\"key\": \"fsi\", \"min\": null, \"max\": 2}"),
         "norm \"fsi\" is given twice"},
        {"a norm upside down", replace("\"norms\": [", "\"norms\": [{\"key\": \"fsi\", \"min\": 2, \"max\": 1}"),
         "minimum of norm \"fsi\" is larger than its maximum"},
        {"a raw control character", replace("\"name\": \"", "\"name\": \"a\tb"), "control character"},
        {"missing cell",
         [](QByteArray json) {
             const int at = json.indexOf("\"Z\": [");
             const int start = json.indexOf('\n', at) + 1;
             const int end = json.indexOf('\n', start) + 1;
             return json.left(start) + json.mid(end);
         },
         "column Z must hold 30 cells"},
    };
    BlockScreen screen(messages, numbers);
    screen.Load();
    EXPECT_TRUE(screen.SetCellText(block::kLeft, block::kStoreys, "3").ok());
    ASSERT_TRUE(screen.LostFocus(block::kLeft, block::kStoreys).ok());
    const std::string before = Shown(screen);
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QStringLiteral("bad.gridvale"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.make(good));
        file.close();
        const screens::Status status = screen.OpenDesign(path);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.message().find(path.toStdString()), std::string::npos) << status.message();
        EXPECT_NE(status.message().find(c.says), std::string::npos) << status.message();
        EXPECT_EQ(Shown(screen), before);
        // A number is named where it stands.
        const std::string message = status.message();
        if (const size_t at = message.find("\" at byte "); at != std::string::npos) {
            const std::string number =
                message.substr(message.rfind('"', at - 1) + 1, at - message.rfind('"', at - 1) - 1);
            const qsizetype byte = std::stoll(message.substr(at + 10));
            EXPECT_EQ(c.make(good).mid(byte, static_cast<qsizetype>(number.size())).toStdString(), number);
        }
    }
    // A folder, a missing file and a file far too large are refused too.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.gridvale"));
    QFile big(Path("big.gridvale"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(100LL * 1024 * 1024));
    big.close();
    for (const char* name : {"folder.gridvale", "missing.gridvale", "big.gridvale"}) {
        EXPECT_FALSE(screen.OpenDesign(Path(name)).ok()) << name;
        EXPECT_EQ(Shown(screen), before) << name;
    }
}

// Version 1 files, from before placements, open unplaced; a placement is
// one more thing undo restores.
TEST_F(DesignTest, AVersionOneFileOpensWithoutAPlacement) {
    BlockScreen source(messages, numbers);
    source.Load();
    // As version 1 wrote it: no prices, no placement.
    const QByteArray json = AsVersion(screens::DesignToJson(source.CurrentDesign()), 1);
    ASSERT_FALSE(json.contains("placement"));
    screens::Design design;
    design.placement = site::Placement{};
    const screens::Status read = screens::DesignFromJson(json, design);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_FALSE(design.placement);

    const screens::Design unplaced = source.Snapshot();
    ASSERT_TRUE(source.PlaceOnSite(site::Placement{28992, 1, 2, 3}).ok());
    const screens::Design placed = source.Snapshot();
    source.Restore(unplaced);
    EXPECT_FALSE(source.Placement());
    source.Restore(placed);
    EXPECT_EQ(source.Placement(), (site::Placement{28992, 1, 2, 3}));
}

TEST_F(DesignTest, PlacingRefusesBadTextsAndChangesNothing) {
    BlockScreen screen(messages, numbers);
    screen.Load();
    ASSERT_TRUE(screen.PlaceOnSite("28992", "155000.5", "463000", "").ok());
    EXPECT_EQ(screen.Placement(), (site::Placement{28992, 155000.5, 463000, 0}));
    const struct {
        const char *epsg, *x, *y, *rotation, *says;
    } cases[] = {
        {"", "1", "2", "0", "EPSG code"},
        {"EPSG:28992", "1", "2", "0", "EPSG code"},
        {"28992", "abc", "2", "0", "the x \"abc\""},
        {"28992", "1", "", "0", "the y \"\""},
        {"28992", "1", "2", "a", "the rotation \"a\""},
        {"28992", "1", "2", "400", "the rotation must lie between -360 and 360"},
        {"28992", "2e9", "2", "0", "the x must lie between"},
        {"99999", "1", "2", "0", "EPSG:99999 is no coordinate reference system PROJ knows"},
        {"4326", "1", "2", "0", "not a projected system"},
        {"28992", "1e9", "-1e9", "0", "lies outside the area EPSG:28992 is meant for"},
    };
    for (const auto& c : cases) {
        const screens::Status status = screen.PlaceOnSite(c.epsg, c.x, c.y, c.rotation);
        ASSERT_FALSE(status.ok()) << c.says;
        EXPECT_NE(status.message().find(c.says), std::string::npos) << status.message();
        EXPECT_EQ(screen.Placement(), (site::Placement{28992, 155000.5, 463000, 0})) << c.says;
    }
}

TEST_F(DesignTest, AFailedSaveKeepsTheOldFile) {
    BlockScreen screen(messages, numbers);
    screen.Load();
    const QString path = Path("kept.gridvale");
    ASSERT_TRUE(screen.SaveDesignAs(path).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    EXPECT_TRUE(screen.SetCellText(block::kLeft, block::kStoreys, "3").ok());
    ASSERT_TRUE(screen.LostFocus(block::kLeft, block::kStoreys).ok());
    {
        const FileSizeLimit limit(100);
        const screens::Status status = screen.SaveDesignAs(path);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.message().find(path.toStdString()), std::string::npos);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left behind
}

// Targets are kept with the design: reopened, the same figures meet them.
TEST_F(DesignTest, NormsAreKeptWithTheDesign) {
    BlockScreen original(messages, numbers);
    original.Load();
    original.SetNorm({"dichtheid", {50.0, std::nullopt}});
    original.SetNorm({"fsi", {std::nullopt, 0.5}});
    original.SetNorm({"gsi", {0.1, 0.4}});
    const QString path = Path("targets.gridvale");
    ASSERT_TRUE(original.SaveDesignAs(path).ok());
    BlockScreen opened(messages, numbers);
    opened.Load();
    ASSERT_TRUE(opened.OpenDesign(path).ok());
    for (const char* key : {"dichtheid", "fsi", "gsi", "osr"}) {
        EXPECT_EQ(opened.NormHolds(key), original.NormHolds(key)) << key;
        EXPECT_EQ(opened.NormText(key), original.NormText(key)) << key;
    }
    // The default block: 56.66 houses/ha meets "at least 50", FSI 0.68 misses "at most 0.5".
    EXPECT_EQ(opened.NormHolds("dichtheid"), std::optional<bool>(true));
    EXPECT_EQ(opened.NormHolds("fsi"), std::optional<bool>(false));
    EXPECT_EQ(opened.NormHolds("osr"), std::nullopt);

    // A file without norms holds none; a norm of an unknown figure is refused.
    QByteArray json = screens::DesignToJson(opened.CurrentDesign());
    screens::Design design;
    QJsonObject withoutNorms = QJsonDocument::fromJson(json).object();
    ASSERT_TRUE(withoutNorms.contains("norms"));
    withoutNorms.remove("norms");
    const QByteArray stripped = QJsonDocument(withoutNorms).toJson();
    ASSERT_TRUE(screens::DesignFromJson(stripped, design).ok()) << stripped.toStdString();
    EXPECT_TRUE(design.norms.Empty());
    QByteArray unknown = json;
    unknown.replace("\"key\": \"gsi\"", "\"key\": \"colour\"");
    const screens::Status refused = screens::DesignFromJson(unknown, design);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("colour"), std::string::npos);
}

}  // namespace

namespace {

// A design the planner has not named follows its file; one the planner
// named keeps that name; a failed save changes neither name nor file.
TEST_F(DesignTest, SaveAsNamesTheDesignAfterItsFileUnlessThePlannerNamedIt) {
    const struct {
        const char* given;     // the name set before saving, or nullptr
        bool openedFirst;      // opened from east3.gridvale before
        const char* expected;  // the name after Save As west4
    } cases[] = {
        {nullptr, false, "west4"},     // untitled
        {nullptr, true, "west4"},      // named after the file it came from
        {"Block A", true, "Block A"},  // named by the planner
        {"Block A", false, "Block A"},
    };
    for (const auto& c : cases) {
        BlockScreen east(messages, numbers);
        east.Load();
        ASSERT_TRUE(east.SaveDesignAs(Path("east3.gridvale")).ok());
        BlockScreen screen(messages, numbers);
        screen.Load();
        if (c.openedFirst) {
            ASSERT_TRUE(screen.OpenDesign(Path("east3.gridvale")).ok());
        }
        if (c.given) screen.SetDesignName(c.given);
        ASSERT_TRUE(screen.SaveDesignAs(Path("west4.gridvale")).ok());
        EXPECT_EQ(screen.DesignName(), c.expected);
        EXPECT_EQ(screen.DesignPath(), Path("west4.gridvale"));
        screens::Design kept;
        ASSERT_TRUE(screens::ReadDesignFile(Path("west4.gridvale"), kept).ok());
        EXPECT_EQ(kept.name, c.expected);

        const screens::Status failed = screen.SaveDesignAs(Path("no such folder/south5.gridvale"));
        EXPECT_FALSE(failed.ok());
        EXPECT_EQ(screen.DesignName(), c.expected);
        EXPECT_EQ(screen.DesignPath(), Path("west4.gridvale"));
    }
}

}  // namespace
