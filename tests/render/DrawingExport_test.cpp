#include "render/DrawingExport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "QtApp.h"
#include "TestFiles.h"
#include "block/BlockRows.h"
#include "blockplan/Layers.h"
#include "chart/DensityChart.h"
#include "networkplan/NetworkPlan.h"
#include "render/PictureExport.h"
#include "render/ShapePainter.h"
#include "render/Sheet.h"
#include "screens/BlockScreen.h"
#include "screens/ChartData.h"
#include "screens/DrawingInfo.h"
#include "screens/NetworksScreen.h"

namespace render {
namespace {

// pdftoppm at 254 dpi: ten pixels a millimetre of paper.
constexpr double kPixelsPerPaperMm = 10;

// The exit code stays -1 unless the program ran to its own end, so a missing program, a crash and
// a timeout all differ from success.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
};

ToolRun Tool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    ToolRun run;
    // False both when the program never started and when it runs longer than a minute. In the
    // latter case the QProcess destructor kills it.
    if (!process.waitForFinished(60000)) return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Only standard output is kept; what the program writes to standard error is not part of the
    // result.
    run.out = process.readAllStandardOutput();
    return run;
}

bool HaveTool(const char* name) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// The interpreter whose ezdxf Debian installs; any other python3 may lack it.
QString PythonWithEzdxf() {
    // Each candidate is tried by importing the module, since finding an interpreter says nothing
    // about its packages.
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")})
        if (Tool(python, {"-c", "import ezdxf"}).exitCode == 0) return python;
    // Empty when neither can import ezdxf, which the tests take as their cue to skip.
    return {};
}

// A JSON document holds only an array or an object, so the value is wrapped in an array. Failure
// messages therefore show one extra pair of brackets.
std::string Json(const QJsonValue& value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// What an SVG holds, its lengths in millimetres of paper.
struct SvgDrawing {
    QSizeF sizeMm;
    // Millimetres of paper for one unit of the view box. It stays 0 until a view box with four
    // numbers has been read, and the rectangles are multiplied by it.
    double mmPerUnit = 0;
    std::vector<std::pair<QRectF, QString>> rects;  // with their fill
    int lines = 0;                                  // line, polyline and path elements
    int circles = 0;
    int texts = 0;
};

// "12.5mm" as 12.5, anything else as not a number.
double Millimetres(QStringView text) {
    // NaN lies near no number, so a length in another unit fails the EXPECT_NEAR that uses it
    // instead of passing as some figure.
    if (!text.endsWith(u"mm")) return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double mm = text.chopped(2).toDouble(&ok);
    return ok ? mm : std::numeric_limits<double>::quiet_NaN();
}

QTransform Matrix(QStringView text) {
    // Only the matrix form is understood. Anything else records a failure and counts as no
    // transform, so that reading can go on.
    if (!text.startsWith(u"matrix(") || !text.endsWith(u')')) {
        ADD_FAILURE() << "transform not read: " << text.toString().toStdString();
        return {};
    }
    // Drops the seven characters of "matrix(" and the closing bracket: "matrix(1,0,0,1,5,8)"
    // leaves six numbers, the last two being the shift.
    const QList<QStringView> v = text.sliced(7).chopped(1).split(u',');
    if (v.size() != 6) {
        ADD_FAILURE() << "transform not read: " << text.toString().toStdString();
        return {};
    }
    // SVG and QTransform list the six numbers in the same order, so they go in unchanged.
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                      v[5].toDouble());
}

// Walks the file once and keeps a stack of fills and one of transforms, because both are inherited
// from the enclosing elements. The svg element comes first, so the scale is known before the first
// rectangle is converted.
SvgDrawing ReadSvg(const QString& path) {
    SvgDrawing svg;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return svg;
    }
    QXmlStreamReader xml(&file);
    // What an element inherits from those around it.
    std::vector<QString> fills{QStringLiteral("black")};
    // The bottom entries are SVG's defaults, black and no transform. They are never popped, so
    // back() is valid throughout.
    std::vector<QTransform> transforms{QTransform()};
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Each start element pushes one entry on both stacks, even if it sets neither
            // attribute, so one pop for each end keeps them in step. Qt reports an end for
            // self-closing elements too.
            fills.pop_back();
            transforms.pop_back();
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        fills.push_back(a.hasAttribute("fill") ? a.value("fill").toString() : fills.back());
        // Qt applies the left factor first: a point goes through the element's own matrix and then
        // through those of its parents.
        transforms.push_back(a.hasAttribute("transform") ? Matrix(a.value("transform")) * transforms.back()
                                                         : transforms.back());
        const QStringView name = xml.name();
        if (name == u"svg") {
            svg.sizeMm = QSizeF(Millimetres(a.value("width")), Millimetres(a.value("height")));
            const QList<QStringView> box = a.value("viewBox").split(u' ', Qt::SkipEmptyParts);
            if (box.size() == 4) {
                // A width of 200mm on a view box 2000 units wide gives 0.1 mm a unit. The height
                // has to give the same figure, or the drawing would be stretched.
                svg.mmPerUnit = svg.sizeMm.width() / box[2].toDouble();
                EXPECT_NEAR(svg.sizeMm.height() / box[3].toDouble(), svg.mmPerUnit, 1e-4) << "view box not to scale";
            }
        } else if (name == u"rect") {
            // Mapped to the units of the view box, then scaled to paper. For a turned rectangle
            // mapRect gives the upright box around it.
            const QRectF units =
                transforms.back().mapRect(QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                                                 a.value("width").toDouble(), a.value("height").toDouble()));
            svg.rects.emplace_back(QRectF(units.topLeft() * svg.mmPerUnit, units.size() * svg.mmPerUnit), fills.back());
        } else if (name == u"line" || name == u"polyline" || name == u"path") {
            ++svg.lines;
        } else if (name == u"circle" || name == u"ellipse") {
            ++svg.circles;
        } else if (name == u"text") {
            ++svg.texts;
        }
    }
    // A file that was cut short also ends here as an error, so a partly written SVG does not pass.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

class DrawingExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // without its folder.
        ASSERT_TRUE(dir_.isValid());
        block_.Load();
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    QImage RenderPdf(const QString& pdf) {
        // With -singlefile the tool writes just the first page and adds no number to the name,
        // hence page.png. A later call overwrites it. The 254 dpi have to match kPixelsPerPaperMm.
        const ToolRun run = Tool("pdftoppm", {"-r", "254", "-png", "-singlefile", pdf, Path("page")});
        EXPECT_EQ(run.exitCode, 0);
        return QImage(Path("page.png"));
    }

    QJsonObject ReadDxf(const QString& dxf) {
        const QString python = PythonWithEzdxf();
        // The script prints its findings as one JSON object on standard output. If that cannot be
        // parsed the result is an empty object, whose members read as 0 or empty.
        const ToolRun run = Tool(python, {QStringLiteral(GRIDVALE_TEST_SOURCE_DIR "/read_dxf.py"), dxf});
        EXPECT_EQ(run.exitCode, 0) << run.out.constData();
        return QJsonDocument::fromJson(run.out).object();
    }

    QTemporaryDir dir_;
    screens::RecordingMessageSink messages_;
    screens::NumberText numbers_;
    // Declared after the sink and the number texts because it is built from them, and members are
    // constructed in the order of their declaration.
    screens::BlockScreen block_{messages_, numbers_};
};

