// What a drawing is handed on with: its legend, north arrow and scale bar,
// outside the drawing, and the drawing whole to its last label.
#include "render/Sheet.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "QtApp.h"
#include "blockplan/Layers.h"
#include "networkplan/NetworkPlan.h"
#include "render/PictureExport.h"
#include "render/ShapePainter.h"
#include "screens/BlockScreen.h"
#include "screens/DrawingInfo.h"
#include "screens/NetworksScreen.h"

namespace render {
namespace {

// Members are built in the order they stand, so the sink and the number text must come before the
// block screen that is constructed from them.
class SheetTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so every test starts from a newly loaded
    // block and clicks or changes in one cannot reach another.
    void SetUp() override { block_.Load(); }
    screens::RecordingMessageSink messages_;
    screens::NumberText numbers_{QLocale::c()};
    screens::BlockScreen block_{messages_, numbers_};
};

// The pointers aim at the canvas's own shapes and keep their order, so the canvas has to outlive
// the result and must not gain shapes while it is in use.
std::vector<const canvas::Shape*> OnLayer(const canvas::Canvas& canvas, const char* layer) {
    std::vector<const canvas::Shape*> shapes;
    for (const canvas::Shape& s : canvas.Shapes())
        if (s.layer == layer) shapes.push_back(&s);
    return shapes;
}

// The legend's names in the order they stand, each with the sample drawn
// on its line: the legend shape other than a text nearest above its text.
struct Line {
    std::string name;
    // Stays null when no shape fits the line, so a test has to check it before reading through it.
    const canvas::Shape* sample = nullptr;
};

// Pairs names and samples by position alone, since both are plain shapes on one legend layer. A
// text reading "Aa" counts as a sample and not as a name. When several shapes fit one name, the
// first in drawing order is taken.
std::vector<Line> LegendLines(const canvas::Canvas& marks) {
    std::vector<Line> lines;
    const std::vector<const canvas::Shape*> legend = OnLayer(marks, kLegendLayer);
    for (const canvas::Shape* text : legend) {
        if (text->kind != canvas::Shape::Kind::Text || text->text == "Aa") continue;
        Line line{text->text, nullptr};
        for (const canvas::Shape* s : legend) {
            // Other names are passed over, or the name of a neighbouring line could be taken for a
            // sample; an "Aa" text still gets through.
            if (s == text || (s->kind == canvas::Shape::Kind::Text && s->text != "Aa")) continue;
            // A circle's y1 is its centre, while the other shapes may have their corners in either
            // order, so the smaller y is taken as their top.
            const double y = s->kind == canvas::Shape::Kind::Circle ? s->y1 : std::min(s->y1, s->y2);
            // A sample starts left of its name by less than 12 and lies within 2 of its height.
            // For a name at (10, 20), a shape at (2, 21) fits, one at (2, 22) is too low and one
            // at (-2, 20) too far left.
            if (std::abs(y - text->y1) < 2 && s->x1 < text->x1 && text->x1 - s->x1 < 12 && line.sample == nullptr)
                line.sample = s;
        }
        // A name without a sample is listed too, so a missing sample shows up as a null pointer
        // and not as a missing line.
        lines.push_back(line);
    }
    return lines;
}

TEST_F(SheetTest, BlockLegendNamesEveryLayerThePlanDrawsWithItsSample) {
    const canvas::Canvas& plan = block_.Picture1();
    const screens::DrawingInfo info = screens::BlockDrawingInfo(block_);
    const canvas::Canvas marks = DrawSheetMarks(plan, info, 90);

    // Each layer is noted at its first shape, which keeps the order of drawing; a sorted set would
    // lose the order that the comparison below relies on.
    std::vector<std::string> drawn;
    for (const canvas::Shape& s : plan.Shapes())
        if (std::find(drawn.begin(), drawn.end(), s.layer.str()) == drawn.end()) drawn.push_back(s.layer.str());
    const std::vector<Line> lines = LegendLines(marks);
    std::vector<std::string> named;
    for (const Line& line : lines) named.push_back(line.name);
    // Comparing whole vectors checks the order as well, and fails on a layer that is left out,
    // added or named twice.
    EXPECT_EQ(named, drawn);

    namespace L = blockplan::layers;
    struct Case {
        const char* layer;
        canvas::Shape::Kind kind;
        canvas::Colour colour;
        canvas::LineStyle style;
    };
    // The kind, colour and line style are written out here and not read from the plan, so a change
    // in how the plan draws a layer has to be made here too.
    const Case cases[] = {
        {L::kHouses, canvas::Shape::Kind::Fill, canvas::RGB(250, 100, 100), canvas::LineStyle::Solid},
        {L::kGreen, canvas::Shape::Kind::Fill, canvas::RGB(0, 250, 0), canvas::LineStyle::Solid},
        {L::kGardens, canvas::Shape::Kind::Fill, canvas::RGB(100, 250, 100), canvas::LineStyle::Solid},
        {L::kDistanceCircles, canvas::Shape::Kind::Circle, canvas::RGB(255, 0, 0), canvas::LineStyle::Solid},
        {L::kMeshAxes, canvas::Shape::Kind::Line, canvas::kBlack, canvas::LineStyle::DashDot},
        {L::kKerbs, canvas::Shape::Kind::Line, canvas::kBlack, canvas::LineStyle::Solid},
        // The scale bar's first segment is black; its white ones do not show on paper.
        {L::kScaleBars, canvas::Shape::Kind::Fill, canvas::kBlack, canvas::LineStyle::Solid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        const auto line = std::find_if(lines.begin(), lines.end(), [&c](const Line& l) { return l.name == c.layer; });
        // A failed ASSERT leaves the test at once, which keeps the lines below from reading
        // through the end iterator or a null sample.
        ASSERT_NE(line, lines.end());
        ASSERT_NE(line->sample, nullptr);
        EXPECT_EQ(line->sample->kind, c.kind);
        EXPECT_EQ(line->sample->colour, c.colour);
        EXPECT_EQ(line->sample->style, c.style);
    }
}

TEST_F(SheetTest, NetworksLegendListsTheTickedLevelsInTheirColours) {
    struct Case {
        std::vector<int> clicked;  // check boxes clicked after the reset
    };
    // Three states are tried: no clicks, two boxes clicked, and a third one clicked as well. What
    // ends up ticked is asked of the model below, so the cases do not depend on which boxes start
    // out ticked.
    for (const Case& c : {Case{{}}, Case{{3, 12}}, Case{{3, 12, 1}}}) {
        // Each case gets its own screen, so the clicks of one do not carry over into the next.
        screens::NetworksScreen networks(numbers_);
        networks.Activate(block_.Model());
        for (int n : c.clicked) networks.ClickCheck(n);
        const networks::NetworkModel& model = networks.Model();
        const canvas::Canvas marks = DrawSheetMarks(networks.Picture1(), screens::NetworksDrawingInfo(networks), 90);

        std::vector<std::pair<std::string, canvas::Colour>> expected;
        // Only levels 11 to 16 and 1 to 8 are asked about; a legend line for any other number
        // would make the two sizes differ.
        for (int n : {11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8})
            if (model.Check1(n)) expected.emplace_back(model.Levels().LevelName(n), model.Levels().LevelColour(n));
        std::vector<std::pair<std::string, canvas::Colour>> shown;
        for (const Line& line : LegendLines(marks)) {
            ASSERT_NE(line.sample, nullptr) << line.name;
            EXPECT_EQ(line.sample->kind, canvas::Shape::Kind::Fill) << line.name;
            shown.emplace_back(line.name, line.sample->colour);
        }
        // Both lists are sorted by name, so this test leaves the order of the legend open, unlike
        // the block legend's test. Names must differ for this to work, as entries with equal names
        // could end up in either order.
        std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.first < b.first; });
        // The sizes must agree before the loop, which uses one index for both vectors.
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].first, expected[i].first);
            EXPECT_EQ(shown[i].second, expected[i].second) << shown[i].first;
        }
    }
}

