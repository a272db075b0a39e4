#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "canvas/Canvas.h"
#include "render/Sheet.h"
#include "screens/DrawingInfo.h"
#include "screens/Status.h"

namespace render {

enum class Paper { A4, A3 };

enum class DrawingFormat { Bmp, Png, Svg, Pdf, Dxf };

// Resolutions a PNG or BMP may be asked for, in dots per inch of paper at
// the drawing's scale, and the one a window suggests.
inline constexpr int kMinDpi = 36;
inline constexpr int kMaxDpi = 2400;
inline constexpr int kDefaultDpi = 300;

struct ExportOptions {
    Paper paper = Paper::A4;
    bool landscape = false;
    // The file's format; without it, the name's ending says.
    std::optional<DrawingFormat> format = {};
    // Draws the picture afresh onto the canvas given. The screens' canvas
    // leaves out detail finer than their pixels; with this, a PDF, SVG or
    // DXF is drawn again at the detail a vector file shows.
    std::function<void(canvas::Canvas&)> redraw = {};
    // Dots per inch of paper at the drawing's scale for a PNG or BMP: at
    // 1 : 1000 and 300 dpi, 100 m of ground is 100 mm of paper and 1181
    // pixels. Without it a picture has the screen's pixels.
    std::optional<int> dpi = {};
    // The words of the texts a sheet adds: the title block's, the legend's
    // and the scale's (see WordsIn); the drawing's own are its drawer's.
    // Without them, the program's own texts.
    SheetWords words = {};
};

// The endings ExportDrawing takes, as a user reads them:
// ".bmp, .png, .svg, .pdf or .dxf".
QString ExportFormatsText();
// Whether the name ends in one of those, in any case.
bool IsExportName(const QString& path);
// The format the name's ending gives, in any case; nothing for another ending.
std::optional<DrawingFormat> FormatOfName(const QString& path);
// Reads a format's name: "bmp", "png", "svg", "pdf" or "dxf", in any case.
std::optional<DrawingFormat> FormatNamed(const QString& name);
// The format's name as FormatNamed reads it, e.g. "pdf".
QString FormatName(DrawingFormat format);
// The names FormatNamed reads, as a user reads them: "bmp, png, svg, pdf or dxf".
QString FormatNamesText();

// A paper and the way it lies.
struct PaperChoice {
    Paper paper = Paper::A4;
    bool landscape = false;
};

// Whether a PDF of the drawing on options' paper holds its sheet whole:
// the frame of a drawing of ground at true scale in the room above the
// title block. Where it does not, why, with the paper it does fit at the
// same scale, else a scale of info.scaleNumbers and a paper it would fit
// at (reckoned from this drawing; texts keep their size), else neither.
struct SheetFit {
    bool fits = true;
    status::Message why;
    std::optional<PaperChoice> paper;
    std::optional<double> scaleNumber;
};
SheetFit PdfSheetFit(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const ExportOptions& options = {});

// The canvas ExportDrawing writes to a file of the format: the one shown,
// or one drawn afresh into fresh by options.redraw, for a vector file, a
// picture finer than the screen's, or a plan the shown canvas does not
// hold whole (info.wholeMm).
const canvas::Canvas& CanvasToExport(const canvas::Canvas& shown, const screens::DrawingInfo& info,
                                     DrawingFormat format, const ExportOptions& options, canvas::Canvas& fresh);

// Refuses, before anything is written, a PDF (by options.format or the
// name's ending) whose paper does not hold the plan at its scale, naming
// the file, why, and what would fit (see PdfSheetFit). Any other file
// passes.
screens::Status CheckSheetFits(const canvas::Canvas& shown, const screens::DrawingInfo& info, const QString& path,
                               const ExportOptions& options = {});

// Writes the drawing to path in options.format, else in the format its
// ending names: a bitmap (.bmp, .png; see SavePicture) at options.dpi, an
// SVG at the shown scale (see SaveSvg), a PDF at that scale with a title
// block (see SavePdf) or a DXF in metres (see SaveDxf). A drawing of ground
// goes as its sheet (see MakeSheet): the drawing with a legend, a north
// arrow and a scale bar outside it. A plain file is put in place only when
// complete; a device such as /dev/null is written straight. An error names
// the file and the reason. The vector formats, and a plan the shown canvas
// does not hold, take the picture options.redraw draws, when it is set
// (see CanvasToExport).
screens::Status ExportDrawing(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QString& path,
                              const ExportOptions& options = {});

// The drawing on paper at exactly its scale 1 : info.scaleNumber, centred
// in the space above a title block with the title (or "Untitled"), the
// date, the scale and the figures, and beside them the sheet's legend,
// north arrow and scale bar (see DrawSheetMarks); vector, its texts text.
// Refused, with nothing written, where the paper does not hold a drawing
// of ground whole (see PdfSheetFit). Written whatever the name's ending;
// a device is written straight.
screens::Status SavePdf(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QString& path,
                        const ExportOptions& options = {});

// The drawing as a DXF R2000 file in model space, in metres ($INSUNITS 6),
// or for a drawing without ground (info.ground false) in the millimetres of
// paper it is printed at ($INSUNITS 4); y pointing north, origin at the
// canvas's bottom-left corner; one DXF layer per shape layer (shapes
// without one go on layer "0"). A drawing of ground is what its sheet's
// frame shows, circles the frame cuts as the arcs it shows, with the
// sheet's marks below it on their own layers (see SheetShapes). The
// header's extents cover every entity, texts as wide as the painter's
// font writes them.
// Layer names are the program's keys in every language, since a CAD office
// scripts against them; only the texts drawn take words.
screens::Status SaveDxf(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QString& path,
                        const SheetWords& words = {});

// Pixels per canvas millimetre of a picture at dpi dots per inch of paper
// at the shown scale.
double PixelsPerCanvasMm(const screens::DrawingInfo& info, int dpi);

// Paper millimetres per canvas millimetre at the shown scale
// 1 : info.scaleNumber; not a positive number when the drawing has none.
double PaperPerCanvas(const screens::DrawingInfo& info);

// Failure text shared by the writers: "Could not write PATH: REASON."
screens::Status ExportFailure(const QString& path, status::Message reason);
// Refuses a name that is a folder or something other than a plain file.
screens::Status CheckTarget(const QString& path);

}  // namespace render
