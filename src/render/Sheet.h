#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/Canvas.h"
#include "screens/DrawingInfo.h"

class QPainter;

namespace render {

// The layers of what a sheet adds around a drawing, so a DXF reader can
// tell them from the drawing's own.
inline constexpr const char* kLegendLayer = "legend";
inline constexpr const char* kNorthArrowLayer = "north arrow";
inline constexpr const char* kSheetScaleBarLayer = "sheet scale bar";

// One line of a legend: a name and a sample drawn as the drawing draws it.
struct LegendEntry {
    enum class Sample { Fill, Line, Circle, Text };
    std::string name;
    canvas::Colour colour;
    Sample sample = Sample::Fill;
    canvas::LineStyle style = canvas::LineStyle::Solid;
};

// The layers the drawing's shapes lie on, in the order first drawn, each
// sampled by its first shape that shows on white paper (its first shape
// when all are white). Shapes without a layer are left out.
std::vector<LegendEntry> LayersDrawn(const canvas::Canvas& drawing);

// The legend of a drawing: info.legend's entries (the ticked levels of the
// networks) as filled samples when it has any, else LayersDrawn.
std::vector<LegendEntry> LegendOf(const canvas::Canvas& drawing, const screens::DrawingInfo& info);

// How a sheet words its texts: a layer's name in the legend and the
// "Scale %1" beside the bar. Files word them as the program does, in every
// language; the windows show them in theirs.
using SheetWords = std::function<std::string(const std::string&)>;

// Whether a drawing is handed on with a legend, a north arrow and a scale
// bar: one of ground, at a scale. A chart is not.
bool HasSheetMarks(const screens::DrawingInfo& info);

// The length in metres of the bar DrawSheetMarks draws for a strip
// widthMm canvas millimetres wide: the longest 1, 2 or 5 times a power of
// ten that takes at most 60 mm and leaves room for the north arrow.
// Nothing without a scale.
std::optional<double> SheetBarMetres(const screens::DrawingInfo& info, double widthMm);

// The scale bar (black and white segments over SheetBarMetres, its length
// and the scale 1 : N written beside it), a north arrow (up the drawing,
// or a placed plan's grid north; see NorthArrow.h) with, for a placed
// plan, the lines that say where it lies, and the legend in as many
// columns as the width takes, laid out in a strip widthMm wide from its
// top-left corner. All canvas millimetres; the canvas returned is as high
// as they take.
canvas::Canvas DrawSheetMarks(const canvas::Canvas& drawing, const screens::DrawingInfo& info, double widthMm,
                              const SheetWords& words = {});

// The part of a drawing's canvas a sheet shows, in its canvas
// millimetres: the canvas, grown to hold whole every shape that crosses
// its edge by at most kNearCanvasMm, and every text within that distance
// of it, so a label or tick at an edge is not cut. Shapes reaching further
// (a network's wide circles) are cut at the canvas's edge, and other
// shapes wholly outside left out, as the screen does.
inline constexpr double kNearCanvasMm = 10;
QRectF DrawingFrame(const canvas::Canvas& drawing);

// A drawing laid out for handing on: its frame with a margin around, and
// below the frame, outside it, the marks of DrawSheetMarks. A drawing
// without marks (HasSheetMarks false) is its canvas alone, uncut.
struct Sheet {
    const canvas::Canvas* drawing = nullptr;
    QRectF frame;     // of the drawing's canvas millimetres
    QPointF frameAt;  // where frame's top-left corner lies on the sheet
    canvas::Canvas marks{0, 0};
    QPointF marksAt;
    QSizeF size;  // canvas millimetres
};

Sheet MakeSheet(const canvas::Canvas& drawing, const screens::DrawingInfo& info, const SheetWords& words = {});
// The canvas alone, uncut, as MakeSheet lays out a drawing without marks.
Sheet PlainSheet(const canvas::Canvas& drawing);

// Paints the sheet from the painter's origin, sheet millimetre (x, y) at
// (x, y) * pixelsPerMm as PaintShapes places shapes: the drawing cut to
// its frame, then the marks. The background, when given, fills the sheet.
void PaintSheet(QPainter& painter, const Sheet& sheet, double pixelsPerMm,
                std::optional<QColor> background = std::nullopt);

// The parts of the circle of centre (x, y) and radius r that lie in the
// frame, edges included, as angles in radians from the x axis towards y
// (down the canvas), each from < to <= from + 2 pi: {0, 2 pi} for a circle
// wholly inside; none for one that misses the frame or holds it whole.
std::vector<std::pair<double, double>> CircleArcsIn(double x, double y, double r, const QRectF& frame);

// What DrawingInFrame makes of a circle that crosses the frame's edge: the
// chords of its parts inside, or the circle whole, for a writer that cuts
// it into arcs itself (see CircleArcsIn).
enum class CrossingCircles { AsChords, Whole };

// The drawing's shapes as its frame shows them, for writers that cannot
// cut at a frame (the SVG generator, the DXF): shapes inside it as they
// are; lines and outlines that cross its edge as their pieces inside it;
// such circles as circles says (chords within 0.01 mm of the curve);
// fills as their part inside; texts only when whole inside; everything
// else left out. Canvas millimetres; the canvas keeps the drawing's size.
canvas::Canvas DrawingInFrame(const canvas::Canvas& drawing, const QRectF& frame,
                              CrossingCircles circles = CrossingCircles::AsChords);

// The drawing as its frame shows it, circles that cross its edge whole
// (see DrawingInFrame), and the marks moved to lie where the sheet puts
// them relative to the drawing, outside the frame: one picture for writers
// that cut nothing, such as the DXF.
canvas::Canvas SheetShapes(const Sheet& sheet);

}  // namespace render
