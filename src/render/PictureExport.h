#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QImage>
#include <QString>

#include "canvas/Canvas.h"
#include "screens/Status.h"

namespace render {

// The canvas's picture at 96 dpi on white, CanvasPixelSize(canvas) pixels,
// or as many times that as the device pixel ratio (1 to 4) asks, for a
// screen that has more pixels than it counts. A null image only when
// memory runs out.
QImage RenderImage(const canvas::Canvas& canvas, double devicePixelRatio = 1);

// Dots per millimetre of paper in the vector files, 300 dpi: the painter's
// lines are a dot wide there, about 0.08 mm, as thin as a plan's lines are.
inline constexpr double kVectorDotsPerMm = 300 / 25.4;

// Writes the canvas's picture to path, the format chosen by the name's
// ending in any case: ".bmp" a 24-bit Windows bitmap, ".png", ".svg" (the
// canvas at its own size, see SaveSvg). The file is written to a temporary
// file beside it and put in place only when complete, so a failure leaves
// any file of that name as it was. An error names the file and the reason.
screens::Status SavePicture(const canvas::Canvas& canvas, const QString& path);

// Writes the canvas as an SVG drawing, each canvas millimetre
// paperPerCanvas millimetres of paper: its width and height in millimetres
// (to 1/100 mm), its view box in dots at kVectorDotsPerMm, its shapes as
// lines, rectangles, circles and texts. Written as SavePicture writes.
screens::Status SaveSvg(const canvas::Canvas& canvas, const QString& path, double paperPerCanvas = 1);

}  // namespace render
