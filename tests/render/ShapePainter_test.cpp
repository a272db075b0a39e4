/*
 * Checks what PaintShapes makes of each kind of canvas shape, in two ways. The first tests paint
 * on a white image and probe single pixels, with coordinates chosen through Mm to land on whole
 * pixels. The vector test paints on a device whose engine stores the primitives it receives, so
 * that positions between pixels can be compared as numbers. The last test covers the size in
 * pixels that CanvasPixelSize gives a canvas, including senseless sizes.
 */
#include "render/ShapePainter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "QtApp.h"

namespace render {
namespace {

// Canvas millimetres that land on whole pixel n at 96 dpi.
double Mm(int pixels) {
    return pixels * 25.4 / 96.0;
}

// Fully opaque, as pixel() reports for an RGB32 image, so whole values can be compared without
// masking the alpha.
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
const QRgb kRed = qRgb(255, 0, 0);

class PaintTest : public ::testing::Test {
protected:
    // Paints the canvas on a white image of w x h device-independent pixels.
    QImage Paint(const canvas::Canvas& canvas, int w = 120, int h = 100, double dpr = 1) {
        // The image has w x h times the ratio in device pixels, and pixel() counts in those: at
        // ratio 2 the default is 240 x 200, and a test must scale its own probes.
        QImage image(static_cast<int>(w * dpr), static_cast<int>(h * dpr), QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        QPainter painter(&image);
        render::PaintShapes(painter, canvas.Shapes(), render::kPixelsPerMm);
        painter.end();
        return image;
    }
};

TEST_F(PaintTest, FillCoversItsRectangleIncludingTheEdge) {
    canvas::Canvas canvas;
    canvas.FillBox(Mm(60), Mm(70), Mm(40), Mm(50), canvas::RGB(255, 0, 0));  // corners in either order
    const QImage image = Paint(canvas);
    struct Case {
        int x, y;
        bool red;
    };
    // The far edges at 60 and 70 are inked as well, so the fill is 21 pixels wide and 21 high, not
    // 20. The probes one pixel outside each side pin that down.
    const std::array<Case, 10> cases{{
        {40, 50, true},
        {60, 70, true},
        {60, 50, true},
        {40, 70, true},
        {50, 60, true},
        {39, 60, false},
        {61, 60, false},
        {50, 49, false},
        {50, 71, false},
        {0, 0, false},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(image.pixel(c.x, c.y) == kRed, c.red) << "pixel " << c.x << ", " << c.y;
    }
}

TEST_F(PaintTest, BoxIsAnOutlineOnly) {
    canvas::Canvas canvas;
    canvas.Box(Mm(40), Mm(50), Mm(60), Mm(70), canvas::RGB(0, 0, 255));
    const QImage image = Paint(canvas);
    EXPECT_EQ(image.pixel(40, 60), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(60, 60), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(50, 60), kWhitePixel);
}

// A line is one device-independent pixel wide: one device pixel at ratio
// 1, two at ratio 2.
TEST_F(PaintTest, LineIsOneIndependentPixelWide) {
    for (const int ratio : {1, 2}) {
        canvas::Canvas canvas;
        canvas.Line(Mm(10), Mm(30), Mm(110), Mm(30), canvas::RGB(0, 128, 0));
        const QImage image = Paint(canvas, 120, 100, ratio);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Counts the inked rows in one column instead of naming them, so the test does not
            // depend on which side of the line's centre the ink falls. At ratio 2 the column is
            // 100 and two rows are expected.
            if (image.pixel(50 * ratio, y) == qRgb(0, 128, 0)) ++inked;
        }
        EXPECT_EQ(inked, ratio) << "ratio " << ratio;
    }
}

TEST_F(PaintTest, DashDotLeavesGapsWhereSolidLeavesNone) {
    for (const canvas::LineStyle style : {canvas::LineStyle::Solid, canvas::LineStyle::DashDot}) {
        canvas::Canvas canvas;
        canvas.SetDrawStyle(style);
        canvas.Line(Mm(0), Mm(30), Mm(119), Mm(30));
        const QImage image = Paint(canvas);
        int gaps = 0;
        // Stays clear of both ends of the line and looks at 90 pixels of row 30. The solid run
        // also proves that this is the row the line is on; otherwise the gaps counted for the
        // dashed one would mean nothing.
        for (int x = 10; x < 100; ++x) {
            if (image.pixel(x, 30) == kWhitePixel) ++gaps;
        }
        if (style == canvas::LineStyle::Solid) {
            EXPECT_EQ(gaps, 0);
        } else {
            EXPECT_GT(gaps, 10);
        }
    }
}

TEST_F(PaintTest, CircleIsAnOutlineAroundItsCentre) {
    canvas::Canvas canvas;
    canvas.Circle(Mm(60), Mm(50), Mm(30), canvas::RGB(255, 0, 0));
    const QImage image = Paint(canvas);
    EXPECT_EQ(image.pixel(60, 50), kWhitePixel);
    // Ink within a pixel of each of the four extreme points.
    const std::array<QPoint, 4> extremes{QPoint(90, 50), QPoint(30, 50), QPoint(60, 80), QPoint(60, 20)};
    for (const QPoint& p : extremes) {
        bool found = false;
        // The ink may fall a pixel to either side of the exact point through rounding, so the 3 x
        // 3 block around it is searched.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) found = found || image.pixel(p.x() + dx, p.y() + dy) == kRed;
        }
        EXPECT_TRUE(found) << p.x() << ", " << p.y();
    }
}

TEST_F(PaintTest, TextHangsBelowAndRightOfItsPoint) {
    canvas::Canvas canvas;
    canvas.SetCurrent(Mm(30), Mm(40));
    canvas.Print("HHHH");
    const QImage image = Paint(canvas);
    // Starts as a null rectangle; uniting that with the first inked pixel gives just the pixel,
    // and later ones let it grow to the bounds of the text. Anything not pure white counts, so the
    // grey edges of smoothed letters are included.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhitePixel) ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 30);
    EXPECT_GE(ink.top(), 40);
    // A small font: capitals about 8 pixels high, well under 16.
    EXPECT_LT(ink.bottom(), 40 + 16);
    // Rules out text that has shrunk to a few specks, which the upper limit alone would accept.
    EXPECT_GT(ink.height(), 4);
}

// Far-away and meaningless coordinates neither hang nor crash, and a line
// with one end far away still runs through the visible part at its slope.
TEST_F(PaintTest, AbsurdCoordinatesAreHarmless) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    canvas::Canvas canvas;
    // Dashes make the far-away lines the hard case: stepping through a dash pattern over a length
    // of 1e300 would not finish, so the lines must be cut to the visible part first.
    canvas.SetDrawStyle(canvas::LineStyle::DashDot);
    canvas.Line(-1e300, -1e300, 1e300, 1e300);
    canvas.Line(nan, 0, 10, 10);
    canvas.Line(-inf, 5, inf, 5);
    canvas.Circle(Mm(60), Mm(50), 1e300);
    canvas.Circle(1e12, -1e12, 1e9);
    canvas.Circle(Mm(10), Mm(10), nan);
    canvas.FillBox(-1e200, -1e200, 1e200, 1e200, canvas::RGB(0, 0, 255));
    // Back to solid, so that the probe on the red line further down cannot fall into a gap between
    // dashes.
    canvas.SetDrawStyle(canvas::LineStyle::Solid);
    // At about 3.78 pixels a millimetre, 1e308 exceeds the largest double once scaled, so this
    // point can turn into infinity on its way to the painter.
    canvas.SetCurrent(1e308, -1e308);
    canvas.Print("far");
    // Drawn after the huge fill so that it stays visible. It runs 2000000000 pixels across and
    // 1000000000 down, so at x = 100 it has dropped 50 from its start at 10.
    canvas.Line(0, Mm(10), Mm(2000000000), Mm(1000000000) + Mm(10), canvas::RGB(255, 0, 0));
    QElapsedTimer timer;
    timer.start();
    const QImage image = Paint(canvas);
    // A loose bound, meant to tell a painting that ends from one that practically does not, not to
    // measure speed.
    EXPECT_LT(timer.elapsed(), 5000);
    // The huge fill covers everything drawn before it.
    EXPECT_EQ(image.pixel(100, 90), qRgb(0, 0, 255));
    // Slope one half from (0, 10): through (100, 60).
    EXPECT_EQ(image.pixel(100, 60), kRed);
}

// Keeps what the painter hands it, as a PDF or an SVG does.
class RecordingEngine : public QPaintEngine {
public:
    // Claiming every feature makes the painter hand over primitives instead of emulating them with
    // paths or images. It also leaves coordinates untransformed, so what is recorded does not
    // include the painter's translation.
    explicit RecordingEngine(Type type) : QPaintEngine(AllFeatures), type_(type) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is kept of pen or brush changes; drawRects asks the painter for its current pen
    // instead.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return type_; }

