/*
 * Paints one fixed scene twice under a range of painter settings, once through RasterShortcuts and
 * once with plain QPainter calls, and compares the two images pixel by pixel. The table of
 * settings also says where the shortcuts should be active, which is asked of a separate painter
 * set up the same way. Draw holds the scene for both runs, so the two differ in nothing but the
 * route the shapes take. A last test uses a device that records shapes instead of holding pixels.
 */
#include "render/RasterShortcuts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPicture>
#include <cstdint>
#include <functional>

#include "QtApp.h"

namespace render {
namespace {

struct Setting {
    const char* name;
    QImage::Format format;
    std::function<void(QPainter&)> setUp;
    // The answer expected from Active; the pixels must agree whether it is true or false.
    bool taken;
    double dpr = 1;
};

const Setting kSettings[] = {
    {"plain", QImage::Format_RGB32, [](QPainter&) {}, true},
    {"alpha", QImage::Format_ARGB32, [](QPainter&) {}, true},
    {"premultiplied", QImage::Format_ARGB32_Premultiplied, [](QPainter&) {}, true},
    {"moved by whole pixels", QImage::Format_RGB32, [](QPainter& p) { p.translate(-3, 4); }, true},
    {"16 bits", QImage::Format_RGB16, [](QPainter&) {}, false},
    {"24 bits", QImage::Format_RGB888, [](QPainter&) {}, false},
    {"clipped", QImage::Format_RGB32, [](QPainter& p) { p.setClipRect(QRect(1, 1, 30, 30)); }, false},
    {"half a pixel off", QImage::Format_RGB32, [](QPainter& p) { p.translate(0.5, 0); }, false},
    {"scaled", QImage::Format_RGB32, [](QPainter& p) { p.scale(2, 2); }, false},
    {"ratio 2", QImage::Format_RGB32, [](QPainter&) {}, false, 2},
    {"blending otherwise", QImage::Format_ARGB32,
     [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }, false},
    {"half opaque", QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); }, false},
    {"antialiased", QImage::Format_RGB32, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, false},
};

// QColor built from a QRgb ignores the alpha and is opaque. The cosmetic pen stays one device
// pixel wide under the scaled and ratio 2 settings as well.
QPen OnePixel(QRgb colour) {
    QPen pen{QColor(colour)};
    pen.setCosmetic(true);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Small fills and lines through the shortcuts, a slanting line the painter
// draws itself between them, and more shortcuts over that: in every
// setting the pixels must be the painter's own.
void Draw(QPainter& painter, bool shortcuts) {
    std::uint64_t draws = 1;
    RasterShortcuts raster(painter, draws);
    const QRgb blue = qRgb(0, 0, 200);
    const QRgb red = qRgb(200, 0, 0);
    const auto fill = [&](QRgb colour, const QRectF& rect) {
        if (shortcuts)
            raster.Add(colour, rect);
        else
            painter.fillRect(rect, QColor(colour));
    };
    const auto line = [&](QRgb colour, const QLineF& l) {
        if (shortcuts && raster.AddLine(colour, l)) return;
        painter.setPen(OnePixel(colour));
        painter.drawLine(l);
    };
    for (int i = 0; i < 20; ++i) fill(blue, QRectF(0, i * 2.3, 60.4, 1.2));
    for (int i = 0; i < 12; ++i) line(red, QLineF(3.3 + i * 2.6, 1.7, 3.3 + i * 2.6, 40.2));
    // Flushed before the painter draws directly, so that the bands and lines added so far end up
    // beneath the green line and not over it.
    raster.Flush();
    ++draws;
    painter.setPen(OnePixel(qRgb(0, 120, 0)));
    painter.drawLine(QLineF(0, 0, 60, 47));
    // Bands 0.8 wide may hold a pixel centre or miss them: the first, from 0 to 0.8, holds the one
    // at 0.5, while the fifth, from 7.6 to 8.4, holds none. Both cases are thus compared with the
    // painter's rounding.
    for (int i = 0; i < 30; ++i) fill(blue, QRectF(i * 1.9, 0.4, 0.8, 50));
    line(red, QLineF(50.6, 20.2, 2.1, 20.2));
    fill(red, QRectF(5, 5, 70, 70));  // large enough to go to the painter
    // Comes after the large fill and must land on top of it, so the order has to survive the
    // change of route. Its edges at 20.5, 30.5 and 33.5 also try the rounding of exact halves.
    fill(blue, QRectF(20.5, 30.5, 3, 3));
    raster.Flush();
}

QImage PaintIn(const Setting& setting, bool shortcuts) {
    QImage image(QSize(64, 56) * setting.dpr, setting.format);
    image.setDevicePixelRatio(setting.dpr);
    image.fill(Qt::white);
    QPainter painter(&image);
    setting.setUp(painter);
    Draw(painter, shortcuts);
    // Ended before the image is handed back, so no painter is still active on it.
    painter.end();
    return image;
}

TEST(RasterShortcutsTest, TakenOnlyWhereTheyHoldAndPixelsAreThePainters) {
    for (const Setting& setting : kSettings) {
        QImage image(QSize(64, 56) * setting.dpr, setting.format);
        image.setDevicePixelRatio(setting.dpr);
        QPainter painter(&image);
        setting.setUp(painter);
        std::uint64_t draws = 1;
        EXPECT_EQ(RasterShortcuts(painter, draws).Active(), setting.taken) << setting.name;
        painter.end();

        // Compared even where the shortcuts are refused, since the fallback through Add and
        // AddLine must give the same pixels too.
        const QImage expected = PaintIn(setting, false);
        const QImage actual = PaintIn(setting, true);
        ASSERT_EQ(expected.size(), actual.size()) << setting.name;
        long differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) differing += expected.pixel(x, y) != actual.pixel(x, y);
        EXPECT_EQ(differing, 0) << setting.name;
    }
}

TEST(RasterShortcutsTest, DevicesThatKeepShapesNeverTakeThem) {
    QPicture picture;
    QPainter painter(&picture);
    std::uint64_t draws = 1;
    RasterShortcuts raster(painter, draws);
    EXPECT_FALSE(raster.Active());
    // A refused line is left to the caller to draw, and this test does not draw it. Had it been
    // recorded anyway, the bounding rectangle below would reach up to 1, 1.
    EXPECT_FALSE(raster.AddLine(qRgb(0, 0, 0), QLineF(1, 1, 1, 20)));
    // No Flush follows, so the fill must already have gone to the painter when the painter ends.
    raster.Add(qRgb(0, 0, 0), QRectF(2, 2, 3, 3));
    painter.end();
    // The fill reached the picture as a shape of its own.
    EXPECT_EQ(picture.boundingRect(), QRect(2, 2, 3, 3));
}

}  // namespace
}  // namespace render
