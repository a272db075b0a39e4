#include "shell/PictureExport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "shell/ShapePainter.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace shell {
namespace {

enum class PictureFormat { Bmp, Png, Svg, Unknown };

PictureFormat FormatFor(const QString& path) {
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return PictureFormat::Bmp;
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return PictureFormat::Png;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return PictureFormat::Svg;
    return PictureFormat::Unknown;
}

Status Failure(const QString& path, const QString& reason) {
    return Status::Error(
        QStringLiteral("Could not write %1: %2.").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

// Writes an SVG document of the canvas into an open device. The view box
// is in pixels at 96 dpi; width and height come out in millimetres at the
// canvas's own size (to 1/100 mm).
void WriteSvg(const Canvas& canvas, QIODevice& device) {
    constexpr double kUnitsPerMm = 100;
    const QSize pixels = CanvasPixelSize(canvas);
    QSizeF box(canvas.ScaleWidth() * kPixelsPerMm, canvas.ScaleHeight() * kPixelsPerMm);
    // A canvas size that the pixel size had to cut back (or not a number)
    // gives way to that pixel size.
    if (!(box.width() >= 1 && box.width() <= pixels.width() + 1 && box.height() >= 1 &&
          box.height() <= pixels.height() + 1)) {
        box = QSizeF(pixels);
    }

    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setResolution(static_cast<int>(25.4 * kUnitsPerMm));
    generator.setSize(QSize(static_cast<int>(std::lround(box.width() / kPixelsPerMm * kUnitsPerMm)),
                            static_cast<int>(std::lround(box.height() / kPixelsPerMm * kUnitsPerMm))));
    generator.setViewBox(QRectF(QPointF(0, 0), box));
    generator.setTitle(QStringLiteral("Gridvale drawing"));

    QPainter painter(&generator);
    painter.fillRect(QRectF(QPointF(0, 0), box), Qt::white);
    painter.setClipRect(QRectF(QPointF(0, 0), box));
    PaintShapes(painter, canvas.Shapes(), kPixelsPerMm);
    painter.end();
}

}  // namespace

QImage RenderImage(const Canvas& canvas) {
    QImage image(CanvasPixelSize(canvas), QImage::Format_RGB32);
    if (image.isNull()) return image;
    const int dotsPerMetre = static_cast<int>(std::lround(kPixelsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintShapes(painter, canvas.Shapes(), kPixelsPerMm);
    painter.end();
    return image;
}

Status SavePicture(const Canvas& canvas, const QString& path) {
    const PictureFormat format = FormatFor(path);
    if (format == PictureFormat::Unknown) {
        return Failure(path, QStringLiteral("the name must end in .bmp, .png or .svg"));
    }
    const QFileInfo target(path);
    if (target.isDir()) return Failure(path, QStringLiteral("a folder of that name is in the way"));
    // Replacing a device or pipe by a plain file would do harm, not save.
    if (target.exists() && !target.isFile()) return Failure(path, QStringLiteral("it is not a plain file"));

    // Drawn in memory first: the image writers do not all report a failed
    // write to the file, and only the file write can fail for want of room.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        WriteSvg(canvas, buffer);
    } else {
        const QImage image = RenderImage(canvas);
        if (image.isNull()) return Failure(path, QStringLiteral("not enough memory for the picture"));
        // A 32-bit image without alpha goes out as a 24-bit bitmap.
        QImageWriter writer(&buffer, format == PictureFormat::Bmp ? "bmp" : "png");
        if (!writer.write(image)) return Failure(path, writer.errorString());
    }
    buffer.close();

    QString reason;
    if (!WriteWholeFile(path, bytes, reason)) return Failure(path, reason);
    return Status::Ok();
}

OutputTarget OutputTargetAt(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return OutputTarget::Missing;
    if (info.isDir()) return OutputTarget::Folder;
    if (info.isFile()) return OutputTarget::PlainFile;
#ifdef Q_OS_UNIX
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode)) {
        return OutputTarget::Device;
    }
#endif
    return OutputTarget::Other;
}

bool WriteAllOf(QFileDevice& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return file.flush() && file.error() == QFileDevice::NoError;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason) {
    switch (OutputTargetAt(path)) {
        case OutputTarget::Folder: reason = QStringLiteral("a folder of that name is in the way"); return false;
        case OutputTarget::Other: reason = QStringLiteral("it is not a plain file"); return false;
        case OutputTarget::Device: {
            // A device is written in place; there is no file to replace.
            QFile device(path);
            if (device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAllOf(device, bytes)) return true;
            reason = device.errorString();
            return false;
        }
        case OutputTarget::Missing:
        case OutputTarget::PlainFile: break;
    }
    // Unbuffered, so that each write reaches the system and its failure is
    // seen there and then, with its reason.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    if (!WriteAllOf(file, bytes)) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

}  // namespace shell
