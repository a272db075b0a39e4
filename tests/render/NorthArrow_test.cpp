// A placed plan's north arrow points to its system's grid north on every
// sheet: the way on the sheet the arrow shows is the way the placement
// takes to the system's +Y, as the plan's GIS layers have it; and the sheet
// says where the plan lies.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "QtApp.h"
#include "blockplan/Layers.h"
#include "render/DrawingExport.h"
#include "render/ShapePainter.h"
#include "render/Sheet.h"
#include "screens/BlockScreen.h"
#include "screens/DrawingInfo.h"
#include "site/Features.h"
#include "site/Placement.h"

namespace render {
namespace {

// The mesh's corners where the streets' centre lines cross: bottom-left,
// right of it and above it, as the sheet or the system has them.
struct Corners {
    QPointF sw, se, nw;
};

struct Arrow {
    QPointF foot, tip;
};

// How far, in radians, the arrow points from the system's +Y, reading the
// sheet by the similarity that takes the sheet's corners to the system's.
// A map that is no similarity (the corners disagree) fails the test.
double FromGridNorth(const Corners& sheet, const Corners& system, const Arrow& arrow) {
    const QPointF u = sheet.se - sheet.sw, v = sheet.nw - sheet.sw;
    const QPointF U = system.se - system.sw, V = system.nw - system.sw;
    const double det = u.x() * v.y() - u.y() * v.x();
    // The linear map with L u = U and L v = V.
    const double l11 = (U.x() * v.y() - V.x() * u.y()) / det, l12 = (V.x() * u.x() - U.x() * v.x()) / det;
    const double l21 = (U.y() * v.y() - V.y() * u.y()) / det, l22 = (V.y() * u.x() - U.y() * v.x()) / det;
    const double scale = std::hypot(l11, l21);
    EXPECT_NEAR(std::hypot(l12, l22), scale, 1e-4 * scale) << "the corners do not map by a similarity";
    EXPECT_NEAR(l11 * l12 + l21 * l22, 0, 1e-4 * scale * scale) << "the corners do not map by a similarity";
    const QPointF w = arrow.tip - arrow.foot;
    return std::atan2(l11 * w.x() + l12 * w.y(), l21 * w.x() + l22 * w.y());
}

// The system's corners from the block outline, a counter-clockwise ring
// from its bottom-left corner, the reference point, on.
Corners SystemCorners(const std::vector<QPointF>& ring, QPointF reference) {
    std::size_t n = ring.size();
    if (n > 1 && ring.front() == ring.back()) --n;
    std::size_t sw = 0;
    for (std::size_t k = 1; k < n; ++k)
        if (QLineF(ring[k], reference).length() < QLineF(ring[sw], reference).length()) sw = k;
    return {ring[sw], ring[(sw + 1) % n], ring[(sw + n - 1) % n]};
}

std::vector<QPointF> PlacedOutline(const screens::BlockScreen& screen, const site::Placement& placement) {
    for (const site::Layer& layer : site::BlockLayers(screen.Model(), screen.Prices()))
        if (layer.name == site::layers::kBlock) {
            std::vector<QPointF> ring;
            for (const site::Point& p : layer.features.at(0).parts.at(0)) {
                const site::Point placed = site::Place(placement, p, 1);
                ring.emplace_back(placed.x, placed.y);
            }
            return ring;
        }
    ADD_FAILURE() << "no block layer";
    return {};
}

// The sheet's corners from the mesh axes it draws, y down.
Corners SheetCorners(const canvas::Canvas& sheet) {
    std::vector<double> xs, ys;
    for (const canvas::Shape& s : sheet.Shapes()) {
        if (s.layer != blockplan::layers::kMeshAxes || s.kind != canvas::Shape::Kind::Line) continue;
        if (s.x1 == s.x2) xs.push_back(s.x1);
        if (s.y1 == s.y2) ys.push_back(s.y1);
    }
    EXPECT_EQ(xs.size(), 2u);
    EXPECT_EQ(ys.size(), 2u);
    if (xs.size() != 2 || ys.size() != 2) return {};
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    return {{xs[0], ys[1]}, {xs[1], ys[1]}, {xs[0], ys[0]}};
}

// The arrow's shaft: its longest line; the tip is the end its head meets.
Arrow SheetArrow(const canvas::Canvas& sheet) {
    std::vector<QLineF> lines;
    for (const canvas::Shape& s : sheet.Shapes())
        if (s.layer == kNorthArrowLayer && s.kind == canvas::Shape::Kind::Line)
            lines.emplace_back(s.x1, s.y1, s.x2, s.y2);
    if (lines.empty()) {
        ADD_FAILURE() << "no north arrow";
        return {};
    }
    const QLineF shaft = *std::max_element(lines.begin(), lines.end(),
                                           [](const QLineF& a, const QLineF& b) { return a.length() < b.length(); });
    const auto meets = [&lines, &shaft](QPointF end) {
        return std::count_if(lines.begin(), lines.end(), [&](const QLineF& l) {
            return l != shaft && (QLineF(l.p1(), end).length() < 1e-9 || QLineF(l.p2(), end).length() < 1e-9);
        });
    };
    EXPECT_EQ(meets(shaft.p1()) + meets(shaft.p2()), 2) << "the head is not at one end";
    return meets(shaft.p2()) == 2 ? Arrow{shaft.p1(), shaft.p2()} : Arrow{shaft.p2(), shaft.p1()};
}

// Rotations of every kind (none, negative, near and at a whole turn either
// way, the most a placement takes, tiny, quarter turns) and then random
// ones, at random points of the Dutch grid.
std::vector<site::Placement> Placements(int randomOnes) {
    std::vector<site::Placement> all;
    std::mt19937 random(34);
    std::uniform_real_distribution<double> x(20000, 270000), y(320000, 610000), turn(-360, 360);
    for (double rotation : {0.0, 30.0, -30.0, 359.75, -359.5, 1e-9, -1e-7, 90.0, 180.0, 270.0, 360.0, -360.0})
        all.push_back({28992, x(random), y(random), rotation});
    for (int k = 0; k < randomOnes; ++k) all.push_back({28992, x(random), y(random), turn(random)});
    return all;
}

// Within a hundredth of a degree: a file's coordinates are rounded.
constexpr double kAngleTolerance = 1e-2 * std::numbers::pi / 180;

class NorthArrowTest : public ::testing::Test {
protected:
    void SetUp() override { screen_.Load(); }
    screens::RecordingMessageSink messages_;
    screens::NumberText numbers_{QLocale::c()};
    screens::BlockScreen screen_{messages_, numbers_};
};

TEST_F(NorthArrowTest, PointsToGridNorthInTheSheetsShapes) {
    for (const site::Placement& p : Placements(200)) {
        SCOPED_TRACE(p.rotation);
        ASSERT_TRUE(screen_.PlaceOnSite(p).ok());
        const Sheet sheet = MakeSheet(screen_.Picture1(), screens::BlockDrawingInfo(screen_));
        const canvas::Canvas shapes = SheetShapes(sheet);
        const double off = FromGridNorth(SheetCorners(shapes), SystemCorners(PlacedOutline(screen_, p), {p.x, p.y}),
                                         SheetArrow(shapes));
        EXPECT_NEAR(off, 0, 1e-9);
    }
}

// However it turns, the arrow and its "N" stay in the strip and clear of
// the bar, the lines and the legend beside and under it.
TEST_F(NorthArrowTest, StaysClearOfTheOtherMarksAtEveryTurn) {
    for (const site::Placement& p : Placements(100)) {
        SCOPED_TRACE(p.rotation);
        ASSERT_TRUE(screen_.PlaceOnSite(p).ok());
        const Sheet sheet = MakeSheet(screen_.Picture1(), screens::BlockDrawingInfo(screen_));
        const canvas::Canvas& marks = sheet.marks;
        QRectF arrow;
        std::vector<QRectF> others;
        for (const canvas::Shape& s : marks.Shapes()) {
            const QRectF box = s.kind == canvas::Shape::Kind::Text
                                   ? QRectF(QPointF(s.x1, s.y1), TextSizeMm(s.text))
                                   : QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)).normalized();
            // Level and upright lines have no area, which QRectF takes for none.
            EXPECT_TRUE(box.left() >= -1e-9 && box.top() >= -1e-9 && box.right() <= marks.ScaleWidth() + 1e-9 &&
                        box.bottom() <= marks.ScaleHeight() + 1e-9)
                << s.layer << " " << s.text << " " << box.left() << "," << box.top() << " " << box.right() << ","
                << box.bottom() << " in " << marks.ScaleWidth() << "x" << marks.ScaleHeight();
            if (s.layer == kNorthArrowLayer)
                arrow = arrow.isNull() ? box : arrow.united(box);
            else
                others.push_back(box);
        }
        // Grown a little, so level and upright lines count too.
        for (const QRectF& other : others) EXPECT_FALSE(arrow.intersects(other.adjusted(-1e-6, -1e-6, 1e-6, 1e-6)));
    }
}