bool Dark(QRgb p) {
    // All three channels have to be low, so strong colours such as pure red and the pale edges of
    // smoothed lines do not count.
    return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
}

// Runs of dark pixels down one column: (first row, length).
std::vector<std::pair<int, int>> DarkRuns(const QImage& image, int column, int bottom) {
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    // Runs one row past the last one examined. There `dark` is false without a pixel being read,
    // which closes a run that touches the bottom: dark rows 5 to 14 of 15 give (5, 10).
    for (int y = 0; y <= bottom; ++y) {
        const bool dark = y < bottom && Dark(image.pixel(column, y));
        if (dark && start < 0) start = y;
        if (!dark && start >= 0) {
            runs.emplace_back(start, y - start);
            start = -1;
        }
    }
    return runs;
}

// The column holding the most dark runs of `segment` pixels, give or take
// `tolerance`: the vertical scale bar's black segments, or the outer lines
// of the parking bays along an upright kerb.
std::vector<std::pair<int, int>> RepeatedRuns(const QImage& image, int bottom, double segment, double tolerance) {
    std::vector<std::pair<int, int>> best;
    for (int x = 0; x < image.width(); ++x) {
        std::vector<std::pair<int, int>> segments;
        for (const auto& run : DarkRuns(image, x, bottom))
            if (std::abs(run.second - segment) <= tolerance) segments.push_back(run);
        // Strictly more, so among equal columns the leftmost wins.
        if (segments.size() > best.size()) best = segments;
    }
    return best;
}

TEST_F(DrawingExportTest, PdfOfTheBlockIsAtTheShownScale) {
    if (!HaveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    const QString pdf = Path("plan.pdf");
    // The status is kept and streamed into the assertion, so that a failed export shows its own
    // message.
    const screens::Status status = ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), pdf);
    ASSERT_TRUE(status.ok()) << status.message();
    const QImage page = RenderPdf(pdf);
    // A4 portrait at ten pixels a millimetre.
    EXPECT_EQ(page.width(), 2100);
    EXPECT_NEAR(page.height(), 2970, 1);

    // At 1 : 1000 a metre is a millimetre of paper: the scale bar's black
    // ten-metre segments are ten millimetres long, one in every twenty.
    const auto segments = RepeatedRuns(page, 2970 - 1000, 10 * kPixelsPerPaperMm, 2.5);
    // Three segments give at least two distances to compare; with fewer, the loop below could pass
    // without checking anything.
    ASSERT_GE(segments.size(), 3u);
    for (size_t i = 1; i < segments.size(); ++i)
        EXPECT_NEAR(segments[i].first - segments[i - 1].first, 20 * kPixelsPerPaperMm, 2) << i;

    // Along the kerbs, a 9.6 m bay follows a 0.5 m gap: the bays' outer
    // lines are 9.6 mm long and come every 10.1 mm.
    const auto bays = RepeatedRuns(page, 2970 - 1000, 9.6 * kPixelsPerPaperMm, 1.5);
    ASSERT_GE(bays.size(), 3u);
    for (size_t i = 1; i < bays.size(); ++i) EXPECT_NEAR(bays[i].first - bays[i - 1].first, 101, 2) << i;
}

TEST_F(DrawingExportTest, PdfKerbsSpanTheBlockAndItsStreetsInMillimetres) {
    if (!HaveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    // The kerbs alone, at the plan's own places, so nothing else on the
    // page darkens the pixels around them.
    const canvas::Canvas& plan = block_.Picture1();
    // The same size as the plan, so the export places the kerbs where they lie in the full
    // drawing.
    canvas::Canvas kerbs(plan.ScaleWidth(), plan.ScaleHeight());
    for (const canvas::Shape& s : plan.Shapes())
        if (s.kind == canvas::Shape::Kind::Line && s.layer == blockplan::layers::kKerbs)
            kerbs.Line(s.x1, s.y1, s.x2, s.y2, s.colour);
    const QString pdf = Path("kerbs.pdf");
    ASSERT_TRUE(ExportDrawing(kerbs, screens::BlockDrawingInfo(block_), pdf).ok());
    const QImage page = RenderPdf(pdf);

    // Starts inside out, so the first dark pixel sets all four edges. If there is none, right
    // stays at -1 and the assertion below fails.
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    // The lowest 1000 rows, 100 mm of the page, are left out. Dark pixels down there would
    // otherwise stretch the measured edges.
    for (int y = 0; y < 2970 - 1000; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Dark(page.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    // At 1 : 1000 a metre of the plan is a millimetre of paper: the kerbs
    // span the block, half of each street beside it, and the corners'
    // 2.4 m chamfers, within a line's width.
    const block::BlockModel& m = block_.Model();
    // Column 19 of the block's grid is the width of the street on that side, in metres.
    const auto street = [&m](int side) { return m.grid(side, 19); };
    // The two chamfers add 4.8 m to the block and its half streets. The result is in metres of
    // ground, which at this scale equals millimetres of paper.
    const double widthMm = m.VB + (street(block::kLeft) + street(block::kRight)) / 2 + 2 * 2.4;
    const double heightMm = m.VA + (street(block::kAbove) + street(block::kBelow)) / 2 + 2 * 2.4;
    // Three pixels are 0.3 mm on paper, which leaves room for the thickness of the lines.
    EXPECT_NEAR(right - left, widthMm * kPixelsPerPaperMm, 3);
    EXPECT_NEAR(bottom - top, heightMm * kPixelsPerPaperMm, 3);
}

TEST_F(DrawingExportTest, PdfAtOneToTwentyFiveHundredShrinksTheBarsTwoAndAHalfTimes) {
    if (!HaveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    // One click takes the block screen from 1 : 1000 to 1 : 2500.
    block_.ClickScale();
    const QString pdf = Path("plan.pdf");
    ASSERT_TRUE(ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), pdf).ok());
    const QImage page = RenderPdf(pdf);
    // Ten metres are 4 mm of paper here, or 40 pixels.
    const double segment = 10 / 2.5 * kPixelsPerPaperMm;
    const auto segments = RepeatedRuns(page, 2970 - 1000, segment, 2.5);
    ASSERT_GE(segments.size(), 3u);
    // Segments start a whole number of segments apart.
    for (size_t i = 1; i < segments.size(); ++i) {
        const int apart = segments[i].first - segments[i - 1].first;
        // The column found may hold other runs of this length beside the bar's, so any whole
        // number of segments will do: 81 pixels round to two segments of 40 and are off by 1.
        EXPECT_NEAR(apart, segment * std::round(apart / segment), 2) << i;
    }
}

TEST_F(DrawingExportTest, PdfPaperSizes) {
    if (!HaveTool("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
    struct Case {
        Paper paper;
        bool landscape;
        // Points as pdfinfo prints them: 210 mm are 210 / 25.4 x 72 = 595.
        const char* size;
    };
    const std::array<Case, 4> cases{{
        {Paper::A4, false, "595 x 842 pts"},
        {Paper::A4, true, "842 x 595 pts"},
        {Paper::A3, false, "842 x 1191 pts"},
        {Paper::A3, true, "1191 x 842 pts"},
    }};
    for (const Case& c : cases) {
        const QString pdf = Path("plan.pdf");
        ASSERT_TRUE(
            ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), pdf, {c.paper, c.landscape}).ok());
        const ToolRun info = Tool("pdfinfo", {pdf});
        EXPECT_TRUE(info.out.contains(c.size)) << c.size << "\n" << info.out.constData();
    }
}

TEST_F(DrawingExportTest, PdfTitleBlockShowsTheScreensFigures) {
    if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const QString pdf = Path("plan.pdf");
    ASSERT_TRUE(ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), pdf).ok());
    // With -layout the text keeps its arrangement on the page, and the final dash sends it to
    // standard output.
    const QString text = QString::fromUtf8(Tool("pdftotext", {"-layout", pdf, "-"}).out);
    EXPECT_TRUE(text.contains("Untitled"));
    EXPECT_TRUE(text.contains("Scale 1 : 1000"));
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        const QString& label = block_.Label(figure.key);
        // An empty label would be found in any text, so the search below proves something only
        // once this holds.
        ASSERT_FALSE(label.isEmpty()) << figure.key;
        EXPECT_TRUE(text.contains(label)) << figure.key << " " << label.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(figure.reportCaption))) << figure.reportCaption;
    }
}

