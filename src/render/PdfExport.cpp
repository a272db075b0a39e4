/*
 * Lays a drawing out on one PDF page at true scale, with a framed title block beneath it, and
 * checks beforehand whether the paper can hold it. SavePdf first asks PdfSheetFit, which measures
 * the same title block with the same fonts and, where the room is too small, looks for another
 * paper or a smaller scale to suggest. The drawing passes through three units: canvas millimetres,
 * times paperPerCanvas to page millimetres, times kDotsPerMm to the writer's dots. The finished
 * bytes gather in memory and go to disk in a single step.
 */
#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "render/DrawingExport.h"
#include "render/DrawingWords.h"
#include "render/PictureExport.h"
#include "render/ShapePainter.h"
#include "render/Sheet.h"
#include "screens/AtomicFile.h"

namespace render {

namespace {

// The PDF's coordinates are the vector files' dots.
constexpr double kDotsPerMm = kVectorDotsPerMm;
constexpr int kResolution = 300;
// Both sides are doubles compared exactly, so a change to either resolution stops the build
// instead of printing at a wrong scale.
static_assert(kResolution / 25.4 == kDotsPerMm);

constexpr double kMarginMm = 10;
constexpr double kGapMm = 5;
constexpr double kPaddingMm = 3;
constexpr double kTitlePt = 12;
constexpr double kBodyPt = 8;
// The room the legend, north arrow and scale bar take in the title block.
constexpr double kMarksWidthMm = 80;

QFont Font(double points, bool bold = false) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The title block in millimetres on the page, laid out before anything is
// painted so the drawing can be centred above it: the title and date, the
// scale and the figures on the left, the sheet's marks on the right.
class TitleBlock {
public:
    // Keeps references to info, marks and words, which must outlive the block. The device must
    // have the resolution the page is painted at, since font heights come back in its dots and are
    // divided by kDotsPerMm. The order counts: the marks' size decides the text width, and that
    // decides the columns.
    TitleBlock(const screens::DrawingInfo& info, QPaintDevice* device, double widthMm, const canvas::Canvas& marks,
               double paperPerCanvas, const SheetWords& words)
        : info_(info), marks_(marks), paperPerCanvas_(paperPerCanvas), words_(words) {
        titleLine_ = QFontMetricsF(Font(kTitlePt, true), device).height() / kDotsPerMm;
        bodyLine_ = QFontMetricsF(Font(kBodyPt), device).height() / kDotsPerMm;
        marksSize_ =
            marks.Shapes().empty() ? QSizeF(0, 0) : QSizeF(marks.ScaleWidth(), marks.ScaleHeight()) * paperPerCanvas;
        // On A4 portrait the block is 190 mm wide: without marks 184 mm is left for text, room for
        // two columns of 55; marks 80 mm wide would leave 190 - 6 - 85 = 99 mm, so one column.
        textWidth_ = widthMm - 2 * kPaddingMm - (marksSize_.isEmpty() ? 0 : marksSize_.width() + kGapMm);
        // Two columns of figures where each has room for a caption and its value.
        columns_ = textWidth_ >= 2 * kFigureColumnMm ? 2 : 1;
    }

    // Rounded up, so 5 figures in two columns take 3 rows; no figures give 0.
    int FigureRows() const { return static_cast<int>((info_.figures.size() + columns_ - 1) / columns_); }
    // The taller of the two sides. It must add up the same lines and paddings that Paint steps
    // through, or the text runs out of the frame.
    double Height() const {
        const double text =
            2 * kPaddingMm + titleLine_ + bodyLine_ * (1 + FigureRows()) + (FigureRows() > 0 ? kPaddingMm : 0);
        const double marks = marksSize_.isEmpty() ? 0 : 2 * kPaddingMm + titleLine_ + marksSize_.height();
        return std::max(text, marks);
    }

    // Expects boxMm to be as wide as the constructor's widthMm and Height() tall; the painter's
    // pen, brush and font are put back at the end.
    void Paint(QPainter& painter, const QRectF& boxMm) const {
        const auto dots = [](double mm) { return mm * kDotsPerMm; };
        painter.save();
        QPen frame(Qt::black);
        frame.setWidthF(dots(0.25));
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(dots(boxMm.left()), dots(boxMm.top()), dots(boxMm.width()), dots(boxMm.height())));