// Every mark lies in the strip below the drawing's frame, and the sheet
// holds both; the arrow points up the drawing, which is north.
TEST_F(SheetTest, MarksStandOutsideTheDrawing) {
    screens::NetworksScreen networks(numbers_);
    networks.Activate(block_.Model());
    struct Case {
        // The drawings are pointed to and belong to the two screens, which outlive the loop; the
        // info is held by value.
        const char* name;
        const canvas::Canvas* drawing;
        screens::DrawingInfo info;
    };
    for (const Case& c : {Case{"block", &block_.Picture1(), screens::BlockDrawingInfo(block_)},
                          Case{"networks", &networks.Picture1(), screens::NetworksDrawingInfo(networks)}}) {
        SCOPED_TRACE(c.name);
        const Sheet sheet = MakeSheet(*c.drawing, c.info);
        ASSERT_FALSE(sheet.marks.Shapes().empty());
        // Heights grow downwards, so the marks must start at or below the frame's lower edge: a
        // frame placed at 10 and 80 high allows them from 90 on.
        EXPECT_GE(sheet.marksAt.y(), sheet.frameAt.y() + sheet.frame.height());
        EXPECT_GE(sheet.size.height(), sheet.marksAt.y() + sheet.marks.ScaleHeight());
        EXPECT_GE(sheet.size.width(), sheet.frameAt.x() + sheet.frame.width());
        for (const canvas::Shape& s : sheet.marks.Shapes()) {
            // A text has its top left corner at (x1, y1) and takes its size from the font; a
            // circle spreads by its radius around its centre. The rest are given by two opposite
            // corners in any order, so the box is normalized before its edges are compared.
            QRectF box = s.kind == canvas::Shape::Kind::Text ? QRectF(QPointF(s.x1, s.y1), TextSizeMm(s.text))
                         : s.kind == canvas::Shape::Kind::Circle
                             ? QRectF(s.x1 - s.r, s.y1 - s.r, 2 * s.r, 2 * s.r)
                             : QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)).normalized();
            EXPECT_GE(box.top(), 0) << s.layer << " " << s.text;
            EXPECT_GE(box.left(), 0) << s.layer << " " << s.text;
            // The hair of slack takes up rounding where a mark ends exactly on the right edge; the
            // lower edge gets the same.
            EXPECT_LE(box.right(), sheet.marks.ScaleWidth() + 1e-9) << s.layer << " " << s.text;
            EXPECT_LE(box.bottom(), sheet.marks.ScaleHeight() + 1e-9) << s.layer << " " << s.text;
        }
        const auto arrow = OnLayer(sheet.marks, kNorthArrowLayer);
        // The letter is found by its text, as the arrow's layer holds lines as well.
        const auto north = std::find_if(arrow.begin(), arrow.end(), [](auto* s) { return s->text == "N"; });
        ASSERT_NE(north, arrow.end());
        for (const canvas::Shape* s : arrow)
            if (s->kind == canvas::Shape::Kind::Line) {
                // The larger y is the line's lower end. It must lie below the top of the "N", so
                // the letter cannot stand beneath the arrow.
                EXPECT_GT(std::max(s->y1, s->y2), (*north)->y1);
            }
        // The drawing's own shapes are not touched: the screen keeps its picture.
        EXPECT_TRUE(OnLayer(*c.drawing, kLegendLayer).empty());
    }
}

