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

// Writes the canvas's picture to path, the format chosen by the name's
// ending in any case: ".bmp" a 24-bit Windows bitmap, ".png", ".svg" (a
// drawing sized in millimetres). The file is written to a temporary file
// beside it and put in place only when complete, so a failure leaves any
// file of that name as it was. An error names the file and the reason.
screens::Status SavePicture(const canvas::Canvas& canvas, const QString& path);

}  // namespace render