TEST_F(DrawingExportTest, DxfOfTheBlockIsInMetres) {
    if (PythonWithEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const QString dxf = Path("plan.dxf");
    const screens::Status status = ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), dxf);
    ASSERT_TRUE(status.ok()) << status.message();
    const QJsonObject back = ReadDxf(dxf);
    // In DXF the unit code 6 stands for metres.
    EXPECT_EQ(back.value("insunits").toInt(), 6);
    const QJsonObject layers = back.value("layers").toObject();
    namespace L = blockplan::layers;
    // Each of these layers must hold at least one entity; a layer that is merely declared is not
    // enough.
    for (const char* name : {L::kKerbs, L::kParkingBays, L::kLotLines, L::kHouses, L::kRoofHatching, L::kGardens,
                             L::kGreen, L::kNeighbouringRows, L::kScaleBars, L::kScaleTexts, L::kDistanceCircles})
        EXPECT_GT(layers.value(name).toObject().value("count").toInt(), 0) << name;
    EXPECT_EQ(layers.value(L::kHouses).toObject().value("rgb").toArray(), (QJsonArray{250, 100, 100}));

    // The left row's lot lines lie furthest west; they stand a house width apart.
    const block::BlockModel& m = block_.Model();
    std::vector<std::pair<double, double>> lines;  // west end x, y
    for (const QJsonValue& v : back.value("lotLines").toArray()) {
        // A line comes as x1, y1, x2, y2. Its direction is not fixed, so the smaller x is taken as
        // the west end.
        const QJsonArray l = v.toArray();
        lines.emplace_back(std::min(l[0].toDouble(), l[2].toDouble()), l[1].toDouble());
    }
    ASSERT_FALSE(lines.empty());
    // Pairs compare by their first member, so the smallest pair carries the smallest x.
    const double west = std::min_element(lines.begin(), lines.end())->first;
    std::vector<double> ys;
    for (const auto& [x, y] : lines)
        if (std::abs(x - west) < 1e-6) ys.push_back(y);
    // Sorted because the order of the lines in the file carries no meaning, while the distances
    // are taken between neighbours.
    std::sort(ys.begin(), ys.end());
    ASSERT_GE(ys.size(), 2u);
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], m.grid(block::kLeft, 5), 1e-6);

    // The kerbs reach over the streets' far sides, where the corners'
    // 2.4 m chamfers turn outwards.
    const QJsonObject kerbs = layers.value(L::kKerbs).toObject();
    // The layer's extent from its lowest to its highest x, in the file's metres. Here the lengths
    // are exact figures and not pixels, so a tolerance of 1e-6 will do.
    const double width = kerbs.value("max").toArray()[0].toDouble() - kerbs.value("min").toArray()[0].toDouble();
    const double height = kerbs.value("max").toArray()[1].toDouble() - kerbs.value("min").toArray()[1].toDouble();
    const auto street = [&m](int side) { return m.grid(side, 19); };
    EXPECT_NEAR(width, m.VB + (street(block::kLeft) + street(block::kRight)) / 2 + 2 * 2.4, 1e-6);
    EXPECT_NEAR(height, m.VA + (street(block::kAbove) + street(block::kBelow)) / 2 + 2 * 2.4, 1e-6);
}

// A strict reader takes the file as it is: its audit and its recovery find
// nothing to repair, every record has a handle and its rightful owner, and
// the header's extents cover every entity. A drawing of ground is in
// metres; the chart, which shows none, in millimetres of paper.
TEST_F(DrawingExportTest, DxfReadsBackWithoutRepairs) {
    if (PythonWithEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    screens::NetworksScreen networks(numbers_);
    networks.Activate(block_.Model());
    struct Case {
        const char* name;
        canvas::Canvas canvas;
        screens::DrawingInfo info;
        int insunits;
        double unitsPerMm;
    };
    const screens::DrawingInfo blockInfo = screens::BlockDrawingInfo(block_);
    const screens::DrawingInfo networksInfo = screens::NetworksDrawingInfo(networks);
    const std::array<Case, 3> cases{{
        {"block", block_.Picture1(), blockInfo, 6, blockInfo.metresPerMm},
        {"networks", networks.Picture1(), networksInfo, 6, networksInfo.metresPerMm},
        {"chart", chart::DrawDensityChart(screens::DesignChartData(block_)), screens::ChartDrawingInfo(block_), 4, 1},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString dxf = Path(QStringLiteral("%1.dxf").arg(c.name));
        const screens::Status status = ExportDrawing(c.canvas, c.info, dxf);
        ASSERT_TRUE(status.ok()) << status.message();
        const QJsonObject back = ReadDxf(dxf);
        ASSERT_FALSE(back.isEmpty());

        EXPECT_GE(back.value("version").toString(), QStringLiteral("AC1015"));
        for (const char* reader : {"audit", "recover"})
            for (const char* found : {"errors", "fixes"}) {
                const QJsonArray entries = back.value(reader).toObject().value(found).toArray();
                EXPECT_TRUE(entries.isEmpty()) << reader << " " << found << ": " << Json(entries);
            }
        EXPECT_TRUE(back.value("structure").toArray().isEmpty()) << Json(back.value("structure"));
        EXPECT_TRUE(back.value("unmeasured").toArray().isEmpty()) << Json(back.value("unmeasured"));

        // The extents hold every entity, and every text as wide as a font
        // makes it.
        const QJsonArray extMin = back.value("extmin").toArray(), extMax = back.value("extmax").toArray();
        for (const char* reach : {"reach", "textReach"}) {
            const QJsonArray reachMin = back.value(QStringLiteral("%1Min").arg(reach)).toArray();
            const QJsonArray reachMax = back.value(QStringLiteral("%1Max").arg(reach)).toArray();
            ASSERT_EQ(reachMin.size(), 2) << reach;
            for (int i = 0; i < 2; ++i) {
                const double margin = 1e-9 * std::max(1.0, std::abs(reachMax[i].toDouble()));
                EXPECT_LE(extMin[i].toDouble(), reachMin[i].toDouble() + margin) << reach << i << Json(extMin);
                EXPECT_GE(extMax[i].toDouble(), reachMax[i].toDouble() - margin) << reach << i << Json(extMax);
            }
        }

        EXPECT_EQ(back.value("insunits").toInt(), c.insunits);
        // The lines reach as far in the file's units as on the canvas, to
        // the edge of a sheet's frame, where outlines that cross it are cut
        // into lines.
        const bool framed = HasSheetMarks(c.info);
        const QRectF frame = framed ? DrawingFrame(c.canvas) : QRectF();
        double left = std::numeric_limits<double>::infinity(), right = -left;
        for (const canvas::Shape& s : c.canvas.Shapes()) {
            const QRectF box = QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)).normalized();
            const bool cut =
                framed && s.kind == canvas::Shape::Kind::Box && !frame.contains(box) && frame.intersects(box);
            if (s.kind == canvas::Shape::Kind::Line || cut) {
                left = std::min({left, s.x1, s.x2});
                right = std::max({right, s.x1, s.x2});
            }
        }
        if (framed) {
            left = std::max(left, frame.left());
            right = std::min(right, frame.right());
        }
        ASSERT_LT(left, right);
        const QJsonArray span = back.value("lineSpan").toArray();
        ASSERT_EQ(span.size(), 2);
        EXPECT_NEAR(span[0].toDouble(), left * c.unitsPerMm, 1e-6 * std::max(1.0, std::abs(left * c.unitsPerMm)));
        EXPECT_NEAR(span[1].toDouble(), right * c.unitsPerMm, 1e-6 * std::max(1.0, std::abs(right * c.unitsPerMm)));
    }
}

