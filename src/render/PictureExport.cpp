#include "render/PictureExport.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <climits>
#include <cmath>

#include "render/DrawingExport.h"
#include "render/ShapePainter.h"
#include "screens/AtomicFile.h"

namespace render {
namespace {

enum class PictureFormat { Bmp, Png, Svg, Unknown };

PictureFormat FormatFor(const QString& path) {
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return PictureFormat::Bmp;
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return PictureFormat::Png;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return PictureFormat::Svg;
    return PictureFormat::Unknown;
}

// Writes an SVG document of the canvas into an open device.
void WriteSvg(const canvas::Canvas& canvas, double paperPerCanvas, QIODevice& device) {
    constexpr double kUnitsPerMm = 100;
    // A canvas size that the bitmaps' pixel size had to cut back (or not a
    // number) gives way to that pixel size.
    const QSize pixels = CanvasPixelSize(canvas);
    QSizeF canvasMm(canvas.ScaleWidth(), canvas.ScaleHeight());
    const QSizeF box = canvasMm * kPixelsPerMm;
    if (!(box.width() >= 1 && box.width() <= pixels.width() + 1 && box.height() >= 1 &&
          box.height() <= pixels.height() + 1)) {
        canvasMm = QSizeF(pixels) / kPixelsPerMm;
    }
    const QSizeF paperMm = canvasMm * paperPerCanvas;
    const QRectF dots(QPointF(0, 0), paperMm * kVectorDotsPerMm);
    const auto units = [](double mm) {
        return static_cast<int>(std::clamp(std::round(mm * kUnitsPerMm), 1.0, static_cast<double>(INT_MAX)));
    };

    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setResolution(static_cast<int>(25.4 * kUnitsPerMm));
    generator.setSize(QSize(units(paperMm.width()), units(paperMm.height())));
    generator.setViewBox(dots);
    generator.setTitle(QStringLiteral("Gridvale drawing"));

    QPainter painter(&generator);
    painter.fillRect(dots, Qt::white);
    painter.setClipRect(dots);
    PaintShapes(painter, canvas.Shapes(), paperPerCanvas * kVectorDotsPerMm);
    painter.end();
}

screens::Status Write(const QString& path, const QByteArray& bytes) {
    const screens::Status written = screens::WriteWholeFile(path, bytes);
    return written.ok() ? written : ExportFailure(path, written.error());
}

}  // namespace

QImage RenderImage(const canvas::Canvas& canvas, double devicePixelRatio) {
    const double ratio = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 1.0, 4.0) : 1.0;
    QImage image(CanvasPixelSize(canvas) * ratio, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(ratio);
    const int dotsPerMetre = static_cast<int>(std::lround(kPixelsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    // On white, which the drawing often covers whole with a fill of its own.
    PaintShapes(painter, canvas.Shapes(), kPixelsPerMm, QColor(Qt::white));
    painter.end();
    return image;
}

screens::Status SavePicture(const canvas::Canvas& canvas, const QString& path) {
    const PictureFormat format = FormatFor(path);
    if (format == PictureFormat::Unknown) {
        return ExportFailure(path, status::Message::Of(status::Code::kNameMustEnd, {status::Message::Verbatim(".bmp, .png or .svg")}));
    }
    if (format == PictureFormat::Svg) return SaveSvg(canvas, path);
    if (screens::Status target = CheckTarget(path); !target.ok()) return target;

    // Drawn in memory first: the image writers do not all report a failed
    // write to the file, and only the file write can fail for want of room.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = RenderImage(canvas);
    if (image.isNull()) return ExportFailure(path, status::Message::Text("not enough memory for the picture"));
    // A 32-bit image without alpha goes out as a 24-bit bitmap.
    QImageWriter writer(&buffer, format == PictureFormat::Bmp ? "bmp" : "png");
    if (!writer.write(image)) return ExportFailure(path, screens::Verbatim(writer.errorString()));
    buffer.close();
    return Write(path, bytes);
}

screens::Status SaveSvg(const canvas::Canvas& canvas, const QString& path, double paperPerCanvas) {
    if (!std::isfinite(paperPerCanvas) || paperPerCanvas <= 0)
        return ExportFailure(path, status::Message::Text("the drawing has no scale to draw it at"));
    if (screens::Status target = CheckTarget(path); !target.ok()) return target;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteSvg(canvas, paperPerCanvas, buffer);
    buffer.close();
    return Write(path, bytes);
}

}  // namespace render