    void drawLines(const QLineF* lines, int count) override {
        // The painter may pass several lines in one call, so the whole batch is appended. The
        // parameter hides the member of the same name, hence this->.
        this->lines.insert(this->lines.end(), lines, lines + count);
    }
    void drawRects(const QRectF* rects, int count) override {
        // For an engine like this one, fillRect arrives as a rectangle drawn without a pen, while
        // a box comes with one, and that is what tells the two apart.
        const bool filled = painter()->pen().style() == Qt::NoPen;
        (filled ? fills : outlines).insert((filled ? fills : outlines).end(), rects, rects + count);
    }
    void drawEllipse(const QRectF& rect) override { ellipses.push_back(rect); }
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.push_back(item.text()); }
    // A shape arriving as a path, polygon or picture has lost its kind; these are just counted,
    // and the test expects none.
    void drawPath(const QPainterPath&) override { ++others; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++others; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++others; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++others; }

    std::vector<QLineF> lines;
    std::vector<QRectF> fills, outlines, ellipses;
    QStringList texts;
    int others = 0;

private:
    Type type_;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QPaintEngine::Type type) : engine_(type) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const RecordingEngine& Engine() const { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmHeight: return 1000;
            case PdmWidthMM:
            // 1000 pixels at 96 dots an inch are 264.6 mm, rounded here so that size and
            // resolution agree.
            case PdmHeightMM: return 265;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmNumColors: return std::numeric_limits<int>::max();
            default: return QPaintDevice::metric(metric);
        }
    }

private:
    // Mutable because paintEngine is const yet must return a pointer through which the painter can
    // change the engine.
    mutable RecordingEngine engine_;
};

bool SameLine(const QLineF& a, const QLineF& b) {
    const auto near = [](QPointF p, QPointF q) {
        return std::abs(p.x() - q.x()) < 1e-9 && std::abs(p.y() - q.y()) < 1e-9;
    };
    // The ends may come in either order, since the direction of a line does not matter here. The
    // tolerance of 1e-9 forgives rounding in the arithmetic but no snapping to pixels.
    return (near(a.p1(), b.p1()) && near(a.p2(), b.p2())) || (near(a.p1(), b.p2()) && near(a.p2(), b.p1()));
}

// A PDF or SVG keeps each shape as it is, where it is, even with the
// painter moved by whole pixels, where an image takes pixel shortcuts:
// lines stay lines and fills keep their edges between pixels.
TEST(VectorPaintTest, VectorDevicesGetEachShapeAtItsPlace) {
    canvas::Canvas canvas;
    // The extra 0.01 mm is about 0.04 of a pixel, so a line moved to a whole pixel would miss its
    // expected place by far more than the tolerance.
    canvas.Line(Mm(10) + 0.01, Mm(5), Mm(10) + 0.01, Mm(40));  // upright
    canvas.Line(Mm(50), Mm(20) + 0.02, Mm(3), Mm(20) + 0.02);  // level
    canvas.Line(Mm(3), Mm(3), Mm(50), Mm(30));                 // slanting
    // The lower corner is given first, so the fill must be put in order: its top comes from
    // Mm(60), its bottom from the first corner.
    canvas.FillBox(Mm(60) + 0.03, Mm(64) + 0.04, Mm(70), Mm(60), canvas::RGB(255, 0, 0));
    canvas.Box(Mm(20), Mm(50), Mm(40), Mm(70));
    canvas.Circle(Mm(80), Mm(30), Mm(10));
    canvas.SetCurrent(Mm(5), Mm(80));
    canvas.Print("label");
    const auto at = [](double mm) { return mm * kPixelsPerMm; };

    for (const QPaintEngine::Type type : {QPaintEngine::Pdf, QPaintEngine::SVG}) {
        SCOPED_TRACE(type);
        RecordingDevice device(type);
        QPainter painter(&device);
        painter.translate(7, 9);
        PaintShapes(painter, canvas.Shapes(), kPixelsPerMm);
        // Ended before the engine is read, so that nothing is still on its way from the painter.
        painter.end();
        const RecordingEngine& engine = device.Engine();

        // The exact count shows that no line was split, merged or dropped. The search below then
        // accepts them in whatever order they were painted.
        ASSERT_EQ(engine.lines.size(), 3u);
        for (const canvas::Shape& s : canvas.Shapes()) {
            if (s.kind != canvas::Shape::Kind::Line) continue;
            const QLineF expected(at(s.x1), at(s.y1), at(s.x2), at(s.y2));
            EXPECT_TRUE(std::any_of(engine.lines.begin(), engine.lines.end(),
                                    [&](const QLineF& l) { return SameLine(l, expected); }))
                << expected.x1() << "," << expected.y1() << " " << expected.x2() << "," << expected.y2();
        }
        // A fill reaches a line's width beyond its far edges, as on screen.
        ASSERT_EQ(engine.fills.size(), 1u);
        const QRectF fill = engine.fills.front();
        EXPECT_NEAR(fill.left(), at(Mm(60) + 0.03), 1e-9);
        EXPECT_NEAR(fill.top(), at(Mm(60)), 1e-9);
        // The added 1 is in painter units: the right edge at pixel 70 becomes 71, and the bottom
        // at about 64.15 becomes 65.15.
        EXPECT_NEAR(fill.right(), at(Mm(70)) + 1, 1e-9);
        EXPECT_NEAR(fill.bottom(), at(Mm(64) + 0.04) + 1, 1e-9);
        ASSERT_EQ(engine.outlines.size(), 1u);
        // Unlike a fill, an outline keeps its true corners, with nothing added on the far side.
        EXPECT_EQ(engine.outlines.front(), QRectF(QPointF(at(Mm(20)), at(Mm(50))), QPointF(at(Mm(40)), at(Mm(70)))));
        ASSERT_EQ(engine.ellipses.size(), 1u);
        EXPECT_NEAR(engine.ellipses.front().center().x(), at(Mm(80)), 1e-9);
        EXPECT_NEAR(engine.ellipses.front().width(), 2 * at(Mm(10)), 1e-9);
        EXPECT_EQ(engine.texts, QStringList{"label"});
        EXPECT_EQ(engine.others, 0);
    }
}

TEST(CanvasPixelSizeTest, DefaultCanvasIsItsTwipSizeInPixels) {
    // 5000 x 7500 twips less a 30-twip border a side, 15 twips a pixel:
    // 4940 / 15 = 329.3 and 7440 / 15 = 496.
    EXPECT_EQ(render::CanvasPixelSize(canvas::Canvas()), QSize(329, 496));
    // A width that is not a number and a negative height both end as one pixel, so an image of
    // that size can still be made. The next case shows the upper limit of 8192 a side.
    EXPECT_EQ(render::CanvasPixelSize(canvas::Canvas(std::numeric_limits<double>::quiet_NaN(), -5)), QSize(1, 1));
    EXPECT_EQ(render::CanvasPixelSize(canvas::Canvas(1e300, 1e300)), QSize(8192, 8192));
}

}  // namespace
}  // namespace render
