#include "render/DrawingExport.h"

#include <QDir>
#include <QFileInfo>

#include "render/PictureExport.h"

namespace render {

QString ExportFormatsText() {
    return QStringLiteral(".bmp, .png, .svg, .pdf or .dxf");
}

bool IsExportName(const QString& path) {
    for (const char* ending : {".bmp", ".png", ".svg", ".pdf", ".dxf"})
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) return true;
    return false;
}

screens::Status ExportFailure(const QString& path, const QString& reason) {
    return screens::Status::Error(
        QStringLiteral("Could not write %1: %2.").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

double PaperPerCanvas(const screens::DrawingInfo& info) {
    return info.metresPerMm * 1000.0 / info.scaleNumber;
}

screens::Status CheckTarget(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) return ExportFailure(path, QStringLiteral("a folder of that name is in the way"));
    // Replacing a device or pipe by a plain file would do harm, not save.
    if (target.exists() && !target.isFile()) return ExportFailure(path, QStringLiteral("it is not a plain file"));
    return screens::Status::Ok();
}

screens::Status ExportDrawing(const canvas::Canvas& shown, const screens::DrawingInfo& info, const QString& path,
                              const ExportOptions& options) {
    const bool vector = path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ||
                        path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ||
                        path.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive);
    canvas::Canvas fine(shown.ScaleWidth(), shown.ScaleHeight());
    if (vector && options.redraw) options.redraw(fine);
    const canvas::Canvas& canvas = vector && options.redraw ? fine : shown;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return SavePdf(canvas, info, path, options);
    if (path.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive)) return SaveDxf(canvas, info, path);
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return SaveSvg(canvas, path, PaperPerCanvas(info));
    if (!IsExportName(path))
        return ExportFailure(path, QStringLiteral("the name must end in %1").arg(ExportFormatsText()));
    return SavePicture(canvas, path);
}

}  // namespace render