// Texts and layer names are in the file's code page, 1252, and what it
// lacks is in the \U+ notation, which a reader's recovery decodes.
TEST_F(DrawingExportTest, DxfKeepsTextsAndLayerNamesBeyondAscii) {
    if (PythonWithEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const QString text = QStringLiteral("Größe 5 m² – Ω");
    canvas::Canvas canvas;
    // Stays in force for what is drawn next, so the line and the text both land on this layer.
    // That is why a count of 2 is expected below.
    canvas.SetLayer("Straße");
    canvas.Line(10, 10, 20, 20);
    canvas.SetCurrent(10, 30);
    canvas.Print(text.toStdString());
    const QString dxf = Path("texts.dxf");
    ASSERT_TRUE(ExportDrawing(canvas, screens::BlockDrawingInfo(block_), dxf).ok());
    const QJsonObject back = ReadDxf(dxf);
    // The sharp s, the superscript and the dash exist in the code page and come back as they are.
    // Only the omega turns into the notation, a literal backslash followed by U+03A9.
    EXPECT_EQ(back.value("texts").toArray(), (QJsonArray{QStringLiteral("Größe 5 m² – \\U+03A9")}))
        << Json(back.value("texts"));
    EXPECT_EQ(back.value("recoveredTexts").toArray(), (QJsonArray{text})) << Json(back.value("recoveredTexts"));
    EXPECT_EQ(back.value("layers").toObject().value(QStringLiteral("Straße")).toObject().value("count").toInt(), 2)
        << Json(back.value("layers"));
    EXPECT_TRUE(back.value("audit").toObject().value("fixes").toArray().isEmpty());
}

// At 1 : 1000 a metre of the plan is a millimetre of the SVG, as of the
// PDF, and at 1 : 2500 two fifths of one; its lines come as lines.
TEST_F(DrawingExportTest, SvgOfTheBlockIsAtTheShownScaleWithItsLinesAsLines) {
    for (const bool smaller : {false, true}) {
        // The second pass continues on the same screen, so the order false, true matters: the one
        // click gives 1 : 2500.
        if (smaller) block_.ClickScale();
        const screens::DrawingInfo info = screens::BlockDrawingInfo(block_);
        SCOPED_TRACE(info.scaleText.toStdString());
        const canvas::Canvas& plan = block_.Picture1();
        const QString path = Path("plan.svg");
        ASSERT_TRUE(ExportDrawing(plan, info, path).ok());
        const SvgDrawing svg = ReadSvg(path);

        // The sheet: the drawing with its legend, arrow and bar below it.
        const double paperPerMetre = 1000 / info.scaleNumber;
        const Sheet sheet = MakeSheet(plan, info);
        // From canvas to paper: canvas millimetres times metresPerMm are metres of ground, and
        // those times paperPerMetre are millimetres of paper, with 1000 / 2500 = 0.4 for the
        // smaller scale.
        EXPECT_NEAR(svg.sizeMm.width(), sheet.size.width() * info.metresPerMm * paperPerMetre, 0.01);
        EXPECT_NEAR(svg.sizeMm.height(), sheet.size.height() * info.metresPerMm * paperPerMetre, 0.01);
        ASSERT_GT(svg.mmPerUnit, 0);

        // The level scale bar's black ten-metre segments, a segment apart,
        // a fill reaching a line's width further.
        const double segment = 10 * paperPerMetre;
        // The lower edge of the drawing's frame on paper. The sheet has a scale bar of its own
        // below it, whose rectangles must not mix with the plan's.
        const double drawingBottom = (sheet.frameAt.y() + sheet.frame.height()) * info.metresPerMm * paperPerMetre;
        std::vector<double> starts;
        // A segment of the level bar is black, one segment wide to within a line's width, and
        // flat. The height limit keeps out upright segments.
        for (const auto& [rect, fill] : svg.rects)
            if (fill == QLatin1String("#000000") && std::abs(rect.width() - segment) < 0.15 &&
                rect.height() < segment / 2 && rect.top() < drawingBottom)
                starts.push_back(rect.left());
        std::sort(starts.begin(), starts.end());
        ASSERT_GE(starts.size(), 3u);
        for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 2 * segment, 0.05) << i;

        // Each rectangle is a fill, a box or the white ground; each line
        // inside the frame is a line of its own.
        size_t areas = 1, lines = 0;
        // The count started at 1 for the white ground. The sheet's own marks add their areas here
        // and the plan's shapes follow.
        for (const canvas::Shape& s : sheet.marks.Shapes())
            if (s.kind == canvas::Shape::Kind::Fill || s.kind == canvas::Shape::Kind::Box) ++areas;
        for (const canvas::Shape& s : plan.Shapes()) {
            if (s.kind == canvas::Shape::Kind::Fill || s.kind == canvas::Shape::Kind::Box) ++areas;
            // Lines that leave the frame are not counted, as clipping may change them. The count
            // is therefore the least number to expect.
            const auto inside = [&plan](double x, double y) {
                return x >= 0 && y >= 0 && x <= plan.ScaleWidth() && y <= plan.ScaleHeight();
            };
            if (s.kind == canvas::Shape::Kind::Line && inside(s.x1, s.y1) && inside(s.x2, s.y2)) ++lines;
        }
        // An upper limit only. What it catches is lines or texts that were turned into rectangles.
        EXPECT_LE(svg.rects.size(), areas);
        // Guards the next comparison, which would hold trivially if the plan had hardly any lines.
        EXPECT_GT(lines, 100u);
        // At least, because the reader also counts polylines and paths, which other shapes may
        // produce.
        EXPECT_GE(static_cast<size_t>(svg.lines), lines);
        EXPECT_GE(svg.circles, 1);
    }
}

