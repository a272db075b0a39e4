#include "screens/Design.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <random>
#include <string_view>

#include "QtApp.h"
#include "TestFiles.h"
#include "render/ShapesJson.h"
#include "screens/BlockScreen.h"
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
    const char* values[] = {"0", "1", "2.5", "3", "5", "5.4", "7", "12", "40", "90", "-1", "150", "0.2", "1000"};
    std::uniform_int_distribution<int> value(0, std::size(values) - 1);
    for (int i = 0; i < count; ++i) {
        const int k = kind(random);
        int s = side(random), r = row(random);
        if (k <= 5) {
            if (!block::IsInputCell(s, r)) continue;
            screen.SetCellText(s, r, values[value(random)]);
            (void)screen.LostFocus(s, r);
        } else if (k <= 7) {
            s = block::kLeft;
            if (block::IsInputCell(s, r)) screen.SetCellText(s, r, values[value(random)]);
            (void)screen.DblClick(s, r);
        } else if (k == 8) {
            (void)screen.LostFocus(s, r);
        } else {
            screen.ClickScale();
        }
    }
}

class DesignTest : public ::testing::Test {
protected:
    DesignTest() : numbers(QLocale::c()) {}
    QString Path(const QString& name) const { return dir.filePath(name); }
    screens::RecordingMessageSink messages;
    screens::NumberText numbers;
    QTemporaryDir dir;
};

// Random designs saved and opened show exactly what they showed, and the
// same further actions give the same results on both.
TEST_F(DesignTest, OpeningIsExactForRandomDesigns) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        BlockScreen original(messages, numbers);
        original.Load();
        RandomActions(original, random, 12);
        std::mt19937_64 placing(seed);
        if (const std::optional<site::Placement> placement = checks::RandomPlacement(placing)) {
            ASSERT_TRUE(original.PlaceOnSite(*placement).ok());
        }
        original.SetDesignName(QStringLiteral("Variant %1").arg(seed));
        const QString path = Path(QStringLiteral("d%1.gridvale").arg(seed));
        ASSERT_TRUE(original.SaveDesignAs(path).ok());

        BlockScreen opened(messages, numbers);
        opened.Load();
        ASSERT_TRUE(opened.OpenDesign(path).ok());
        EXPECT_EQ(opened.DesignName(), original.DesignName());
        EXPECT_EQ(opened.Placement(), original.Placement());
        EXPECT_EQ(Shown(opened), Shown(original));

        std::mt19937 further(seed + 1000), same(seed + 1000);
        RandomActions(original, further, 8);
        RandomActions(opened, same, 8);
        EXPECT_EQ(Shown(opened), Shown(original));
    }
}

// A front garden typed negative is repaired during the recalculation,
// after the rear garden was computed from it: recalculating an opened
// design would show another rear garden than was saved.
TEST_F(DesignTest, ARepairedInputOpensAsItWasShown) {
    BlockScreen original(messages, numbers);
    original.Load();
    original.SetCellText(block::kLeft, block::kFrontGarden, "-1");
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
            original.SetCellText(side, row, text);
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
        {"newer", replace("\"version\": 2", "\"version\": 3"), "newer"},
        // Placements came with version 2.
        {"a placement in version 1", replace("\"version\": 2", "\"version\": 1"), "unknown entry \"placement\""},
        {"an unknown placement entry", replace("\"rotation\":", "\"scale\": 1, \"rotation\":"),
         "\"placement\" has an unknown entry \"scale\""},
        {"a placement without rotation", replace("\"rotation\": 30", "\"turn\": 30"), "lacks \"rotation\""},
        {"a placement's x twice", replace("\"x\": 155000", "\"x\": 155000, \"x\": 1"), "\"x\" appears twice"},
        {"a placement's x a text", replace("\"x\": 155000", "\"x\": \"155000\""), "\"placement\" must hold"},
        {"a placement's x null", replace("\"x\": 155000", "\"x\": null"), "\"placement\" must hold"},
        {"a placement past any site", replace("\"x\": 155000", "\"x\": 1e10"), "the x must lie between"},
        {"a crs without EPSG", replace("\"EPSG:28992\"", "\"28992\""), "\"placement\" must hold"},
        {"a crs PROJ does not know", replace("\"EPSG:28992\"", "\"EPSG:99999\""), "EPSG:99999 is no coordinate"},
        {"a crs not projected", replace("\"EPSG:28992\"", "\"EPSG:4326\""), "EPSG:4326 is not a projected"},
        {"text for a number", replace("\"scale\": 1000", "\"scale\": \"1000\""), "scale"},
        {"NaN", replace("\"scale\": 1000", "\"scale\": NaN"), "not valid JSON"},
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
    screen.SetCellText(block::kLeft, block::kStoreys, "3");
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
    QJsonObject root = QJsonDocument::fromJson(screens::DesignToJson(source.CurrentDesign())).object();
    ASSERT_EQ(root.value("version").toInt(), 2);
    ASSERT_FALSE(root.contains("placement"));
    root.remove("prices");
    root["version"] = 1;
    const QByteArray json = QJsonDocument(root).toJson();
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
    screen.SetCellText(block::kLeft, block::kStoreys, "3");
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
    QByteArray stripped = json;
    stripped.replace(stripped.indexOf("\"norms\""), stripped.indexOf("\"notes\"") - stripped.indexOf("\"norms\""), "");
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
