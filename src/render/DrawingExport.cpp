/*
 * Takes a drawing to a file in one of five formats. The format comes from the options or else from
 * the name's ending; then the canvas is chosen, the one shown or one redrawn for the format; then
 * the format's writer is called. A PDF goes straight to its writer, the others too when name and
 * target suit them, and otherwise through a temporary file whose bytes are copied to the target.
 */
#include "render/DrawingExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>

#include "render/PictureExport.h"
#include "render/ShapePainter.h"
#include "render/Sheet.h"
#include "screens/AtomicFile.h"

namespace render {

namespace {

struct FormatEntry {
    DrawingFormat format;
    const char* name;
};
// A format without a row here is not recognised in names, and FormatName gives an empty text for
// it.
constexpr std::array<FormatEntry, 5> kFormats = {{
    {DrawingFormat::Bmp, "bmp"},
    {DrawingFormat::Png, "png"},
    {DrawingFormat::Svg, "svg"},
    {DrawingFormat::Pdf, "pdf"},
    {DrawingFormat::Dxf, "dxf"},
}};

// The writers that take their format from the name's ending.
screens::Status WriteByName(DrawingFormat format, const canvas::Canvas& canvas, const screens::DrawingInfo& info,
                            const QString& path, const ExportOptions& options) {
    // SaveDxf builds its own sheet from the canvas, so this comes before MakeSheet.
    if (format == DrawingFormat::Dxf) return SaveDxf(canvas, info, path, options.words);
    const Sheet sheet = MakeSheet(canvas, info, options.words);
    if (format == DrawingFormat::Svg) return SaveSheetSvg(sheet, path, PaperPerCanvas(info));
    // A chart at the screen's pixels is the screen's picture.
    if (!options.dpi && !HasSheetMarks(info)) return SavePicture(canvas, path);
    // The screen's pixels, their resolution stated as the scale makes it
    // true on paper.
    if (!options.dpi) {
        // With half a paper millimetre per canvas millimetre the pixels stand twice as close on
        // paper, so the resolution stated is kPixelsPerMm * 1000 / 0.5. Without a usable scale the
        // divisor is 1.
        const double paperPerCanvas = PaperPerCanvas(info);
        return SaveSheetPicture(
            sheet, path, kPixelsPerMm,
            kPixelsPerMm * 1000 / (std::isfinite(paperPerCanvas) && paperPerCanvas > 0 ? paperPerCanvas : 1));
    }
    // A scale number of 0 makes this infinite or not a number, which the test below turns into an
    // error.
    const double pixelsPerMm = PixelsPerCanvasMm(info, *options.dpi);
    if (!std::isfinite(pixelsPerMm) || pixelsPerMm <= 0)
        return ExportFailure(path, status::Message::Text("the drawing has no scale to give a resolution at"));
    return SaveSheetPicture(sheet, path, pixelsPerMm, *options.dpi / 0.0254);
}

// Those writers replace plain files of their own ending only: any other
// name, or a device, gets the drawing written under such a name first.
screens::Status WriteThroughStage(DrawingFormat format, const canvas::Canvas& canvas, const screens::DrawingInfo& info,
                                  const QString& path, const ExportOptions& options) {
    // The folder and the staged file go when this returns, so the bytes are read into memory
    // before then.
    QTemporaryDir stage;
    if (!stage.isValid()) return ExportFailure(path, screens::Verbatim(stage.errorString()));
    const QString staged = stage.filePath(QStringLiteral("drawing.") + FormatName(format));
    if (const screens::Status written = WriteByName(format, canvas, info, staged, options); !written.ok())
        return written;
    QFile file(staged);
    if (!file.open(QIODevice::ReadOnly)) return ExportFailure(staged, screens::Verbatim(file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return ExportFailure(staged, screens::Verbatim(file.errorString()));
    if (const screens::Status written = screens::WriteWholeFile(path, bytes); !written.ok())
        return ExportFailure(path, written.error());
    return screens::Status::Ok();
}

}  // namespace

QString ExportFormatsText() {
    return QStringLiteral(".bmp, .png, .svg, .pdf or .dxf");
}

bool IsExportName(const QString& path) {
    return FormatOfName(path).has_value();
}

// The dot belongs to the match: "plan.PNG" is Png, while "planpng" has no format.
std::optional<DrawingFormat> FormatOfName(const QString& path) {
    for (const FormatEntry& entry : kFormats)
        if (path.endsWith(QLatin1Char('.') + QLatin1String(entry.name), Qt::CaseInsensitive)) return entry.format;
    return std::nullopt;
}

std::optional<DrawingFormat> FormatNamed(const QString& name) {
    for (const FormatEntry& entry : kFormats)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return entry.format;
    return std::nullopt;
}

QString FormatName(DrawingFormat format) {
    for (const FormatEntry& entry : kFormats)
        if (entry.format == format) return QLatin1String(entry.name);
    return {};
}

QString FormatNamesText() {
    return QStringLiteral("bmp, png, svg, pdf or dxf");
}

screens::Status ExportFailure(const QString& path, status::Message reason) {
    return screens::Status::Error(status::Code::kNotWritten,
                                  {screens::Verbatim(QDir::toNativeSeparators(path)), std::move(reason)});
}

// At 300 dpi a paper millimetre has 300 / 25.4 = 11.81 pixels; with half a paper millimetre per
// canvas millimetre that is 5.9 per canvas millimetre.
double PixelsPerCanvasMm(const screens::DrawingInfo& info, int dpi) {
    return dpi / 25.4 * PaperPerCanvas(info);
}

// Half a metre of ground per canvas millimetre is 500 mm, which at 1 : 1000 makes 0.5 mm of paper.
// A scale number of 0 raises no error here, so callers have to test the result.
double PaperPerCanvas(const screens::DrawingInfo& info) {
    return info.metresPerMm * 1000.0 / info.scaleNumber;
}

screens::Status CheckTarget(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) return ExportFailure(path, status::Message::Text("a folder of that name is in the way"));
    // Replacing a device or pipe by a plain file would do harm, not save.
    if (target.exists() && !target.isFile())
        return ExportFailure(path, status::Message::Text("it is not a plain file"));
    return screens::Status::Ok();
}

const canvas::Canvas& CanvasToExport(const canvas::Canvas& shown, const screens::DrawingInfo& info,
                                     DrawingFormat format, const ExportOptions& options, canvas::Canvas& fresh) {
    // The result may refer to fresh, so the caller has to keep both canvases alive while using it.
    const bool vector = format != DrawingFormat::Bmp && format != DrawingFormat::Png;
    // A picture at a resolution finer than the screen's is drawn for its
    // own pixels, as the vector files are for theirs.
    const double pixel = options.dpi ? 1 / PixelsPerCanvasMm(info, *options.dpi) : 0;
    // At 5.9 pixels per canvas millimetre, pixel is 0.17 mm, and the picture is redrawn if the
    // shown canvas stops at coarser detail. Without a usable scale pixel is 0, infinite or not a
    // number, and one of these tests fails.
    const bool finer = !vector && options.dpi && pixel > 0 && pixel < shown.FinestDetail();
    // A plan larger than the screen's canvas is drawn whole on one that
    // holds it, centred as the screen centres it.
    const bool grown = HasSheetMarks(info) && !info.wholeMm.isEmpty() &&
                       (info.wholeMm.width() > shown.ScaleWidth() || info.wholeMm.height() > shown.ScaleHeight());
    if (!options.redraw || !(vector || finer || grown)) return shown;
    // The larger size is taken in each direction, so a plan that is too wide but not too high
    // keeps the shown height.
    fresh = grown ? canvas::Canvas(std::max(info.wholeMm.width(), shown.ScaleWidth()),
                                   std::max(info.wholeMm.height(), shown.ScaleHeight()))
                  : canvas::Canvas(shown.ScaleWidth(), shown.ScaleHeight());
    if (finer)
        fresh.SetFinestDetail(pixel);
    else if (!vector)
        fresh.SetFinestDetail(shown.FinestDetail());
    options.redraw(fresh);
    return fresh;
}

screens::Status CheckSheetFits(const canvas::Canvas& shown, const screens::DrawingInfo& info, const QString& path,
                               const ExportOptions& options) {
    const std::optional<DrawingFormat> format = options.format ? options.format : FormatOfName(path);
    // An ending without a format passes too, since an empty optional differs from Pdf;
    // ExportDrawing refuses it. Below this line format holds a value.
    if (format != DrawingFormat::Pdf || !HasSheetMarks(info)) return screens::Status::Ok();
    canvas::Canvas fresh(0, 0);
    // Judges the canvas ExportDrawing would choose, so with redraw set the drawing may be drawn
    // here and once more there.
    const SheetFit fit = PdfSheetFit(CanvasToExport(shown, info, *format, options, fresh), info, options);
    return fit.fits ? screens::Status::Ok() : ExportFailure(path, fit.why);
}

screens::Status ExportDrawing(const canvas::Canvas& shown, const screens::DrawingInfo& info, const QString& path,
                              const ExportOptions& options) {
    const std::optional<DrawingFormat> format = options.format ? options.format : FormatOfName(path);
    if (!format)
        return ExportFailure(path,
                             status::Message::Of(status::Code::kNameMustEnd, {screens::Verbatim(ExportFormatsText())}));
    // Declared here because canvas below may refer to it until the writer returns.
    canvas::Canvas fresh(0, 0);
    const canvas::Canvas& canvas = CanvasToExport(shown, info, *format, options, fresh);
    if (*format == DrawingFormat::Pdf) return SavePdf(canvas, info, path, options);
    // Asked for Png with the name "plan.tmp", the two formats differ and the drawing goes through
    // the stage.
    if (FormatOfName(path) == format && screens::OutputTargetAt(path) != screens::OutputTarget::Device)
        return WriteByName(*format, canvas, info, path, options);
    return WriteThroughStage(*format, canvas, info, path, options);
}

}  // namespace render