TEST(SheetBar, IsTheLongestRoundLengthThatFits) {
    struct Case {
        double metresPerMm;
        double widthMm;
        bool ground;
        std::optional<double> metres;
    };
    // The longest bar is the width allowed for it times the metres per mm, cut down to a round
    // length: 60 mm at 2.5 m each is 150 m, which gives 100, and 60 mm at 10 m each is 600 m,
    // which gives 500. A drawing that is not of ground, or has a scale of zero, gets no bar.
    const Case cases[] = {
        {1, 87, true, 50},       // 1 : 1000: at most 60 mm
        {2.5, 87, true, 100},    // 1 : 2500: at most 150 m
        {10, 87, true, 500},     // 1 : 10000
        {250, 87, true, 10000},  // 1 : 250000: at most 15 km
        {1, 40, true, 10},       // a narrow strip leaves 18 mm
        {1, 87, false, std::nullopt},
        {0, 87, true, std::nullopt},
    };
    for (const Case& c : cases) {
        screens::DrawingInfo info;
        info.metresPerMm = c.metresPerMm;
        // One metre is 1000 mm, so 2.5 m to the mm is 1 : 2500.
        info.scaleNumber = c.metresPerMm * 1000;
        info.ground = c.ground;
        // Comparing optionals checks both that a bar is given and its length. The lengths are
        // whole numbers, which a double holds exactly.
        EXPECT_EQ(SheetBarMetres(info, c.widthMm), c.metres) << c.metresPerMm << " " << c.widthMm;
    }
}

