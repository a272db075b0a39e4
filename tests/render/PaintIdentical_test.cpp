// The painter skips what cannot be seen, keeps its pen and batches lines;
// none of that may change a pixel. The reference here paints every shape
// by itself with a pen of its own, as the painter once did. The raster
// shortcuts imitate the raster engine's rounding of fills and lines, which
// Qt does not promise: that imitation was proven against Qt 6.4.2, and
// under any other Qt these comparisons still run and are what guard it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "QtApp.h"
#include "networkplan/NetworkPlan.h"
#include "render/PictureExport.h"
#include "render/ShapePainter.h"
#include "screens/BlockScreen.h"
#include "screens/NetworksScreen.h"

namespace {

constexpr char kProvenQtVersion[] = "6.4.2";

// Names the Qt the pixels were compared under, and the one proven, in a
// failure's message.
std::string QtVersions() {
    return std::string("Qt ") + qVersion() + " (built with " + QT_VERSION_STR + ", proven on " + kProvenQtVersion + ")";
}

QColor Colour(const canvas::Colour& c) {
    return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

QPen ReferencePen(const canvas::Shape& s, double dpr) {
    QPen pen(Colour(s.colour));
    pen.setCosmetic(true);
    pen.setWidthF((std::isfinite(s.penWidth) ? std::clamp(s.penWidth, 1.0, 100.0) : 1.0) * dpr);
    pen.setStyle(s.style == canvas::LineStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

double Clamp(double v) {
    return std::clamp(v, -render::kMaxPaintCoordinate, render::kMaxPaintCoordinate);
}

// Every shape by itself with a pen of its own; the drawings used here have
// only finite coordinates.
void ReferencePaint(QPainter& painter, const std::vector<canvas::Shape>& shapes, double pixelsPerMm) {
    const double dpr = std::max(1.0, painter.device()->devicePixelRatioF());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::clamp(std::round(8.0 / 72.0 * 25.4 * pixelsPerMm), 1.0, 1000.0)));
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, painter.device()).ascent();
    for (const canvas::Shape& s : shapes) {
        const double x1 = s.x1 * pixelsPerMm;
        const double y1 = s.y1 * pixelsPerMm;
        const double x2 = s.x2 * pixelsPerMm;
        const double y2 = s.y2 * pixelsPerMm;
        const QRectF rect = QRectF(QPointF(Clamp(x1), Clamp(y1)), QPointF(Clamp(x2), Clamp(y2))).normalized();
        switch (s.kind) {
            case canvas::Shape::Kind::Line:
                if (const auto ends = render::ClipSegment(x1, y1, x2, y2)) {
                    painter.setPen(ReferencePen(s, dpr));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawLine(ends->first, ends->second);
                }
                break;
            case canvas::Shape::Kind::Box:
                painter.setPen(ReferencePen(s, dpr));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect);
                break;
            case canvas::Shape::Kind::Fill: painter.fillRect(rect.adjusted(0, 0, 1, 1), Colour(s.colour)); break;
            case canvas::Shape::Kind::Circle: {
                const double radius = std::min(s.r * pixelsPerMm, render::kMaxPaintCoordinate);
                painter.setPen(ReferencePen(s, dpr));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(QPointF(Clamp(x1), Clamp(y1)), radius, radius);
                break;
            }
            case canvas::Shape::Kind::Text:
                painter.setPen(QPen(Colour(s.colour)));
                painter.drawText(QPointF(Clamp(x1), Clamp(y1) + ascent), QString::fromStdString(s.text));
                break;
        }
    }
    painter.restore();
}

using Painter = std::function<void(QPainter&, const std::vector<canvas::Shape>&, double)>;

// How the drawing reaches a device: straight onto an image as the window
// and the picture files have it, at twice the pixel ratio, zoomed and moved
// inside a clip as the plan view does, and with a partial update's clip.
struct Target {
    const char* name;
    double dpr;
    std::function<void(QPainter&, QSize)> setUp;
    QImage::Format format = QImage::Format_RGB32;
    QColor background = Qt::white;
};

