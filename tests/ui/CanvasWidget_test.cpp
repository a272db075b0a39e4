/*
 * Checks a widget that displays a canvas at a fixed size inside a border and signals when it is
 * pressed. The drawing tests grab the widget into an image and compare pixels, shifting canvas
 * positions by the border's width. The widget is given a pointer to the canvas, so the tests let
 * the canvas outlive it and report later drawing through PictureChanged.
 */
#include "ui/CanvasWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include "QtApp.h"
#include "render/PictureExport.h"
#include "screens/BlockScreen.h"

namespace ui {
namespace {

// Turns pixels into millimetres at 96 pixels an inch: 40 pixels are 40 * 25.4 / 96 = 10.58 mm.
// Boxes given this way have their edges on whole pixels.
double Mm(int pixels) {
    return pixels * 25.4 / 96.0;
}

TEST(CanvasWidgetTest, FixedAtTheCanvasOuterSize) {
    canvas::Canvas canvas;
    ui::CanvasWidget widget;
    widget.SetCanvas(&canvas);
    // 5000 x 7500 twips at 15 twips a pixel, the inner 329 x 496 plus 2 a side.
    EXPECT_EQ(widget.size(), QSize(333, 500));
    EXPECT_EQ(widget.minimumSize(), widget.maximumSize());
}

TEST(CanvasWidgetTest, ShowsThePictureInsideTheBorder) {
    canvas::Canvas canvas;
    canvas.FillBox(Mm(40), Mm(50), Mm(60), Mm(70), canvas::RGB(255, 0, 0));
    ui::CanvasWidget widget;
    widget.SetCanvas(&canvas);
    const QImage shown = widget.grab().toImage();
    const int b = ui::CanvasWidget::kBorderPixels;
    EXPECT_EQ(shown.pixel(b + 40, b + 50), qRgb(255, 0, 0));
    // Column 39 lies just left of the box, so a shift of one pixel fails here or on the line
    // before.
    EXPECT_EQ(shown.pixel(b + 39, b + 50), qRgb(255, 255, 255));
    EXPECT_NE(shown.pixel(0, 0), qRgb(255, 255, 255));  // the border

    canvas.Cls();
    widget.PictureChanged();
    EXPECT_EQ(widget.grab().toImage().pixel(b + 40, b + 50), qRgb(255, 255, 255));

    // Without a canvas the widget still paints, with white inside.
    widget.SetCanvas(nullptr);
    EXPECT_EQ(widget.grab().toImage().pixel(b + 40, b + 50), qRgb(255, 255, 255));
}

// Inside a window, away from its corner, the widget shows the pixels of
// the picture file: the painter's shortcuts hold wherever the widget sits.
TEST(CanvasWidgetTest, ShowsThePicturesPixelsWhereverItSits) {
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers(QLocale::c());
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    // Where IsInputCell says no, the typing must be refused, yet leaving the cell must still
    // succeed.
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        EXPECT_EQ(screen.SetCellText(side, block::kLots, QStringLiteral("200")).ok(),
                  block::IsInputCell(side, block::kLots));
        ASSERT_TRUE(screen.LostFocus(side, block::kLots).ok());
    }
    const QImage expected = render::RenderImage(screen.Picture1());
    for (const QPoint at : {QPoint(0, 0), QPoint(37, 11)}) {
        QWidget window;
        window.resize(400, 560);
        auto* widget = new ui::CanvasWidget(&window);
        widget->move(at);
        widget->SetCanvas(&screen.Picture1());
        const int b = ui::CanvasWidget::kBorderPixels;
        // Cuts away the border: with 2 pixels of it, the widget at (37, 11) has its picture from
        // (39, 13).
        const QImage shown = window.grab().toImage().copy(QRect(at + QPoint(b, b), expected.size()));
        // QImage's equality also compares formats, so the grab is converted first.
        EXPECT_EQ(shown.convertToFormat(expected.format()), expected) << at.x() << ", " << at.y();
    }
}

TEST(CanvasWidgetTest, LeftPressSignalsAClick) {
    ui::CanvasWidget widget;
    int clicks = 0;
    QObject::connect(&widget, &ui::CanvasWidget::clicked, [&clicks] { ++clicks; });
    const QPointF at(10, 10);
    QMouseEvent left(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &left);
    EXPECT_EQ(clicks, 1);
    QMouseEvent right(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &right);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui
