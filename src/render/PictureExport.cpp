/*
 * Turns a canvas or a sheet into a bitmap or an SVG document and puts the result in a file. Each
 * save picks or assumes a format, has CheckTarget pass the path, builds the whole file in a memory
 * buffer and only then hands the bytes to Write. A canvas saved as SVG is first wrapped as a plain
 * sheet, so WriteSvg serves both kinds. Bitmaps keep two paths: RenderImage paints a canvas's
 * shapes, RenderSheetImage a sheet with its marks.
 */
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

// Only the end of the name counts: "plan.svg.PNG" is a PNG, and a name without one of the three
// endings is Unknown, which the callers refuse before they draw.
PictureFormat FormatFor(const QString& path) {
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return PictureFormat::Bmp;
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return PictureFormat::Png;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return PictureFormat::Svg;
    return PictureFormat::Unknown;
}

// Writes an SVG document of the sheet into an open device.
void WriteSvg(const Sheet& sheet, double paperPerCanvas, QIODevice& device) {
    constexpr double kUnitsPerMm = 100;
    QSizeF sheetMm = sheet.size;
    if (sheet.marks.Shapes().empty() && sheet.frameAt.isNull()) {
        // A canvas size that the bitmaps' pixel size had to cut back (or
        // not a number) gives way to that pixel size.
        const QSize pixels = CanvasPixelSize(*sheet.drawing);
        const QSizeF box = sheetMm * kPixelsPerMm;
        // Written as a negated test so that a NaN side, which fails every comparison, also lands
        // here. The extra pixel allows for rounding. At 96 dpi a 3000 mm side asks for about 11339
        // pixels; CanvasPixelSize stops at 8192, so the side becomes about 2167 mm.
        if (!(box.width() >= 1 && box.width() <= pixels.width() + 1 && box.height() >= 1 &&
              box.height() <= pixels.height() + 1)) {
            sheetMm = QSizeF(pixels) / kPixelsPerMm;
        }
    }
    const QSizeF paperMm = sheetMm * paperPerCanvas;
    const QRectF dots(QPointF(0, 0), paperMm * kVectorDotsPerMm);
    // Whole hundredths of a millimetre, since the generator's size is in integers: 210 mm gives
    // 21000. The clamp comes before the cast because a double beyond int's range has no defined
    // conversion.
    const auto units = [](double mm) {
        return static_cast<int>(std::clamp(std::round(mm * kUnitsPerMm), 1.0, static_cast<double>(INT_MAX)));
    };

    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    // 2540 units to the inch, the same hundredths of a millimetre as the size below; the two must
    // change together or the document's stated width and height go wrong.
    generator.setResolution(static_cast<int>(25.4 * kUnitsPerMm));
    generator.setSize(QSize(units(paperMm.width()), units(paperMm.height())));
    generator.setViewBox(dots);
    generator.setTitle(QStringLiteral("Gridvale drawing"));

    // The generator writes no clip: a sheet's drawing goes cut to its frame.
    const bool framed = !sheet.marks.Shapes().empty() || !sheet.frameAt.isNull();
    const canvas::Canvas inFrame = framed ? DrawingInFrame(*sheet.drawing, sheet.frame) : canvas::Canvas(0, 0);
    Sheet cut = sheet;
    if (framed) cut.drawing = &inFrame;
    QPainter painter(&generator);
    painter.fillRect(dots, Qt::white);
    painter.setClipRect(dots);
    // Sheet millimetres to paper millimetres to dots, the same product that sized the view box.
    PaintSheet(painter, cut, paperPerCanvas * kVectorDotsPerMm);
    painter.end();
}

screens::Status Write(const QString& path, const QByteArray& bytes) {
    const screens::Status written = screens::WriteWholeFile(path, bytes);
    return written.ok() ? written : ExportFailure(path, written.error());
}

}  // namespace

QImage RenderImage(const canvas::Canvas& canvas, double devicePixelRatio) {
    const double ratio = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 1.0, 4.0) : 1.0;
    // The new image's pixels are uninitialised; the white background given to PaintShapes, or a
    // fill that covers everything, is what sets them all.
    QImage image(CanvasPixelSize(canvas) * ratio, QImage::Format_RGB32);
    if (image.isNull()) return image;
    // Set before the painter is opened, which then scales by the ratio itself, so the shapes are
    // still painted at kPixelsPerMm.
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