// Which shapes at a canvas's edge its sheet shows whole: those crossing
// the edge a little, and labels standing just off it; not a shape wholly
// outside, nor one reaching far out.
TEST(SheetFrame, GrowsForShapesCrossingTheEdgeAndLabelsNearIt) {
    // For a text only x1 and y1 count, because its extent comes from the font; the cases pass
    // zeros for x2 and y2.
    const auto shape = [](canvas::Shape::Kind kind, double x1, double y1, double x2, double y2, const char* text = "") {
        canvas::Shape s;
        s.kind = kind;
        s.x1 = x1;
        s.y1 = y1;
        s.x2 = x2;
        s.y2 = y2;
        s.text = text;
        return s;
    };
    using K = canvas::Shape::Kind;
    struct Case {
        const char* what;
        canvas::Shape shape;
        bool grows;
    };
    // The tick runs from 79 to 82 across the edge at 80 and is taken in, while the line to 200
    // overshoots by 120 and is not. The box from -6 to -2 is near but wholly outside, so it is
    // left out, whereas a label starting at -5 is taken in.
    const Case cases[] = {
        {"tick crossing the bottom", shape(K::Line, 10, 79, 10, 82), true},
        {"fill crossing the left", shape(K::Fill, -1, 10, 1, 20), true},
        {"label just above", shape(K::Text, 5, -5, 0, 0, "110 m"), true},
        {"label across the right", shape(K::Text, 42, 40, 0, 0, "0.400 km"), true},
        {"box wholly above", shape(K::Box, 10, -6, 40, -2), false},
        {"line reaching far down", shape(K::Line, 10, 10, 10, 200), false},
        {"label far above", shape(K::Text, 5, -50, 0, 0, "far"), false},
    };
    const QRectF canvasRect(0, 0, 50, 80);
    for (const Case& c : cases) {
        canvas::Canvas drawing(50, 80);
        drawing.AddShape(c.shape);
        const QRectF frame = DrawingFrame(drawing);
        const QRectF extent =
            c.shape.kind == K::Text
                ? QRectF(QPointF(c.shape.x1, c.shape.y1), TextSizeMm(c.shape.text))
                : QRectF(QPointF(c.shape.x1, c.shape.y1), QPointF(c.shape.x2, c.shape.y2)).normalized();
        if (c.grows) {
            // Were a shape to lie inside the canvas after all, the union would equal the canvas
            // and the next check would prove nothing. The label at 42, for one, must be wider than
            // 8 mm to cross the edge at 50.
            EXPECT_NE(frame, canvasRect) << c.what;
            EXPECT_EQ(frame, canvasRect.united(extent)) << c.what;
        } else {
            EXPECT_EQ(frame, canvasRect) << c.what;
        }
    }
}