// The networks at the reset's scale and after the row label of level 4.
TEST_F(DrawingExportTest, NetworksPdfAndDxfHoldTheirLevelsAndScale) {
    if (!HaveTool("pdftotext") || PythonWithEzdxf().isEmpty()) GTEST_SKIP() << "poppler or ezdxf missing";
    struct Case {
        int label;  // 0: none
        const char* scale;
    };
    for (const Case& c : {Case{0, "1 : 10000"}, Case{4, "1 : 250000"}}) {
        screens::NetworksScreen networks(numbers_);
        networks.Activate(block_.Model());
        if (c.label) networks.ClickLevelLabel(c.label);
        const screens::DrawingInfo info = screens::NetworksDrawingInfo(networks);
        ASSERT_FALSE(info.legend.empty());
        ASSERT_TRUE(ExportDrawing(networks.Picture1(), info, Path("n.pdf")).ok());
        ASSERT_TRUE(ExportDrawing(networks.Picture1(), info, Path("n.dxf")).ok());

        const QString text = QString::fromUtf8(Tool("pdftotext", {Path("n.pdf"), "-"}).out);
        EXPECT_TRUE(text.contains(QStringLiteral("Scale ") + c.scale)) << c.scale;
        const QJsonObject back = ReadDxf(Path("n.dxf"));
        const QJsonObject layers = back.value("layers").toObject();
        for (int n = 1; n <= 16; ++n) {
            if (!networks.Model().Check1(n) || n == 9 || n == 10) continue;
            const QString name = QString::fromStdString(networks.Model().Levels().LevelName(n));
            EXPECT_TRUE(text.contains(name)) << c.scale << " legend " << name.toStdString();
            QString dxfName = name;
            dxfName.replace(QLatin1Char('|'), QLatin1Char('_'));
            EXPECT_TRUE(layers.contains(dxfName)) << c.scale << " layer " << dxfName.toStdString();
        }
        // Circles are drawn at their true radii in metres, whatever the
        // scale, as the frame shows them: whole where it holds them, the
        // arcs it shows where they cross its edge, not at all beyond it.
        const QRectF frame = DrawingFrame(networks.Picture1());
        const QPointF centre(networks.Picture1().ScaleWidth() / 2, networks.Picture1().ScaleHeight() / 2);
        std::vector<double> whole, arcs;
        for (double metres : networkplan::kDistanceCircleRadiiM) {
            const double r = metres / info.metresPerMm;
            const QRectF box(centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
            const double farX = std::max(centre.x() - frame.left(), frame.right() - centre.x());
            const double farY = std::max(centre.y() - frame.top(), frame.bottom() - centre.y());
            if (frame.contains(box))
                whole.push_back(metres);
            else if (std::hypot(farX, farY) > r)
                arcs.push_back(metres);
        }
        std::sort(whole.begin(), whole.end());
        ASSERT_FALSE(whole.empty());
        for (const auto& [key, expected] : {std::pair{"circles", whole}, std::pair{"arcs", arcs}}) {
            const QJsonArray radii = back.value(key).toArray();
            std::vector<double> distinct;
            for (const QJsonValue& r : radii)
                if (distinct.empty() || std::abs(distinct.back() - r.toDouble()) > 1e-6)
                    distinct.push_back(r.toDouble());
            ASSERT_EQ(distinct.size(), expected.size()) << key << " " << Json(radii);
            for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(distinct[i], expected[i], 1e-6) << c.scale;
        }
    }
}

// A CAD program's zoom to fit shows what a networks DXF holds: its extents
// are the sheet's, from the frame's edges to the marks below, not the
// kilometres of the widest distance circle.
TEST_F(DrawingExportTest, NetworksDxfExtentsAreItsSheets) {
    if (PythonWithEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    for (int label : {0, 4, 6}) {
        screens::NetworksScreen networks(numbers_);
        networks.Activate(block_.Model());
        if (label) networks.ClickLevelLabel(label);
        const screens::DrawingInfo info = screens::NetworksDrawingInfo(networks);
        SCOPED_TRACE(info.scaleText.toStdString());
        ASSERT_TRUE(ExportDrawing(networks.Picture1(), info, Path("n.dxf")).ok());
        const QJsonObject back = ReadDxf(Path("n.dxf"));
        const QJsonArray extMin = back.value("extmin").toArray(), extMax = back.value("extmax").toArray();
        const QJsonArray reachMin = back.value("reachMin").toArray(), reachMax = back.value("reachMax").toArray();
        ASSERT_EQ(reachMin.size(), 2);

        // The sheet in the file's metres: y up from the canvas's bottom.
        const Sheet sheet = MakeSheet(networks.Picture1(), info);
        const double height = networks.Picture1().ScaleHeight();
        const QPointF corner = sheet.frame.topLeft() - sheet.frameAt;
        const double m = info.metresPerMm;
        const QRectF paper(QPointF(corner.x() * m, (height - corner.y() - sheet.size.height()) * m),
                           QSizeF(sheet.size.width() * m, sheet.size.height() * m));
        const double slack = 1e-6 * std::max(paper.width(), paper.height());
        for (int i = 0; i < 2; ++i) {
            const double lo = i == 0 ? paper.left() : paper.top();
            const double hi = i == 0 ? paper.right() : paper.bottom();
            EXPECT_GE(extMin[i].toDouble(), lo - slack) << i << " " << Json(extMin);
            EXPECT_LE(extMax[i].toDouble(), hi + slack) << i << " " << Json(extMax);
            EXPECT_LE(extMin[i].toDouble(), reachMin[i].toDouble() + slack) << i;
            EXPECT_GE(extMax[i].toDouble(), reachMax[i].toDouble() - slack) << i;
        }
    }
}

// The screens' canvas leaves out what its pixels cannot show; the vector
// files are drawn afresh at their own detail, the bitmaps are the screen's.
TEST_F(DrawingExportTest, VectorFilesAreDrawnAfreshAndBitmapsAreNot) {
    canvas::Canvas shown;
    // Gives the shown canvas the screen's coarse detail, so that the finer detail of a redrawn
    // canvas can be told from it.
    shown.SetFinestDetail(canvas::kScreenPixelMm);
    shown.SetCurrent(10, 10);
    shown.Print("shown picture");
    std::vector<double> redrawnAt;
    ExportOptions options;
    // Stands in for a screen's drawing code. It notes the detail it was asked for and prints a
    // text unlike the shown one, so the exported file tells which canvas it came from.
    options.redraw = [&redrawnAt, &shown](canvas::Canvas& canvas) {
        redrawnAt.push_back(canvas.FinestDetail());
        EXPECT_EQ(canvas.ScaleWidth(), shown.ScaleWidth());
        EXPECT_EQ(canvas.ScaleHeight(), shown.ScaleHeight());
        canvas.SetCurrent(10, 10);
        canvas.Print("fresh picture");
    };
    const screens::DrawingInfo info = screens::BlockDrawingInfo(block_);
    struct Case {
        const char* name;
        bool redrawn;
    };
    for (const Case& c :
         {Case{"p.svg", true}, Case{"p.dxf", true}, Case{"p.pdf", true}, Case{"p.png", false}, Case{"p.bmp", false}}) {
        redrawnAt.clear();
        ASSERT_TRUE(ExportDrawing(shown, info, Path(c.name), options).ok()) << c.name;
        // Exactly one redraw for a vector file and none for a bitmap. The assertion also keeps
        // front() below from reading an empty vector.
        ASSERT_EQ(redrawnAt.size(), c.redrawn ? 1u : 0u) << c.name;
        if (c.redrawn) {
            EXPECT_EQ(redrawnAt.front(), canvas::kFinestDetailMm) << c.name;
        }
    }
    // The PDF is not searched this way, because its text need not appear as plain bytes.
    for (const char* name : {"p.svg", "p.dxf"}) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.contains("fresh picture")) << name;
        EXPECT_FALSE(bytes.contains("shown picture")) << name;
    }
    const QImage sheet = RenderSheetImage(MakeSheet(shown, info), kPixelsPerMm, kPixelsPerMm * 1000);
    // Images in different pixel formats do not compare equal, so the expected one is converted to
    // the format the file was loaded in.
    EXPECT_EQ(QImage(Path("p.png")), sheet.convertToFormat(QImage(Path("p.png")).format()));
}