        const double left = boxMm.left() + kPaddingMm;
        const double right = boxMm.right() - kPaddingMm;
        const double column = textWidth_ / columns_;
        double y = boxMm.top() + kPaddingMm;
        // The rectangle is two body lines tall, 16 pt of type, so the 12 pt title fits in it as
        // well.
        const auto text = [&](double x, double top, double width, const QString& s, Qt::Alignment align) {
            painter.drawText(QRectF(dots(x), dots(top), dots(width), dots(bodyLine_ * 2)), align | Qt::AlignTop, s);
        };

        painter.setPen(Qt::black);
        painter.setFont(Font(kTitlePt, true));
        const QString title = info_.title.isEmpty() ? Worded(words_, QStringLiteral("Untitled")) : info_.title;
        text(left, y, right - left, title, Qt::AlignLeft);
        painter.setFont(Font(kBodyPt));
        text(left, y, right - left, QDate::currentDate().toString(Qt::ISODate), Qt::AlignRight);
        y += titleLine_;
        // The marks hang from the right edge just under the title line; the inner save and restore
        // keep their shift away from the text that follows.
        if (!marksSize_.isEmpty()) {
            painter.save();
            painter.translate(dots(right - marksSize_.width()), dots(y));
            PaintShapes(painter, marks_.Shapes(), paperPerCanvas_ * kDotsPerMm);
            painter.restore();
        }
        text(left, y, textWidth_, Worded(words_, QStringLiteral("Scale %1")).arg(info_.scaleText), Qt::AlignLeft);
        y += bodyLine_;
        if (FigureRows() > 0) y += kPaddingMm;

        // With 5 figures in two columns there are 3 rows, so figure 4 lands in column 4 / 3 = 1,
        // row 4 % 3 = 1. The loop body runs only when there are figures, so FigureRows() is not
        // zero in the division.
        for (size_t i = 0; i < info_.figures.size(); ++i) {
            // Down the first column, then down the next.
            const double x = left + static_cast<double>(i / FigureRows()) * column;
            const double top = y + static_cast<double>(i % FigureRows()) * bodyLine_;
            // Caption and value take 62 and 33 percent of the column; the last 5 percent keeps a
            // value clear of the next caption.
            text(x, top, column * 0.62, Worded(words_, info_.figures[i].first), Qt::AlignLeft);
            text(x + column * 0.62, top, column * 0.33, info_.figures[i].second, Qt::AlignRight);
        }
        painter.restore();
    }

private:
    // The narrowest a column of figures gets.
    static constexpr double kFigureColumnMm = 55;

