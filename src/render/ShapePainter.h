#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/Canvas.h"

class QPainter;

namespace render {

// Device-independent pixels per canvas millimetre: the canvas is laid out
// at 96 dpi, where a twip is 1/15 pixel.
inline constexpr double kPixelsPerMm = 96.0 / 25.4;

// The height of the texts PaintShapes writes, about 8 pt at 96 dpi (the
// classic dialog font size), in canvas millimetres.
inline constexpr double kTextHeightMm = 8.0 / 72.0 * 25.4;

// The font PaintShapes writes texts in at pixelsPerMm.
QFont ShapeFont(double pixelsPerMm);
// The room a text takes as PaintShapes writes it, in canvas millimetres
// from its top-left corner, a little generous so that no target's
// rounding makes it wider.
QSizeF TextSizeMm(const std::string& text);

// Coordinates further out than this many pixels are cut back before they
// reach the painter; the raster engine misbehaves far beyond it, and
// nothing that far out can be seen.
inline constexpr double kMaxPaintCoordinate = 1e6;

// Cuts the segment to the square of +-kMaxPaintCoordinate, keeping its
// direction (Liang-Barsky); nothing when it misses the square.
std::optional<std::pair<QPointF, QPointF>> ClipSegment(double x1, double y1, double x2, double y2);

// The canvas's inner size in whole pixels at kPixelsPerMm, at least 1 x 1
// and at most 8192 pixels a side whatever the canvas claims.
QSize CanvasPixelSize(const canvas::Canvas& canvas);

// Paints the shapes in drawing order, canvas millimetre (x, y) landing on
// painter coordinate (x, y) * pixelsPerMm. The painter's coordinates are
// device-independent pixels: lines are one such pixel wide at any device
// pixel ratio. The background is the caller's, or given: then it is
// painted first, unless a fill of the drawing covers all it would. Shapes
// with a coordinate that is not a number are skipped, and so is whatever
// cannot reach the device or its clip or lies under a later fill over all
// of it; the pixels are those of painting every shape by itself. A device
// that keeps shapes (a PDF, an SVG) gets each line, fill, circle and text
// as such, at the place the shape asks.
void PaintShapes(QPainter& painter, const std::vector<canvas::Shape>& shapes, double pixelsPerMm,
                 std::optional<QColor> background = std::nullopt);

}  // namespace render