// At N dpi a millimetre of paper is N / 25.4 pixels: the picture is its
// sheet's paper size in those, and the sheet's bar measures its metres at
// the shown scale (at 1 : 1000 and 300 dpi, 100 m is 1181 pixels).
TEST_F(DrawingExportTest, PngAtADpiIsItsPaperSizeAndItsBarMeasuresTrue) {
    struct Case {
        bool smaller;  // 1 : 2500
        int dpi;
        double barMetres;
    };
    // Without a resolution (dpi 0) the picture has the screen's pixels and
    // states the resolution that prints it at its scale.
    for (const Case& c :
         {Case{false, 300, 50}, Case{true, 300, 100}, Case{false, 150, 50}, Case{false, 0, 50}, Case{true, 0, 100}}) {
        screens::BlockScreen block(messages_, numbers_);
        block.Load();
        if (c.smaller) block.ClickScale();
        const screens::DrawingInfo info = screens::BlockDrawingInfo(block);
        SCOPED_TRACE(info.scaleText.toStdString() + " " + std::to_string(c.dpi));
        ExportOptions options;
        if (c.dpi > 0) options.dpi = c.dpi;
        const QString path = Path("plan.png");
        const screens::Status status = ExportDrawing(block.Picture1(), info, path, options);
        ASSERT_TRUE(status.ok()) << status.message();
        const QImage image(path);
        ASSERT_FALSE(image.isNull());

        const double paperPerCanvas = 1000 / info.scaleNumber * info.metresPerMm;
        const Sheet sheet = MakeSheet(block.Picture1(), info);
        const double pixelsPerPaperMm = c.dpi > 0 ? c.dpi / 25.4 : kPixelsPerMm / paperPerCanvas;
        EXPECT_EQ(image.width(), std::lround(sheet.size.width() * paperPerCanvas * pixelsPerPaperMm));
        EXPECT_EQ(image.height(), std::lround(sheet.size.height() * paperPerCanvas * pixelsPerPaperMm));
        EXPECT_EQ(image.dotsPerMeterX(), image.dotsPerMeterY());
        EXPECT_NEAR(image.dotsPerMeterX(), pixelsPerPaperMm * 1000, 1);

        // Along the middle of the bar, from its first dark pixel to its last.
        ASSERT_EQ(SheetBarMetres(info, sheet.marks.ScaleWidth()), c.barMetres);
        double barTop = 0, barBottom = 0;
        for (const canvas::Shape& s : sheet.marks.Shapes())
            if (s.layer == kSheetScaleBarLayer && s.kind == canvas::Shape::Kind::Box) {
                barTop = std::min(s.y1, s.y2);
                barBottom = std::max(s.y1, s.y2);
            }
        ASSERT_LT(barTop, barBottom);
        const double pixelsPerCanvasMm = paperPerCanvas * pixelsPerPaperMm;
        const int row = static_cast<int>((sheet.marksAt.y() + (barTop + barBottom) / 2) * pixelsPerCanvasMm);
        const int from = static_cast<int>(sheet.marksAt.x() * pixelsPerCanvasMm);
        const int to = static_cast<int>((sheet.marksAt.x() + 65) * pixelsPerCanvasMm);
        int first = -1, last = -1;
        for (int x = from; x < to; ++x)
            if (Dark(image.pixel(x, row))) {
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0);
        const double barPaperMm = c.barMetres * 1000 / info.scaleNumber;
        // Printed at the resolution it states, the bar is as long as the
        // scale says.
        EXPECT_NEAR(last - first, barPaperMm * image.dotsPerMeterX() / 1000, 2);
    }
}

// A picture larger than any sensible use is refused, naming the file, and
// nothing is written.
TEST_F(DrawingExportTest, PngTooLargeForItsResolutionIsRefused) {
    canvas::Canvas huge(1000, 1000);
    huge.Line(0, 0, 1000, 1000);
    ExportOptions options;
    options.dpi = kMaxDpi;
    const screens::Status status = ExportDrawing(huge, screens::BlockDrawingInfo(block_), Path("huge.png"), options);
    ASSERT_FALSE(status.ok());
    // The message has to help the user: it names the file and suggests what to change.
    EXPECT_NE(status.message().find("huge.png"), std::string::npos) << status.message();
    EXPECT_NE(status.message().find("lower resolution"), std::string::npos) << status.message();
    EXPECT_FALSE(QFileInfo::exists(Path("huge.png")));
}

// A block far longer and wider than the screen's canvas: 120 x 515 m.
void MakeLongBlock(screens::BlockScreen& block) {
    struct Edit {
        int side;
        int row;
        const char* text;
    };
    for (const Edit& e : {Edit{block::kLeft, block::kHouseWidth, "2"}, Edit{block::kRight, block::kHouseWidth, "2"},
                          Edit{block::kLeft, block::kLots, "230"}}) {
        ASSERT_TRUE(block.SetCellText(e.side, e.row, QString::fromLatin1(e.text)).ok());
        ASSERT_TRUE(block.LostFocus(e.side, e.row).ok());
    }
    ASSERT_GT(block.Model().VA, 500);
    ASSERT_GT(block.Model().VB, 110);
}

bool Near(QRgb p, canvas::Colour c) {
    return std::abs(qRed(p) - c.r) < 8 && std::abs(qGreen(p) - c.g) < 8 && std::abs(qBlue(p) - c.b) < 8;
}