// The networks drawing puts its "... km" label just above its bar, which
// stands 1.3 mm from the canvas's bottom: the label's box reaches below
// the canvas. Its sheet's frame takes it in whole; circles kilometres out
// are cut at the canvas's edge as before.
TEST_F(SheetTest, FrameHoldsTheNetworksLabelWhole) {
    screens::NetworksScreen networks(numbers_);
    networks.Activate(block_.Model());
    const canvas::Canvas& drawing = networks.Picture1();
    const auto texts = OnLayer(drawing, networkplan::kScaleTextLayer);
    ASSERT_EQ(texts.size(), 1u);
    const canvas::Shape& label = *texts.front();
    // As the screens' pixels write it, the label's line reaches past the canvas.
    const QFontMetricsF screen(ShapeFont(kPixelsPerMm));
    // Font metrics come in pixels, so they are divided by the pixels per mm to compare with the
    // label's place on the canvas.
    const QRectF screenLine(label.x1, label.y1,
                            screen.horizontalAdvance(QString::fromStdString(label.text)) / kPixelsPerMm,
                            screen.height() / kPixelsPerMm);
    // This is the test's precondition: if the label fitted on the canvas, the frame would hold it
    // without growing.
    ASSERT_GT(screenLine.bottom(), drawing.ScaleHeight()) << "the label no longer reaches past the canvas";
    const QRectF labelBox(QPointF(label.x1, label.y1), TextSizeMm(label.text));
    // The frame is grown by the measured text size, so that size has to cover the line as the
    // screen writes it.
    EXPECT_TRUE(labelBox.contains(screenLine));

    const QRectF frame = DrawingFrame(drawing);
    EXPECT_TRUE(frame.contains(labelBox));
    EXPECT_TRUE(frame.contains(QRectF(0, 0, drawing.ScaleWidth(), drawing.ScaleHeight())));
    // At most the near distance may be added on each side, so the wide circles cannot have
    // stretched the frame.
    EXPECT_LT(frame.width(), drawing.ScaleWidth() + 2 * kNearCanvasMm + 1e-9);

    // In the picture, the label's ink stops short of the frame's last row.
    const Sheet sheet = MakeSheet(drawing, screens::NetworksDrawingInfo(networks));
    // 300 dots to the inch are about 11.81 pixels to the mm.
    constexpr double kPpm = 300 / 25.4;
    const QImage image = RenderSheetImage(sheet, kPpm, kPpm * 1000);
    ASSERT_FALSE(image.isNull());
    // This is where the drawing's origin lands on the sheet. The frame may start at a negative
    // coordinate: placed at 5 with its left edge at -2, it puts the origin at 7.
    const QPointF at = sheet.frameAt - sheet.frame.topLeft();
    const int left = static_cast<int>((at.x() + labelBox.left()) * kPpm);
    const int right = static_cast<int>((at.x() + labelBox.right()) * kPpm);
    const int top = static_cast<int>((at.y() + labelBox.top()) * kPpm);
    // The last full pixel row above the frame's lower edge: an edge at 90 mm falls at 1062.99, cut
    // to 1062, so the row is 1061.
    const int last = static_cast<int>((sheet.frameAt.y() + sheet.frame.height()) * kPpm) - 1;
    int inkRows = 0;
    for (int y = top; y <= last; ++y) {
        bool ink = false;
        // A pixel darker than mid grey counts as ink, which leaves out the faint rim of smoothed
        // letters.
        for (int x = left; x <= right; ++x) ink = ink || qGray(image.pixel(x, y)) < 128;
        inkRows += ink;
        if (y == last) {
            EXPECT_FALSE(ink) << "the label touches the frame's edge";
        }
    }
    // Without this the test would also pass on a picture where the label is missing; ten rows are
    // a little under 1 mm.
    EXPECT_GT(inkRows, 10);
}