// The title block's lines: the system by its name from PROJ and its code,
// the reference point and the rotation as given, and what the arrow shows.
TEST_F(NorthArrowTest, PlacedSheetSaysSystemPointAndRotation) {
    struct Case {
        site::Placement placement;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{28992, 155000, 463000, 30},
         {"System: Amersfoort / RD New (EPSG:28992)", "Reference point: 155000, 463000",
          "Rotation: 30\u00b0 counter-clockwise", "North arrow: grid north"}},
        {{32631, 500000.25, 5800000, -12.5},
         {"System: WGS 84 / UTM zone 31N (EPSG:32631)", "Reference point: 500000.25, 5800000",
          "Rotation: -12.5\u00b0 counter-clockwise", "North arrow: grid north"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(screen_.PlaceOnSite(c.placement).ok());
        const canvas::Canvas marks = MakeSheet(screen_.Picture1(), screens::BlockDrawingInfo(screen_)).marks;
        std::vector<std::string> texts;
        for (const canvas::Shape& s : marks.Shapes())
            if (s.kind == canvas::Shape::Kind::Text) texts.push_back(s.text);
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
        // Worded as the windows word them: each line through the words.
        const canvas::Canvas worded =
            MakeSheet(screen_.Picture1(), screens::BlockDrawingInfo(screen_), [](const std::string& english) {
                return english == "North arrow: grid north" ? std::string("Noordpijl: kaartnoorden") : english;
            }).marks;
        bool dutch = false;
        for (const canvas::Shape& s : worded.Shapes()) dutch = dutch || s.text == "Noordpijl: kaartnoorden";
        EXPECT_TRUE(dutch);
    }
    // A plan not placed says nothing of a site, and its arrow stands upright.
    screens::BlockScreen unplaced(messages_, numbers_);
    unplaced.Load();
    const canvas::Canvas marks = MakeSheet(unplaced.Picture1(), screens::BlockDrawingInfo(unplaced)).marks;
    for (const canvas::Shape& s : marks.Shapes()) EXPECT_EQ(s.text.find("System"), std::string::npos);
    const Arrow upright = SheetArrow(marks);
    EXPECT_EQ(upright.foot.x(), upright.tip.x());
    EXPECT_LT(upright.tip.y(), upright.foot.y());
}

// What a program outside Gridvale reads from a file.
QByteArray ReadBack(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

QJsonObject ReadNorth(const char* kind, const QString& path) {
    return QJsonDocument::fromJson(
               ReadBack(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(GRIDVALE_TEST_SOURCE_DIR "/read_north.py"), QString::fromLatin1(kind), path}))
        .object();
}

QPointF PointOf(const QJsonValue& value) {
    return {value.toArray().at(0).toDouble(), value.toArray().at(1).toDouble()};
}

bool HaveReaders() {
    return !QStandardPaths::findExecutable("pdftocairo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           QProcess::execute("/usr/bin/python3", {"-c", "import ezdxf; from osgeo import ogr"}) == 0;
}

// The PDF as poppler draws it and the DXF as ezdxf reads it: the arrow on
// each sheet, read through that sheet's own mesh onto the GeoPackage's
// block outline as GDAL reads it, points along the system's +Y.
TEST_F(NorthArrowTest, PdfAndDxfArrowsPointWhereTheGeoPackageHasGridNorth) {
    if (!HaveReaders()) GTEST_SKIP() << "poppler, python3-ezdxf or python3-gdal is not installed";
    QTemporaryDir dir;
    std::vector<site::Placement> placements = {{28992, 155000, 463000, 30}, {28992, 155000, 463000, -30}};
    for (const site::Placement& p : Placements(3)) placements.push_back(p);
    placements.resize(7);
    placements.push_back({32631, 500000, 5800000, 247.25});
    for (const site::Placement& p : placements) {
        SCOPED_TRACE(p.rotation);
        ASSERT_TRUE(screen_.PlaceOnSite(p).ok());
        const screens::DrawingInfo info = screens::BlockDrawingInfo(screen_);
        const ExportOptions options{.redraw = [this](canvas::Canvas& c) { screen_.DrawOn(c); }};
        ASSERT_TRUE(ExportDrawing(screen_.Picture1(), info, dir.filePath("p.pdf"), options).ok());
        ASSERT_TRUE(ExportDrawing(screen_.Picture1(), info, dir.filePath("p.dxf"), options).ok());
        const screens::Status gis = screen_.ExportGis(dir.filePath("p.gpkg"));
        ASSERT_TRUE(gis.ok()) << gis.message();
        std::vector<QPointF> ring;
        for (const QJsonValue& point : ReadNorth("gpkg", dir.filePath("p.gpkg"))["block"].toArray().at(0).toArray())
            ring.push_back(PointOf(point));
        ASSERT_GE(ring.size(), 4u);
        const Corners system = SystemCorners(ring, {p.x, p.y});
        ReadBack("pdftocairo", {"-svg", dir.filePath("p.pdf"), dir.filePath("p.svg")});
        for (const auto& [kind, file] : {std::pair{"svg", "p.svg"}, std::pair{"dxf", "p.dxf"}}) {
            SCOPED_TRACE(kind);
            const QJsonObject read = ReadNorth(kind, dir.filePath(file));
            const QJsonArray arrows = read["arrows"].toArray();
            ASSERT_EQ(arrows.size(), 1) << QJsonDocument(read).toJson().toStdString();
            const QJsonObject mesh = read["mesh"].toObject();
            const Corners sheet{PointOf(mesh["sw"]), PointOf(mesh["se"]), PointOf(mesh["nw"])};
            const Arrow arrow{PointOf(arrows[0].toObject()["foot"]), PointOf(arrows[0].toObject()["tip"])};
            EXPECT_NEAR(FromGridNorth(sheet, system, arrow), 0, kAngleTolerance);
        }
    }
}

// The PDF's title block and the DXF's marks name the system, the
// reference point and the rotation, and say the arrow shows grid north.
TEST_F(NorthArrowTest, PdfAndDxfSayWhereThePlanLies) {
    if (!HaveReaders()) GTEST_SKIP() << "poppler, python3-ezdxf or python3-gdal is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(screen_.PlaceOnSite(site::Placement{28992, 155000, 463000.5, 30}).ok());
    const screens::DrawingInfo info = screens::BlockDrawingInfo(screen_);
    ASSERT_TRUE(ExportDrawing(screen_.Picture1(), info, dir.filePath("p.pdf")).ok());
    ASSERT_TRUE(ExportDrawing(screen_.Picture1(), info, dir.filePath("p.dxf")).ok());
    const QString pdf = QString::fromUtf8(ReadBack("pdftotext", {dir.filePath("p.pdf"), "-"}));
    const QString dxf = QString::fromUtf8(
        ReadBack("/usr/bin/python3",
                 {"-c",
                  "import ezdxf, sys; print('\\n'.join(e.dxf.text for e in ezdxf.readfile(sys.argv[1]).modelspace()"
                  ".query('TEXT')))",
                  dir.filePath("p.dxf")}));
    for (const char* line : {"System: Amersfoort / RD New (EPSG:28992)", "Reference point: 155000, 463000.5",
                             "Rotation: 30\u00b0 counter-clockwise", "North arrow: grid north"}) {
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(line))) << line << "\n" << pdf.toStdString();
        EXPECT_TRUE(dxf.split('\n').contains(QString::fromUtf8(line))) << line << "\n" << dxf.toStdString();
    }
}

}  // namespace
}  // namespace render
