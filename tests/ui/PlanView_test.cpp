// The plan view draws the picture afresh where its zoom shows more than
// the screen's canvas holds.
#include "ui/PlanView.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWheelEvent>
#include <algorithm>

#include "QtApp.h"
#include "screens/BlockScreen.h"
#include "screens/DrawingInfo.h"
#include "screens/NetworksScreen.h"

namespace {

long OfColour(const canvas::Canvas& canvas, canvas::Colour colour) {
    return std::count_if(canvas.Shapes().begin(), canvas.Shapes().end(),
                         [colour](const canvas::Shape& s) { return s.colour == colour; });
}

TEST(PlanView, BandsMergedOnTheScreenComeApartWhereTheZoomShowsThem) {
    const screens::NumberText numbers(QLocale::c());
    screens::RecordingMessageSink messages;
    screens::BlockScreen block(messages, numbers);
    block.Load();
    screens::NetworksScreen screen(numbers);
    screen.Activate(block.Model());
    // At 1 : 500000 the 100 m residential streets lie 0.2 mm apart, closer
    // than a pixel of the screen's canvas: one area each way there.
    screen.ClickLevelLabel(5);
    const canvas::Colour streets = screen.Model().Levels().LevelColour(1);
    ASSERT_EQ(OfColour(screen.Picture1(), streets), 2);

    int redraws = 0;
    ui::PlanView view(QStringLiteral("Networks"));
    view.resize(1000, 1400);
    view.SetCanvas(&screen.Picture1());
    view.SetRedraw([&](canvas::Canvas& canvas) {
        ++redraws;
        screen.DrawOn(canvas);
    });
    ASSERT_GT(view.zoom(), 1 / 0.2);  // pixels closer than the bands
    EXPECT_GT(OfColour(*view.Shown(), streets), 10);
    EXPECT_EQ(redraws, 1);
    view.Shown();
    EXPECT_EQ(redraws, 1) << "the picture drawn for the zoom is kept";
    view.PictureChanged();
    view.Shown();
    EXPECT_EQ(redraws, 2) << "a changed picture is drawn again";

    // Zoomed out below the canvas's own pixels, the view shows the canvas.
    view.ZoomBy(0.25);
    EXPECT_EQ(view.Shown(), &screen.Picture1());
}

// Given what the drawing is, the view shows its sheet: the drawing with its
// legend, north arrow and scale bar below, all of it fitted in the view.
TEST(PlanView, ShowsTheDrawingsSheetFitted) {
    const screens::NumberText numbers(QLocale::c());
    screens::RecordingMessageSink messages;
    screens::BlockScreen block(messages, numbers);
    block.Load();
    ui::PlanView view(QStringLiteral("Plan"));
    view.resize(600, 800);
    view.SetCanvas(&block.Picture1());
    const double canvasZoom = view.zoom();
    view.SetInfo([&block] { return screens::BlockDrawingInfo(block); });
    const render::Sheet sheet = view.ShownSheet();
    EXPECT_FALSE(sheet.marks.Shapes().empty());
    EXPECT_GT(sheet.size.height(), block.Picture1().ScaleHeight());
    // Fitted to the taller sheet: the whole of it in the view.
    EXPECT_LT(view.zoom(), canvasZoom);
    EXPECT_LE(sheet.size.height() * view.zoom(), view.height());
    EXPECT_LE(sheet.size.width() * view.zoom(), view.width());
    // Without it, the canvas alone.
    ui::PlanView plain(QStringLiteral("Chart"));
    plain.SetCanvas(&block.Picture1());
    EXPECT_TRUE(plain.ShownSheet().marks.Shapes().empty());
    EXPECT_EQ(plain.ShownSheet().size, QSizeF(block.Picture1().ScaleWidth(), block.Picture1().ScaleHeight()));
}

// Esc, Ctrl+W and the desktop's own key for closing each close the view.
TEST(PlanView, ClosesWithEscAndCtrlW) {
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    keys += QKeySequence::keyBindings(QKeySequence::Close);
    const screens::NumberText numbers(QLocale::c());
    screens::RecordingMessageSink messages;
    screens::BlockScreen block(messages, numbers);
    block.Load();
    for (const QKeySequence& key : keys) {
        ui::PlanView view(QStringLiteral("Plan"));
        view.SetCanvas(&block.Picture1());
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        QTest::keySequence(&view, key);
        EXPECT_FALSE(view.isVisible()) << key.toString().toStdString();
    }
}

// The zoom shows as a share of the size the screen's canvas has, and
// follows every way of zooming.
TEST(PlanView, ShowsItsZoom) {
    const screens::NumberText numbers(QLocale::c());
    screens::RecordingMessageSink messages;
    screens::BlockScreen block(messages, numbers);
    block.Load();
    ui::PlanView view(QStringLiteral("Plan"));
    view.SetCanvas(&block.Picture1());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString fitted = view.ZoomText();
    // At a canvas pixel per screen pixel, 100 %.
    view.ZoomBy(1 / (view.zoom() * canvas::kScreenPixelMm));
    EXPECT_EQ(view.ZoomText(), "Zoom 100 %");
    view.ZoomBy(1.25);
    EXPECT_EQ(view.ZoomText(), "Zoom 125 %");
    QWheelEvent wheel(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_EQ(view.ZoomText(), "Zoom 100 %");
    view.Fit();
    EXPECT_EQ(view.ZoomText(), fitted);
    EXPECT_NE(fitted, "Zoom 100 %");
    // The view's own size changes a fitted zoom.
    view.resize(300, 400);
    EXPECT_NE(view.ZoomText(), fitted);
}

}  // namespace
