#pragma once

#include <QImage>
#include <QString>

#include "shell/Status.h"
#include "shell/canvas/Canvas.h"

namespace shell {

// The canvas's picture at 96 dpi on white, CanvasPixelSize(canvas) pixels.
// A null image only when memory runs out.
QImage RenderImage(const Canvas& canvas);

// Writes the canvas's picture to path, the format chosen by the name's
// ending in any case: ".bmp" a 24-bit Windows bitmap, ".png", ".svg" (a
// drawing sized in millimetres). The file is written to a temporary file
// beside it and put in place only when complete, so a failure leaves any
// file of that name as it was. An error names the file and the reason.
Status SavePicture(const Canvas& canvas, const QString& path);

}  // namespace shell