// Rows of the image holding a pixel of the colour, as runs: (first, length).
std::vector<std::pair<int, int>> RowsWith(const QImage& image, canvas::Colour colour) {
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int y = 0; y <= image.height(); ++y) {
        bool found = false;
        for (int x = 0; y < image.height() && x < image.width() && !found; ++x) found = Near(image.pixel(x, y), colour);
        if (found && start < 0) start = y;
        if (!found && start >= 0) {
            runs.emplace_back(start, y - start);
            start = -1;
        }
    }
    return runs;
}

// The longest run of rows with a green lot: the plan's gardens, end to end.
std::pair<int, int> GardenRows(const QImage& image) {
    std::pair<int, int> longest{0, 0};
    for (const auto& run : RowsWith(image, blockplan::colours::kLotGreen))
        if (run.second > longest.second) longest = run;
    return longest;
}

// What the long block's gardens reach down the plan, in metres: the mesh
// less the plots above and below, whose gardens lie inside it.
double GardenReachMetres(const block::BlockModel& model) {
    return model.VA - model.grid(block::kAbove, block::kPlotDepth) - model.grid(block::kBelow, block::kPlotDepth);
}

// Every file of a plan larger than the screen's canvas holds the whole
// plan, and its legend, arrow and bar lie beside the drawing, never on it:
// checked on each file as its reader sees it.
TEST_F(DrawingExportTest, LongBlockFilesHoldTheWholePlanBesideTheirLegend) {
    MakeLongBlock(block_);
    const block::BlockModel& model = block_.Model();
    const screens::DrawingInfo info = screens::BlockDrawingInfo(block_);
    ExportOptions options;
    options.redraw = [this](canvas::Canvas& canvas) { block_.DrawOn(canvas); };
    canvas::Canvas fresh(0, 0);
    const canvas::Canvas& drawn = CanvasToExport(block_.Picture1(), info, DrawingFormat::Svg, options, fresh);
    const Sheet sheet = MakeSheet(drawn, info);
    const double paperPerCanvas = PaperPerCanvas(info);
    const double paperPerMetre = 1000 / info.scaleNumber;

    {
        SCOPED_TRACE("svg");
        ASSERT_TRUE(ExportDrawing(block_.Picture1(), info, Path("long.svg"), options).ok());
        const SvgDrawing svg = ReadSvg(Path("long.svg"));
        const double marksTop = sheet.marksAt.y() * paperPerCanvas;
        const QString house = QStringLiteral("#fa6464"), garden = QStringLiteral("#64fa64");
        double gardenTop = 1e9, gardenBottom = -1e9;
        for (const auto& [rect, fill] : svg.rects) {
            if (fill != house && fill != garden) continue;
            // The legend's samples are the only ones below the drawing.
            if (rect.top() >= marksTop - 1e-3) {
                EXPECT_LT(rect.height(), 3) << "a plan's fill under the legend";
                continue;
            }
            EXPECT_LE(rect.bottom(), marksTop - 4 * paperPerCanvas + 0.01) << "a plan's fill reaches the legend";
            if (fill == garden) {
                gardenTop = std::min(gardenTop, rect.top());
                gardenBottom = std::max(gardenBottom, rect.bottom());
            }
        }
        EXPECT_GE(gardenBottom - gardenTop, GardenReachMetres(model) * paperPerMetre * 0.98);
        EXPECT_GE(svg.sizeMm.height(), model.VA * paperPerMetre);
    }
    if (!PythonWithEzdxf().isEmpty()) {
        SCOPED_TRACE("dxf");
        ASSERT_TRUE(ExportDrawing(block_.Picture1(), info, Path("long.dxf"), options).ok());
        const QJsonObject back = ReadDxf(Path("long.dxf"));
        for (const char* reader : {"audit", "recover"})
            for (const char* found : {"errors", "fixes"})
                EXPECT_TRUE(back.value(reader).toObject().value(found).toArray().isEmpty()) << reader << " " << found;
        const QJsonObject layers = back.value("layers").toObject();
        // A corner's coordinate of a layer's box; not a number without one.
        const auto corner = [](const QJsonObject& layer, const char* which, int axis) {
            const QJsonArray at = layer.value(QLatin1String(which)).toArray();
            return at.size() == 2 ? at[axis].toDouble() : std::numeric_limits<double>::quiet_NaN();
        };
        // The drawing's own layers and the sheet's, each as one box.
        double ownBottom = 1e18, marksTop = -1e18;
        for (auto it = layers.begin(); it != layers.end(); ++it) {
            const QJsonObject layer = it.value().toObject();
            if (layer.value("count").toInt() == 0) continue;
            const bool mark = it.key() == QLatin1String(kLegendLayer) || it.key() == QLatin1String(kNorthArrowLayer) ||
                              it.key() == QLatin1String(kSheetScaleBarLayer);
            if (mark)
                marksTop = std::max(marksTop, corner(layer, "max", 1));
            else
                ownBottom = std::min(ownBottom, corner(layer, "min", 1));
        }
        EXPECT_LT(marksTop, ownBottom) << "the legend lies on the drawing";
        // The mesh axes run the plan's whole length and width, and the
        // houses stand along it.
        const auto span = [&](const char* name, int axis) {
            const QJsonObject layer = layers.value(QLatin1String(name)).toObject();
            return corner(layer, "max", axis) - corner(layer, "min", axis);
        };
        EXPECT_GT(span(blockplan::layers::kMeshAxes, 0), model.VB);
        EXPECT_GT(span(blockplan::layers::kMeshAxes, 1), model.VA);
        EXPECT_GE(span(blockplan::layers::kGardens, 1), GardenReachMetres(model) * 0.98);
    }
    {
        SCOPED_TRACE("png");
        ASSERT_TRUE(ExportDrawing(block_.Picture1(), info, Path("long.png"), options).ok());
        const QImage image(Path("long.png"));
        ASSERT_FALSE(image.isNull());
        const double pixelsPerMetre = kPixelsPerMm / info.metresPerMm;
        const auto [top, rows] = GardenRows(image);
        EXPECT_GE(rows, GardenReachMetres(model) * pixelsPerMetre * 0.98);
        EXPECT_LT(top + rows, sheet.marksAt.y() * kPixelsPerMm) << "the gardens reach the legend";
    }
    if (HaveTool("pdftoppm")) {
        SCOPED_TRACE("pdf");
        // 1 : 1000 on A4 cannot hold it: refused, nothing written, the
        // scale and paper that can named.
        const screens::Status refused = ExportDrawing(block_.Picture1(), info, Path("long.pdf"), options);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.message().find("at 1 : 2500 it fits on A3 portrait"), std::string::npos) << refused.message();
        EXPECT_FALSE(QFileInfo::exists(Path("long.pdf")));
        // At the scale and paper named, it is whole above its title block.
        block_.ClickScale();
        const screens::DrawingInfo smaller = screens::BlockDrawingInfo(block_);
        options.paper = Paper::A3;
        const screens::Status written = ExportDrawing(block_.Picture1(), smaller, Path("long.pdf"), options);
        ASSERT_TRUE(written.ok()) << written.message();
        const QImage page = RenderPdf(Path("long.pdf"));
        ASSERT_FALSE(page.isNull());
        const auto [top, rows] = GardenRows(page);
        EXPECT_GE(rows, GardenReachMetres(model) * 1000 / smaller.scaleNumber * kPixelsPerPaperMm * 0.98);
        // The title block's frame: the first row dark most of the way across.
        int blockTop = -1;
        for (int y = top; y < page.height() && blockTop < 0; ++y) {
            int dark = 0;
            for (int x = 0; x < page.width(); ++x) dark += Dark(page.pixel(x, y)) ? 1 : 0;
            if (dark > page.width() * 0.8) blockTop = y;
        }
        ASSERT_GT(blockTop, 0);
        EXPECT_LT(top + rows, blockTop) << "the gardens reach the title block";
    }
}