const Target kTargets[] = {
    {"image", 1, [](QPainter&, QSize) {}},
    {"ratio 2", 2, [](QPainter&, QSize) {}},
    {"zoomed view", 1,
     [](QPainter& p, QSize size) {
         const QRectF page(40, -300, size.width() * 2.7, size.height() * 2.7);
         p.setClipRect(page);
         p.translate(page.topLeft());
         p.scale(2.7, 2.7);
     }},
    {"shrunk view", 1,
     [](QPainter& p, QSize size) {
         p.setClipRect(QRectF(10, 10, size.width() * 0.4, size.height() * 0.4));
         p.translate(10, 10);
         p.scale(0.4, 0.4);
     }},
    {"partial update", 1, [](QPainter& p, QSize) { p.setClipRect(QRect(37, 101, 150, 120)); }},
    {"inside a border", 1,
     [](QPainter& p, QSize size) {
         p.setClipRect(QRect(2, 2, size.width() - 4, size.height() - 4));
         p.translate(2, 2);
     }},
    {"half a pixel off", 1, [](QPainter& p, QSize) { p.translate(0.5, -0.25); }},
    // Images with an alpha channel, one of them clear, take fills as pixels too.
    {"premultiplied image", 1, [](QPainter&, QSize) {}, QImage::Format_ARGB32_Premultiplied},
    {"clear image", 1, [](QPainter&, QSize) {}, QImage::Format_ARGB32, Qt::transparent},
    {"moved by whole pixels", 1, [](QPainter& p, QSize) { p.translate(-7, 5); }},
};

QImage PaintWith(const canvas::Canvas& canvas, const Target& target, const Painter& paint) {
    const QSize size = render::CanvasPixelSize(canvas);
    QImage image(size * target.dpr, target.format);
    image.setDevicePixelRatio(target.dpr);
    image.fill(target.background);
    QPainter painter(&image);
    target.setUp(painter, size);
    paint(painter, canvas.Shapes(), render::kPixelsPerMm);
    painter.end();
    return image;
}

void ExpectSamePixels(const canvas::Canvas& canvas, const char* drawing) {
    for (const Target& target : kTargets) {
        const QImage expected = PaintWith(canvas, target, ReferencePaint);
        const QImage actual = PaintWith(canvas, target, [](QPainter& painter, const auto& shapes, double scale) {
            render::PaintShapes(painter, shapes, scale);
        });
        ASSERT_EQ(expected.size(), actual.size());
        long differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) differing += expected.pixel(x, y) != actual.pixel(x, y);
        EXPECT_EQ(differing, 0) << drawing << ", " << target.name << ", " << QtVersions();
    }
}

class PaintIdenticalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::string(qVersion()) != kProvenQtVersion)
            std::cout << "note: comparing pixels under " << QtVersions() << '\n';
    }

    screens::RecordingMessageSink messages;
    const screens::NumberText numbers{QLocale::c()};
};

TEST_F(PaintIdenticalTest, BlockPlansDefaultDenseAndAtTheOtherScale) {
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    ExpectSamePixels(screen.Picture1(), "default block");
    const size_t defaultShapes = screen.Picture1().Shapes().size();

    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        EXPECT_EQ(screen.SetCellText(side, block::kLots, QStringLiteral("200")).ok(),
                  block::IsInputCell(side, block::kLots));
        ASSERT_TRUE(screen.LostFocus(side, block::kLots).ok());
        EXPECT_TRUE(screen.SetCellText(side, block::kStoreys, QStringLiteral("4")).ok());
        ASSERT_TRUE(screen.LostFocus(side, block::kStoreys).ok());
    }
    // Dense indeed: most of its lines lie beyond the canvas.
    ASSERT_GT(screen.Picture1().Shapes().size(), 5 * defaultShapes);
    ExpectSamePixels(screen.Picture1(), "dense block");

    screen.ClickScale();
    ExpectSamePixels(screen.Picture1(), "dense block at the other scale");
}

TEST_F(PaintIdenticalTest, NetworkDrawingsWithCirclesAroundTheCanvas) {
    screens::NetworksScreen screen(numbers);
    block::BlockModel block;
    block.LoadBlockDefaults();
    screen.Activate(block);
    ExpectSamePixels(screen.Picture1(), "default networks");
    for (int n = 1; n <= networks::kLevelCount; ++n)
        if (networks::IsActiveLevel(n)) screen.ClickCheck(n, true);
    ExpectSamePixels(screen.Picture1(), "all levels");
    for (int label : {2, 5, 8}) {
        screen.ClickLevelLabel(label);
        ExpectSamePixels(screen.Picture1(), "all levels at another scale");
    }
}