// Random circles, frames and angles: a point of the circle lies in one of
// the arcs CircleArcsIn gives exactly when it lies in the frame.
TEST(CircleArcsIn, HoldExactlyThePointsOfTheCircleInTheFrame) {
    // The fixed seed repeats the same trials on each run, so a failure can be stepped through
    // again.
    std::mt19937 random(20270104);
    std::uniform_real_distribution<double> unit(0, 1);
    constexpr double kTurn = 2 * std::numbers::pi;
    for (int trial = 0; trial < 2000; ++trial) {
        const QRectF frame(unit(random) * 100 - 50, unit(random) * 100 - 50, unit(random) * 150, unit(random) * 150);
        const double x = unit(random) * 300 - 150, y = unit(random) * 300 - 150;
        // Radii from a hair to far beyond the frame, and an edge's distance.
        const double r = trial % 10 == 0 ? std::abs(frame.left() - x) : std::pow(10, unit(random) * 7 - 2);
        const auto arcs = CircleArcsIn(x, y, r, frame);
        for (const auto& [from, to] : arcs) {
            EXPECT_LT(from, to);
            // An arc may end beyond a full turn, but it may not be longer than one, or it would
            // cover some points twice.
            EXPECT_LE(to - from, kTurn + 1e-12);
        }
        for (int k = 0; k < 200; ++k) {
            const double angle = unit(random) * kTurn;
            const QPointF p(x + r * std::cos(angle), y + r * std::sin(angle));
            // Points within a whisker of an edge may go either way.
            const double slack = 1e-7 * std::max(1.0, r);
            // The slack grows with the radius, as does the rounding error in the point: at a
            // radius of 100000 it is 0.01. A point that is neither clearly inside nor clearly
            // outside is skipped.
            const bool inside = frame.adjusted(slack, slack, -slack, -slack).contains(p);
            const bool outside = !frame.adjusted(-slack, -slack, slack, slack).contains(p);
            if (!inside && !outside) continue;
            // Angles are drawn from 0 to one turn, while an arc across the zero angle may run past
            // a turn. So each angle is tried a turn later too: an arc from 6 to 7 holds 0.5, as
            // 0.5 + 6.283 is 6.783.
            bool inArc = false;
            for (const auto& [from, to] : arcs)
                inArc = inArc || (angle >= from && angle <= to) || (angle + kTurn >= from && angle + kTurn <= to);
            EXPECT_EQ(inArc, inside) << "circle (" << x << ", " << y << ") r " << r << " angle " << angle;
        }
    }
}

