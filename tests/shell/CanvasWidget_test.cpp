/*
 * Checks a widget that displays a Canvas by grabbing its rendering and reading pixels back, and by
 * sending it mouse events directly. A global environment holds the one QApplication, since a
 * widget cannot be made without it. Where a canvas is shown, the test owns it and declares it
 * before the widget, so it is still alive when the widget is destroyed.
 */
#include "shell/CanvasWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <memory>

namespace shell {
namespace {

// One application for the whole run, made before the first test and
// ended before static destruction, which Qt does not survive.
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    // QApplication keeps using argc and argv after its constructor returns, so both live here,
    // declared ahead of app_ and therefore destroyed after it.
    int argc_ = 1;
    char name_[32] = "CanvasWidget_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
[[maybe_unused]] ::testing::Environment* const appEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

// Millimetres for a pixel count at 96 dots per inch: Mm(40) is 40 x 25.4 / 96, about 10.58.
double Mm(int pixels) { return pixels * 25.4 / 96.0; }

TEST(CanvasWidgetTest, FixedAtTheCanvasOuterSize) {
    Canvas canvas;
    CanvasWidget widget;
    widget.SetCanvas(&canvas);
    // 5000 x 7500 twips at 15 twips a pixel, the inner 329 x 496 plus 2 a side.
    EXPECT_EQ(widget.size(), QSize(333, 500));
    EXPECT_EQ(widget.minimumSize(), widget.maximumSize());
}

TEST(CanvasWidgetTest, ShowsThePictureInsideTheBorder) {
    Canvas canvas;
    canvas.FillBox(Mm(40), Mm(50), Mm(60), Mm(70), RGB(255, 0, 0));
    CanvasWidget widget;
    widget.SetCanvas(&canvas);
    const QImage shown = widget.grab().toImage();
    const int b = CanvasWidget::kBorderPixels;
    EXPECT_EQ(shown.pixel(b + 40, b + 50), qRgb(255, 0, 0));
    // One pixel further left is still white, so the box starts exactly at column 40.
    EXPECT_EQ(shown.pixel(b + 39, b + 50), qRgb(255, 255, 255));
    EXPECT_NE(shown.pixel(0, 0), qRgb(255, 255, 255));  // the border

    canvas.Cls();
    widget.PictureChanged();
    EXPECT_EQ(widget.grab().toImage().pixel(b + 40, b + 50), qRgb(255, 255, 255));

    widget.SetCanvas(nullptr);
    EXPECT_EQ(widget.grab().toImage().pixel(b + 40, b + 50), qRgb(255, 255, 255));
}

TEST(CanvasWidgetTest, LeftPressSignalsAClick) {
    CanvasWidget widget;
    int clicks = 0;
    QObject::connect(&widget, &CanvasWidget::clicked, [&clicks] { ++clicks; });
    const QPointF at(10, 10);
    QMouseEvent left(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &left);
    EXPECT_EQ(clicks, 1);
    QMouseEvent right(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so the count can be read at once.
    QApplication::sendEvent(&widget, &right);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace shell