// Runs of lines that change pen, style and width between them, crossing
// and leaving the target, with shapes of other kinds between.
TEST_F(PaintIdenticalTest, MixedPensStylesAndWidths) {
    canvas::Canvas canvas(60, 50);
    for (int i = 0; i < 40; ++i) {
        canvas.SetDrawWidth(1 + i % 3);
        canvas.SetDrawStyle(i % 4 == 1 ? canvas::LineStyle::DashDot : canvas::LineStyle::Solid);
        const canvas::Colour colour = i % 5 == 0 ? canvas::RGB(200, 0, 0) : canvas::kBlack;
        canvas.Line(-10 + i * 2.1, -5, 70 - i * 1.3, 55, colour);
        canvas.Line(i * 1.7, 3 + i * 0.9, i * 1.7 + 15, 3 + i * 0.9, colour);
        if (i % 7 == 0) canvas.Box(i, i, 80 - i, 65 - i, canvas::RGB(0, 0, 200));
        if (i % 9 == 0) canvas.Circle(30, 25, 5 + i * 3, canvas::RGB(0, 150, 0));
        if (i % 11 == 0) {
            canvas.SetCurrent(i * 1.5 - 8, 45 - i);
            canvas.Print("text " + std::to_string(i));
        }
        if (i % 6 == 0) canvas.FillBox(i, 40, i + 3, 70, canvas::RGB(255, 200, 0));
    }
    // One pen going down and up and left and right in turn, as hatching does.
    canvas.SetDrawWidth(1);
    canvas.SetDrawStyle(canvas::LineStyle::Solid);
    for (int i = 0; i < 20; ++i) {
        const double x = 5 + i * 0.7;
        canvas.Line(x, 10, x, 30);
        canvas.Line(x + 0.3, 30, x + 0.3, 20);
        canvas.Line(30, 10 + i * 0.9, 50, 10 + i * 0.9);
        canvas.Line(50, 10.4 + i * 0.9, 35, 10.4 + i * 0.9);
    }
    ExpectSamePixels(canvas, "mixed pens");
}

// Rows that level bands filled whole, then crossed by something the
// painter draws itself, then by upright bands of the first colour: the
// bands must still ink the pixels the painter changed.
TEST_F(PaintIdenticalTest, BandsCrossingWhatThePainterDrewOverWholeRows) {
    const canvas::Colour band = canvas::RGB(120, 120, 255);
    struct Between {
        const char* name;
        std::function<void(canvas::Canvas&)> draw;
    };
    const Between kBetween[] = {
        {"a slanting line", [](canvas::Canvas& c) { c.Line(0, 0, 60, 47); }},
        {"a wide line", [](canvas::Canvas& c) {
             c.SetDrawWidth(3);
             c.Line(0, 20, 60, 20);
             c.SetDrawWidth(1);
         }},
        {"a box", [](canvas::Canvas& c) { c.Box(2, 2, 58, 45); }},
        {"a large fill", [](canvas::Canvas& c) { c.FillBox(10, 10, 50, 40, canvas::RGB(0, 160, 0)); }},
        {"a circle", [](canvas::Canvas& c) { c.Circle(30, 25, 22); }},
        {"a text", [](canvas::Canvas& c) {
             c.SetCurrent(3, 18);
             c.Print("WWWWWWWWWWWWWW");
         }},
    };
    for (const Between& between : kBetween) {
        canvas::Canvas canvas(60, 50);
        for (int i = 0; i < 40; ++i) canvas.FillBox(0, i * 1.2, 60, i * 1.2, band);
        between.draw(canvas);
        for (int i = 0; i < 50; ++i) canvas.FillBox(i * 1.2, 0, i * 1.2, 50, band);
        ExpectSamePixels(canvas, between.name);
    }
}

// A picture file paints its white background itself, but not where a fill
// of the drawing covers the whole canvas: every pixel must still be set.
TEST_F(PaintIdenticalTest, PictureImagesSetEveryPixel) {
    screens::BlockScreen block(messages, numbers);
    block.Load();
    screens::NetworksScreen networks(numbers);
    block::BlockModel model;
    model.LoadBlockDefaults();
    networks.Activate(model);
    const QImage defaultNetworks = render::RenderImage(networks.Picture1());
    for (int n = 1; n <= networks::kLevelCount; ++n)
        if (networks::IsActiveLevel(n)) networks.ClickCheck(n, true);
    networks.ClickLevelLabel(8);
    // The widest scale covers the canvas with the fills of the finest levels.
    const canvas::Shape& cover = networks.Picture1().Shapes().front();
    ASSERT_EQ(cover.kind, canvas::Shape::Kind::Fill);
    ASSERT_GE(std::abs(cover.x2 - cover.x1), networks.Picture1().ScaleWidth() - 0.1);

    struct Case {
        const char* name;
        const canvas::Canvas& canvas;
    };
    for (const Case& c : {Case{"block", block.Picture1()}, Case{"widest networks", networks.Picture1()}}) {
        const QImage expected = PaintWith(c.canvas, kTargets[0], ReferencePaint);
        const QImage actual = render::RenderImage(c.canvas);
        ASSERT_EQ(actual.size(), expected.size()) << c.name;
        long differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) differing += expected.pixel(x, y) != actual.pixel(x, y);
        EXPECT_EQ(differing, 0) << c.name << ", " << QtVersions();
    }
    EXPECT_NE(render::RenderImage(networks.Picture1()), defaultNetworks);
}

}  // namespace