// Random shapes, from tiny to far beyond the canvas: what DrawingInFrame
// keeps lies inside the frame, and every point of a line, a fill or a
// circle's curve inside the frame is still drawn.
TEST(DrawingInFrame, KeepsWhatTheFrameShowsAndNothingElse) {
    std::mt19937 random(33);
    std::uniform_real_distribution<double> unit(0, 1);
    // About one coordinate in twenty lies up to 5 million off, and the rest fall between -100 and
    // 200, around the canvas.
    const auto coordinate = [&] { return unit(random) < 0.05 ? (unit(random) - 0.5) * 1e7 : unit(random) * 300 - 100; };
    for (int trial = 0; trial < 50; ++trial) {
        canvas::Canvas drawing(100, 150);
        const QRectF frame(-unit(random) * 10, -unit(random) * 10, 100 + unit(random) * 20, 150 + unit(random) * 20);
        for (int n = 0; n < 40; ++n) {
            // Declarators are initialised from left to right, which ties each random number to its
            // coordinate; drawn as arguments of one call, their order would be open.
            const double x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
            switch (n % 5) {
                case 0: drawing.Line(x1, y1, x2, y2); break;
                case 1: drawing.Box(x1, y1, x2, y2); break;
                case 2: drawing.FillBox(x1, y1, x2, y2); break;
                case 3: drawing.Circle(x1, y1, std::pow(10, unit(random) * 6 - 1)); break;
                case 4:
                    // Print takes no position, so it has to be set first.
                    drawing.SetCurrent(x1, y1);
                    drawing.Print("label");
                    break;
            }
        }
        // A circle so wide that its curve is straight across the frame, and
        // a chord's angle rounds to nothing; its centre is known to 0.03 mm.
        const double flat = frame.center().y();
        if (trial == 0) drawing.Circle(frame.center().x(), flat + 2e14, 2e14);
        const canvas::Canvas kept = DrawingInFrame(drawing, frame);
        if (trial == 0) {
            // The limits start out crossed, so both checks below fail if no line was kept at that
            // height.
            double from = 1e300, to = -1e300;
            for (const canvas::Shape& s : kept.Shapes())
                if (s.kind == canvas::Shape::Kind::Line && std::abs(s.y1 - flat) < 0.011 &&
                    std::abs(s.y2 - flat) < 0.011) {
                    // The cut circle may come back as several lines, so the leftmost and rightmost
                    // ends of all of them are compared with the frame.
                    from = std::min({from, s.x1, s.x2});
                    to = std::max({to, s.x1, s.x2});
                }
            EXPECT_NEAR(from, frame.left(), 1e-6);
            EXPECT_NEAR(to, frame.right(), 1e-6);
        }
        const QRectF near = frame.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        for (const canvas::Shape& s : kept.Shapes()) {
            const QRectF extent = s.kind == canvas::Shape::Kind::Text ? QRectF(QPointF(s.x1, s.y1), TextSizeMm(s.text))
                                  : s.kind == canvas::Shape::Kind::Circle
                                      ? QRectF(s.x1 - s.r, s.y1 - s.r, 2 * s.r, 2 * s.r)
                                      : QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)).normalized();
            // Two opposite corners are enough, since a rectangle holding both holds everything
            // between them. A circle kept as a circle must therefore fit whole; one that crosses
            // the frame has to come back as other shapes.
            EXPECT_TRUE(near.contains(extent.topLeft()) && near.contains(extent.bottomRight()))
                << static_cast<int>(s.kind) << " at " << s.x1 << ", " << s.y1;
        }
        // How far a point lies from the nearest kept line, or 0 when a kept
        // fill or whole circle holds it.
        const auto distance = [&kept](QPointF p) {
            double best = 1e300;
            for (const canvas::Shape& s : kept.Shapes()) {
                if (s.kind == canvas::Shape::Kind::Fill || s.kind == canvas::Shape::Kind::Box) {
                    const QRectF r = QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)).normalized();
                    // Only one of the differences can be above zero: for a rectangle from 10 to
                    // 20, a point at 25 gives -15, 0 and 5, so 5. A point between the edges gives
                    // 0.
                    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
                    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
                    best = std::min(best, std::hypot(dx, dy));
                } else if (s.kind == canvas::Shape::Kind::Circle) {
                    // The distance is to the curve and not to the disc, so the centre of a circle
                    // of radius 5 is 5 away from it.
                    best = std::min(best, std::abs(std::hypot(p.x() - s.x1, p.y() - s.y1) - s.r));
                } else if (s.kind == canvas::Shape::Kind::Line) {
                    const QPointF a(s.x1, s.y1), d = QPointF(s.x2, s.y2) - a;
                    const double length2 = QPointF::dotProduct(d, d);
                    // The nearest point is the foot of the perpendicular, held to the line's ends:
                    // from (0, 0) to (10, 0), the point (13, 4) gives 1.3, cut to 1, and a
                    // distance of 5. A line of no length would divide by zero, so its start is
                    // used.
                    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0;
                    const QPointF q = a + t * d;
                    best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
                }
            }
            return best;
        };
        // Points close to the frame's edge are left out, because there a piece may rightly be cut
        // a little short of them.
        const QRectF within = frame.adjusted(0.05, 0.05, -0.05, -0.05);
        for (const canvas::Shape& s : drawing.Shapes()) {
            for (int k = 0; k <= 100; ++k) {
                const double t = k / 100.0;
                QPointF p;
                double tolerance =
                    1e-6 * std::max({1.0, std::abs(s.x1), std::abs(s.x2), std::abs(s.y1), std::abs(s.y2)});
                if (s.kind == canvas::Shape::Kind::Line) {
                    p = QPointF(s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1));
                } else if (s.kind == canvas::Shape::Kind::Fill) {
                    p = QPointF(s.x1 + t * (s.x2 - s.x1), s.y1 + unit(random) * (s.y2 - s.y1));
                } else if (s.kind == canvas::Shape::Kind::Circle) {
                    const double angle = unit(random) * 2 * std::numbers::pi;
                    p = QPointF(s.x1 + s.r * std::cos(angle), s.y1 + s.r * std::sin(angle));
                    // A circle's curve may be replaced by straight lines, so its points may lie
                    // about a hundredth of a mm off them. The part that grows with the radius
                    // reaches 200000 for the circle of 2e14, which is why that one has its own
                    // check above.
                    tolerance = 0.011 + 1e-9 * s.r;
                } else {
                    // Outlines of boxes and labels are not sampled; for them only the check that
                    // what is kept lies in the frame applies.
                    continue;
                }
                if (within.contains(p)) {
                    // If nothing was kept near the point, the distance stays huge and the check
                    // fails, which is how a shape dropped by mistake is noticed.
                    EXPECT_LE(distance(p), tolerance) << static_cast<int>(s.kind);
                }
            }
        }
    }
}

}  // namespace
}  // namespace render
