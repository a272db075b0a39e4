#pragma once

#include <QByteArray>
#include <QFileDevice>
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

// What stands at a path an output is about to go to. A device is a
// character device such as /dev/null; anything else that is neither a
// plain file nor a folder (a pipe, a socket) counts as other.
enum class OutputTarget { Missing, PlainFile, Folder, Device, Other };
OutputTarget OutputTargetAt(const QString& path);

// Writes all of bytes to an open file. A short write is followed by another
// for the rest, so that a failure carries the system's reason (a short
// write alone gives none) instead of "Unknown error".
bool WriteAllOf(QFileDevice& file, const QByteArray& bytes);

// Puts bytes in the file at path whole or not at all: written to a
// temporary file beside it that replaces the file only when complete. A
// device is written straight; a folder or any other kind is refused, since
// opening a pipe waits for a reader. On failure, reason says why.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason);

}  // namespace shell