// The PDF's marks are text and lines of their own: the legend's names,
// the arrow's N and the bar's length can be read back.
TEST_F(DrawingExportTest, PdfTitleBlockCarriesTheLegendArrowAndBar) {
    if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const QString pdf = Path("plan.pdf");
    ASSERT_TRUE(ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), pdf).ok());
    const QString text = QString::fromUtf8(Tool("pdftotext", {pdf, "-"}).out);
    namespace L = blockplan::layers;
    for (const char* name : {L::kHouses, L::kGardens, L::kKerbs, L::kParkingBays, L::kMeshAxes, L::kLotLines})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(text.contains(QStringLiteral("50 m")));
    // The N has to stand alone between white space or at either end, as the letter inside a word
    // would prove nothing about the arrow.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)N(\\s|$)"))));
}

TEST_F(DrawingExportTest, UnknownEndingIsRefusedWithTheFormats) {
    const screens::Status status = ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), Path("p.dwg"));
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find("p.dwg"), std::string::npos);
    // The message lists the endings that are accepted, so a new format has to be added to this
    // text as well.
    EXPECT_NE(status.message().find(".bmp, .png, .svg, .pdf or .dxf"), std::string::npos) << status.message();
    EXPECT_FALSE(QFileInfo::exists(Path("p.dwg")));
}

TEST_F(DrawingExportTest, DrawingWithoutAScaleIsRefused) {
    screens::DrawingInfo info = screens::BlockDrawingInfo(block_);
    // Both figures are needed to get from canvas to paper or ground: the size on paper is divided
    // by the one and multiplied by the other, and zeros give no size at all.
    info.scaleNumber = 0;
    info.metresPerMm = 0;
    for (const char* name : {"p.pdf", "p.svg", "p.dxf"}) {
        const screens::Status status = ExportDrawing(block_.Picture1(), info, Path(name));
        EXPECT_FALSE(status.ok()) << name;
        EXPECT_FALSE(QFileInfo::exists(Path(name))) << name;
    }
}

// Every way a write can fail is reported with the file's name and leaves
// the earlier file, and nothing else, behind.
TEST_F(DrawingExportTest, FailuresAreReportedAndLeaveNoPartialFile) {
    for (const char* name : {"plan.pdf", "plan.dxf"}) {
        SCOPED_TRACE(name);
        // A folder for each case, so the listing further down shows just what this export left
        // behind.
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // A folder of the same name.
        ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        screens::Status status = ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), path);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.message().find(name), std::string::npos) << status.message();
        EXPECT_NE(status.message().find("folder"), std::string::npos) << status.message();
        // QDir removes only an empty folder, so this also shows that the refused export put
        // nothing inside. The name has to be free again for the next step.
        ASSERT_TRUE(QDir(dir.path()).rmdir(name));

        // A disk that fills up part way.
        WriteAll(path, "an earlier drawing");
        {
            // Limits the size of files to 4096 bytes within this block, so the write fails part
            // way. The limit ends with the block, before the files are read back.
            FileSizeLimit limit(4096);
            status = ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), path);
        }
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.message().find(name), std::string::npos) << status.message();
        // The system's own reason has to reach the user, not just the fact that the write failed.
        EXPECT_NE(status.message().find(std::strerror(EFBIG)), std::string::npos) << status.message();
        EXPECT_EQ(ReadAll(path), "an earlier drawing");
        // Hidden files are listed too, since a temporary file left behind could have a name that
        // starts with a dot.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        // A folder that does not exist.
        status = ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), dir.filePath("none/") + name);
        EXPECT_FALSE(status.ok());
        EXPECT_NE(status.message().find(name), std::string::npos) << status.message();
    }
    // A device is not replaced by a file.
    const screens::Status status = ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), "/dev/full");
    EXPECT_FALSE(status.ok());
}

// The format given wins over a name without its ending; a device, named
// or behind a link whose own name gives the format, is written straight.
TEST_F(DrawingExportTest, FormatGivenOrNamedAndDevicesWrittenStraight) {
    struct Case {
        DrawingFormat format;
        // The first bytes that identify the format, so the check does not depend on the file's
        // name.
        QByteArray start;
    };
    const Case cases[] = {
        {DrawingFormat::Bmp, "BM"},   {DrawingFormat::Png, "\x89PNG"},      {DrawingFormat::Svg, "<?xml"},
        {DrawingFormat::Pdf, "%PDF"}, {DrawingFormat::Dxf, "  0\nSECTION"},
    };
    for (const Case& c : cases) {
        const QString name = FormatName(c.format);
        SCOPED_TRACE(name.toStdString());
        // Names and endings are recognised in capitals as well.
        EXPECT_EQ(FormatNamed(name.toUpper()), c.format);
        EXPECT_EQ(FormatOfName("plan." + name.toUpper()), c.format);
        ExportOptions options;
        options.format = c.format;
        // A hyphen instead of a dot: the name has no ending, so the format can only come from the
        // options.
        const QString plain = Path("drawing-" + name);
        const screens::Status written =
            ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), plain, options);
        ASSERT_TRUE(written.ok()) << written.message();
        EXPECT_TRUE(ReadAll(plain).startsWith(c.start)) << ReadAll(plain).left(16).toStdString();

        EXPECT_TRUE(ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), "/dev/null", options).ok());
        const QString link = Path("null." + name);
        // The link's own name carries the ending, and the export below is given no options, so the
        // format has to come from the link and not from its target.
        ASSERT_EQ(symlink("/dev/null", QFile::encodeName(link).constData()), 0);
        const screens::Status linked = ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), link);
        EXPECT_TRUE(linked.ok()) << linked.message();
        // Still a link to the device: the export wrote through it and did not put a regular file
        // in its place.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), "/dev/null");

        const screens::Status full =
            ExportDrawing(block_.Picture1(), screens::BlockDrawingInfo(block_), "/dev/full", options);
        // /dev/full can be opened but answers a write with "no space left". The message must join
        // the path and the system's reason.
        EXPECT_NE(full.message().find(std::string("/dev/full: ") + std::strerror(ENOSPC)), std::string::npos)
            << full.message();
    }
    // An unknown name gives an empty result, not a default format. For file names only the last
    // ending counts, so ".pdf.tmp" is unknown too.
    EXPECT_FALSE(FormatNamed("gif"));
    EXPECT_FALSE(FormatOfName("plan.pdf.tmp"));
    // Nothing was left beside the files asked for.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 10);
}

}  // namespace
}  // namespace render