    const screens::DrawingInfo& info_;
    const canvas::Canvas& marks_;
    double paperPerCanvas_;
    const SheetWords& words_;
    QSizeF marksSize_;
    double textWidth_ = 0;
    int columns_ = 1;
    double titleLine_ = 0;
    double bodyLine_ = 0;
};

// Margins are zero so that painting starts at the paper's corner; kMarginMm is applied by hand in
// the layout.
QPageLayout PageLayoutOf(PaperChoice choice) {
    return QPageLayout(QPageSize(choice.paper == Paper::A3 ? QPageSize::A3 : QPageSize::A4),
                       choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// The room above the title block, in millimetres of the page.
QRectF DrawingArea(const QSizeF& page, double blockHeight) {
    // On A4 portrait a block 60 mm high leaves 190 by 297 - 10 - 60 - 5 - 10 = 212 mm.
    return QRectF(kMarginMm, kMarginMm, page.width() - 2 * kMarginMm,
                  page.height() - kMarginMm - blockHeight - kGapMm - kMarginMm);
}

// The part of the page the drawing is shown on, in canvas millimetres.
QRectF ShownPart(const canvas::Canvas& canvas, const screens::DrawingInfo& info) {
    return HasSheetMarks(info) ? DrawingFrame(canvas) : QRectF(0, 0, canvas.ScaleWidth(), canvas.ScaleHeight());
}

// The marks' width is fixed on paper, so it is divided by paperPerCanvas here and multiplied back
// when painted: at 0.5 the strip is 160 canvas millimetres. The callers rule out a zero factor
// first. Without sheet marks the canvas is empty and takes no room.
canvas::Canvas MarksOf(const canvas::Canvas& canvas, const screens::DrawingInfo& info, double paperPerCanvas,
                       const SheetWords& words) {
    return HasSheetMarks(info) ? DrawSheetMarks(canvas, info, kMarksWidthMm / paperPerCanvas, words)
                               : canvas::Canvas(0, 0);
}

// The order is the order of preference, as the first paper that holds the drawing is suggested: A4
// before A3, portrait before landscape.
constexpr std::array<PaperChoice, 4> kPapers = {{
    {Paper::A4, false},
    {Paper::A4, true},
    {Paper::A3, false},
    {Paper::A3, true},
}};

status::Message PaperText(PaperChoice choice) {
    if (choice.paper == Paper::A3) return status::Message::Text(choice.landscape ? "A3 landscape" : "A3 portrait");
    return status::Message::Text(choice.landscape ? "A4 landscape" : "A4 portrait");
}

// Whole millimetres, rounded up: what a sheet needs is not undersold.
status::Message Millimetres(double mm) {
    // The small allowance keeps rounding noise from adding a millimetre: 210.0000001 gives 210,
    // 210.2 gives 211.
    return screens::Verbatim(std::isfinite(mm) ? QString::number(std::ceil(mm - 1e-6), 'f', 0) : QStringLiteral("?"));
}

}  // namespace

SheetFit PdfSheetFit(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const ExportOptions& options) {
    SheetFit fit;
    const double paperPerCanvas = PaperPerCanvas(info);
    // Only a drawing with sheet marks and a usable scale is measured; for others the default
    // answer stands.
    if (!HasSheetMarks(info) || !std::isfinite(paperPerCanvas) || paperPerCanvas <= 0) return fit;
    // The title block's lines are measured in the PDF's own fonts.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    const canvas::Canvas marks = MarksOf(canvas, info, paperPerCanvas, options.words);
    // The block is laid out anew for each paper, because its width can change the columns and so
    // the height left for the drawing.
    const auto area = [&](PaperChoice choice) {
        const QSizeF page = PageLayoutOf(choice).fullRect(QPageLayout::Millimeter).size();
        const TitleBlock block(info, &writer, page.width() - 2 * kMarginMm, marks, paperPerCanvas, options.words);
        return DrawingArea(page, block.Height()).size();
    };
    const auto holds = [](const QSizeF& room, const QSizeF& drawing) {
        return drawing.width() <= room.width() + 1e-6 && drawing.height() <= room.height() + 1e-6;
    };
    const QRectF frame = ShownPart(canvas, info);
    const QSizeF paper = frame.size() * paperPerCanvas;
    const PaperChoice chosen{options.paper, options.landscape};
    const QSizeF room = area(chosen);
    if (holds(room, paper)) return fit;
    fit.fits = false;

    for (const PaperChoice choice : kPapers)
        if (holds(area(choice), paper)) {
            fit.paper = choice;
            break;
        }
    if (!fit.paper) {
        // At a smaller scale the ground shrinks and the texts near the
        // canvas's edge keep their size.
        const QSizeF near(std::min(2 * kNearCanvasMm, frame.width()), std::min(2 * kNearCanvasMm, frame.height()));
        for (double number : info.scaleNumbers) {
            // Scale numbers are the n of 1 : n, so a larger one is a smaller drawing; the first
            // that fits wins, in the order the drawing offers them.
            if (!(number > info.scaleNumber)) continue;
            // With a frame 400 wide, 40 of it near the edge, going from 1 : 100 to 1 : 200 gives
            // (400 - 40) * 0.5 + 40 = 220, not 200. Capping near at the frame keeps the difference
            // from going negative.
            const QSizeF at = ((frame.size() - near) * (info.scaleNumber / number) + near) * paperPerCanvas;
            // The chosen paper comes first, so a change of scale alone is suggested where that is
            // enough; its second turn in the list changes nothing.
            std::vector<PaperChoice> order{chosen};
            order.insert(order.end(), kPapers.begin(), kPapers.end());
            for (const PaperChoice choice : order)
                if (holds(area(choice), at)) {
                    fit.paper = choice;
                    fit.scaleNumber = number;
                    break;
                }
            if (fit.scaleNumber) break;
        }
    }
    status::Message fits = status::Message::Text("it fits on no paper at any scale this drawing offers");
    if (fit.paper && fit.scaleNumber)
        fits = status::Message::Of(
            status::Code::kSheetFitsAtScale,
            {screens::Verbatim(QStringLiteral("1 : %1").arg(*fit.scaleNumber)), PaperText(*fit.paper)});
    else if (fit.paper)
        fits = status::Message::Of(status::Code::kSheetFitsOnPaper, {PaperText(*fit.paper)});
    // The need is rounded up and the room down, so a drawing 190.4 mm wide in a room of 190 reads
    // as 191 against 190 and not as equal.
    fit.why = status::Message::Of(
        status::Code::kSheetDoesNotFit,
        {Millimetres(paper.width()), Millimetres(paper.height()), screens::Verbatim(info.scaleText), PaperText(chosen),
         Millimetres(std::floor(room.width())), Millimetres(std::floor(room.height())), fits});
    return fit;
}

screens::Status SavePdf(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QString& path,
                        const ExportOptions& options) {
    const double paperPerCanvas = PaperPerCanvas(info);
    if (!std::isfinite(paperPerCanvas) || paperPerCanvas <= 0)
        return ExportFailure(path, status::Message::Text("the drawing has no scale to print it at"));
    if (const SheetFit fit = PdfSheetFit(canvas, info, options); !fit.fits) return ExportFailure(path, fit.why);

    // Made in memory, then written whole: the PDF writer keeps to itself
    // why a file write failed.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Writer and painter live in this inner scope so that both are gone, the painter first,
        // before the buffer is closed and its bytes are written.
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        // Resolution and layout are set before the painter begins, as the first page takes its
        // size from them.
        writer.setPageLayout(PageLayoutOf({options.paper, options.landscape}));
        writer.setTitle(info.title.isEmpty() ? Worded(options.words, QStringLiteral("Untitled")) : info.title);
        writer.setCreator(QStringLiteral("Gridvale"));

        QPainter painter;
        if (!painter.begin(&writer)) return ExportFailure(path, status::Message::Text("the PDF could not be started"));
        const QSizeF page = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        const canvas::Canvas marks = MarksOf(canvas, info, paperPerCanvas, options.words);
        // Built from the same inputs as in PdfSheetFit, so the room that was checked is the room
        // painted in.
        const TitleBlock titleBlock(info, &writer, page.width() - 2 * kMarginMm, marks, paperPerCanvas, options.words);
        const double blockHeight = titleBlock.Height();
        const QRectF blockBox(kMarginMm, page.height() - kMarginMm - blockHeight, page.width() - 2 * kMarginMm,
                              blockHeight);
        const QRectF area = DrawingArea(page, blockHeight);

        // The drawing at true scale, centred in the space above the title
        // block; a drawing of ground whole to its last label.
        const QRectF shown = ShownPart(canvas, info);
        const QSizeF frame = shown.size() * paperPerCanvas;
        const QPointF origin(area.center().x() - frame.width() / 2, area.center().y() - frame.height() / 2);
        const QRectF frameDots(origin * kDotsPerMm, frame * kDotsPerMm);
        painter.save();
        // The clip is set before the shift, while coordinates still count from the page's corner.
        painter.setClipRect(frameDots);
        // Brings the shown part's top left corner onto the frame's: a part starting at 5 canvas
        // millimetres, at factor 1 and a frame at 40 mm, is shifted by 35 mm.
        painter.translate(frameDots.topLeft() - shown.topLeft() * paperPerCanvas * kDotsPerMm);
        PaintShapes(painter, canvas.Shapes(), paperPerCanvas * kDotsPerMm);
        painter.restore();
        // Drawn after the restore, as the clip would cut off the outer half of the line.
        QPen border(QColor(160, 160, 160));
        border.setWidthF(0.1 * kDotsPerMm);
        painter.setPen(border);
        painter.drawRect(frameDots);

        titleBlock.Paint(painter, blockBox);
        painter.end();
    }
    buffer.close();
    if (const screens::Status written = screens::WriteWholeFile(path, bytes); !written.ok())
        return ExportFailure(path, written.error());
    return screens::Status::Ok();
}

}  // namespace render