QSize SheetPixelSize(const Sheet& sheet, double pixelsPerMm) {
    const auto side = [pixelsPerMm](double mm) {
        const double px = std::round(mm * pixelsPerMm);
        // A size that is not finite becomes INT_MAX, so it fails the side limit instead of passing
        // as a small picture.
        return std::isfinite(px) ? static_cast<int>(std::clamp(px, 1.0, static_cast<double>(INT_MAX))) : INT_MAX;
    };
    return QSize(side(sheet.size.width()), side(sheet.size.height()));
}

QImage RenderSheetImage(const Sheet& sheet, double pixelsPerMm, double dotsPerMetre) {
    const QSize size = SheetPixelSize(sheet, pixelsPerMm);
    // Tested before the allocation: even 20000 by 20000 pixels, which is still allowed, takes 1.6
    // GB at four bytes each.
    if (size.width() > kMaxSheetPictureSide || size.height() > kMaxSheetPictureSide) return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    const int dots = static_cast<int>(std::lround(dotsPerMetre));
    image.setDotsPerMeterX(dots);
    image.setDotsPerMeterY(dots);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSheet(painter, sheet, pixelsPerMm);
    painter.end();
    return image;
}

screens::Status SaveSheetPicture(const Sheet& sheet, const QString& path, double pixelsPerMm, double dotsPerMetre) {
    const PictureFormat format = FormatFor(path);
    if (format == PictureFormat::Unknown) {
        return ExportFailure(
            path, status::Message::Of(status::Code::kNameMustEnd, {status::Message::Verbatim(".bmp, .png or .svg")}));
    }
    // The pixel density and resolution have no bearing on an SVG, which is written at one paper
    // millimetre per sheet millimetre.
    if (format == PictureFormat::Svg) return SaveSheetSvg(sheet, path);
    if (screens::Status target = CheckTarget(path); !target.ok()) return target;
    const QSize size = SheetPixelSize(sheet, pixelsPerMm);
    // RenderSheetImage makes the same test but returns just a null image; testing here first gives
    // the size its own message and leaves memory as the reason for a null below.
    if (size.width() > kMaxSheetPictureSide || size.height() > kMaxSheetPictureSide)
        return ExportFailure(path, status::Message::Of(status::Code::kPictureTooLarge,
                                                       {screens::Verbatim(QString::number(size.width())),
                                                        screens::Verbatim(QString::number(size.height())),
                                                        screens::Verbatim(QString::number(kMaxSheetPictureSide))}));
    const QImage image = RenderSheetImage(sheet, pixelsPerMm, dotsPerMetre);
    if (image.isNull()) return ExportFailure(path, status::Message::Text("not enough memory for the picture"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == PictureFormat::Bmp ? "bmp" : "png");
    if (!writer.write(image)) return ExportFailure(path, screens::Verbatim(writer.errorString()));
    buffer.close();
    return Write(path, bytes);
}

screens::Status SavePicture(const canvas::Canvas& canvas, const QString& path) {
    const PictureFormat format = FormatFor(path);
    if (format == PictureFormat::Unknown) {
        return ExportFailure(
            path, status::Message::Of(status::Code::kNameMustEnd, {status::Message::Verbatim(".bmp, .png or .svg")}));
    }
    if (format == PictureFormat::Svg) return SaveSvg(canvas, path);
    if (screens::Status target = CheckTarget(path); !target.ok()) return target;

    // Drawn in memory first: the image writers do not all report a failed
    // write to the file, and only the file write can fail for want of room.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Drawn at the default ratio of 1, so the file has exactly CanvasPixelSize pixels.
    const QImage image = RenderImage(canvas);
    if (image.isNull()) return ExportFailure(path, status::Message::Text("not enough memory for the picture"));
    // A 32-bit image without alpha goes out as a 24-bit bitmap.
    QImageWriter writer(&buffer, format == PictureFormat::Bmp ? "bmp" : "png");
    if (!writer.write(image)) return ExportFailure(path, screens::Verbatim(writer.errorString()));
    buffer.close();
    return Write(path, bytes);
}

screens::Status SaveSvg(const canvas::Canvas& canvas, const QString& path, double paperPerCanvas) {
    return SaveSheetSvg(PlainSheet(canvas), path, paperPerCanvas);
}

screens::Status SaveSheetSvg(const Sheet& sheet, const QString& path, double paperPerCanvas) {
    // Zero, negative, infinite and NaN scales stop here, before WriteSvg multiplies every size by
    // them.
    if (!std::isfinite(paperPerCanvas) || paperPerCanvas <= 0)
        return ExportFailure(path, status::Message::Text("the drawing has no scale to draw it at"));
    if (screens::Status target = CheckTarget(path); !target.ok()) return target;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteSvg(sheet, paperPerCanvas, buffer);
    buffer.close();
    return Write(path, bytes);
}

}  // namespace render
