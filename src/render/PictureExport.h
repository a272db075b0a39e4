#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QImage>
#include <QString>

#include "canvas/Canvas.h"
#include "render/Sheet.h"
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

// The canvas's picture as a 24-bit Windows bitmap, as SavePicture writes a
// ".bmp", into bytes; a failure's message is the reason alone. The Save
// buttons' bitmap encoder.
screens::Status EncodeBitmap(const canvas::Canvas& canvas, QByteArray& bytes);

// Writes the canvas as an SVG drawing, each canvas millimetre
// paperPerCanvas millimetres of paper: its width and height in millimetres
// (to 1/100 mm), its view box in dots at kVectorDotsPerMm, its shapes as
// lines, rectangles, circles and texts. Written as SavePicture writes.
screens::Status SaveSvg(const canvas::Canvas& canvas, const QString& path, double paperPerCanvas = 1);

// The most pixels a side of a picture of a sheet may have: a sheet at a
// high resolution would otherwise ask for gigabytes.
inline constexpr int kMaxSheetPictureSide = 20000;

// The pixel size of the sheet's picture at pixelsPerMm pixels a sheet
// millimetre, each side rounded and at least 1.
QSize SheetPixelSize(const Sheet& sheet, double pixelsPerMm);

// The sheet's picture on white at pixelsPerMm pixels a sheet millimetre,
// its resolution recorded as dotsPerMetre. A null image when a side would
// pass kMaxSheetPictureSide or memory runs out.
QImage RenderSheetImage(const Sheet& sheet, double pixelsPerMm, double dotsPerMetre);

// Writes the sheet's picture as SavePicture writes a canvas's (.bmp, .png),
// or as SaveSheetSvg does (.svg).
screens::Status SaveSheetPicture(const Sheet& sheet, const QString& path, double pixelsPerMm, double dotsPerMetre);

// Writes the sheet as SaveSvg writes a canvas, each sheet millimetre
// paperPerCanvas millimetres of paper.
screens::Status SaveSheetSvg(const Sheet& sheet, const QString& path, double paperPerCanvas = 1);

}  // namespace render
