#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "render/DrawingExport.h"
#include "render/PictureExport.h"
#include "render/ShapePainter.h"
#include "screens/AtomicFile.h"

namespace render {

namespace {

// The PDF's coordinates are the vector files' dots.
constexpr double kDotsPerMm = kVectorDotsPerMm;
constexpr int kResolution = 300;
static_assert(kResolution / 25.4 == kDotsPerMm);

constexpr double kMarginMm = 10;
constexpr double kGapMm = 5;
constexpr double kPaddingMm = 3;
constexpr double kTitlePt = 12;
constexpr double kBodyPt = 8;

QColor ToQColor(const canvas::Colour& c) {
    return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

QFont Font(double points, bool bold = false) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The title block in millimetres on the page, laid out before anything is
// painted so the drawing can be centred above it.
class TitleBlock {
public:
    TitleBlock(const screens::DrawingInfo& info, QPaintDevice* device) : info_(info) {
        titleLine_ = QFontMetricsF(Font(kTitlePt, true), device).height() / kDotsPerMm;
        bodyLine_ = QFontMetricsF(Font(kBodyPt), device).height() / kDotsPerMm;
    }

    // Two columns of figures, then two columns of legend entries.
    int FigureRows() const { return static_cast<int>((info_.figures.size() + 1) / 2); }
    int LegendRows() const { return static_cast<int>((info_.legend.size() + 1) / 2); }
    double Height() const {
        return 2 * kPaddingMm + titleLine_ + bodyLine_ * (1 + FigureRows() + LegendRows()) +
               (FigureRows() + LegendRows() > 0 ? kPaddingMm : 0);
    }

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
        const double column = (right - left) / 2;
        double y = boxMm.top() + kPaddingMm;
        const auto text = [&](double x, double top, double width, const QString& s, Qt::Alignment align) {
            painter.drawText(QRectF(dots(x), dots(top), dots(width), dots(bodyLine_ * 2)), align | Qt::AlignTop, s);
        };

        painter.setPen(Qt::black);
        painter.setFont(Font(kTitlePt, true));
        const QString title = info_.title.isEmpty() ? QStringLiteral("Untitled") : info_.title;
        text(left, y, right - left, title, Qt::AlignLeft);
        painter.setFont(Font(kBodyPt));
        text(left, y, right - left, QDate::currentDate().toString(Qt::ISODate), Qt::AlignRight);
        y += titleLine_;
        text(left, y, right - left, QStringLiteral("Scale %1").arg(info_.scaleText), Qt::AlignLeft);
        y += bodyLine_;
        if (FigureRows() + LegendRows() > 0) y += kPaddingMm;

        for (size_t i = 0; i < info_.figures.size(); ++i) {
            const double x = left + (i % 2) * column;
            const double top = y + static_cast<double>(i / 2) * bodyLine_;
            text(x, top, column * 0.6, info_.figures[i].first, Qt::AlignLeft);
            text(x + column * 0.6, top, column * 0.3, info_.figures[i].second, Qt::AlignRight);
        }
        y += FigureRows() * bodyLine_;

        const double swatch = bodyLine_ * 0.7;
        for (size_t i = 0; i < info_.legend.size(); ++i) {
            const double x = left + (i % 2) * column;
            const double top = y + static_cast<double>(i / 2) * bodyLine_;
            painter.fillRect(QRectF(dots(x), dots(top + (bodyLine_ - swatch) / 2), dots(swatch * 2), dots(swatch)),
                             ToQColor(info_.legend[i].second));
            painter.setPen(QPen(Qt::black, 0));
            painter.drawRect(QRectF(dots(x), dots(top + (bodyLine_ - swatch) / 2), dots(swatch * 2), dots(swatch)));
            text(x + swatch * 3, top, column - swatch * 3, info_.legend[i].first, Qt::AlignLeft);
        }
        painter.restore();
    }

private:
    const screens::DrawingInfo& info_;
    double titleLine_ = 0;
    double bodyLine_ = 0;
};

}  // namespace

screens::Status SavePdf(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QString& path,
                        const ExportOptions& options) {
    const double paperPerCanvas = PaperPerCanvas(info);
    if (!std::isfinite(paperPerCanvas) || paperPerCanvas <= 0)
        return ExportFailure(path, status::Message::Text("the drawing has no scale to print it at"));

    // Made in memory, then written whole: the PDF writer keeps to itself
    // why a file write failed.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(options.paper == Paper::A3 ? QPageSize::A3 : QPageSize::A4),
                                         options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        writer.setTitle(info.title.isEmpty() ? QStringLiteral("Untitled") : info.title);
        writer.setCreator(QStringLiteral("Gridvale"));

        QPainter painter;
        if (!painter.begin(&writer)) return ExportFailure(path, status::Message::Text("the PDF could not be started"));
        const QSizeF page = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        const TitleBlock titleBlock(info, &writer);
        const double blockHeight = titleBlock.Height();
        const QRectF blockBox(kMarginMm, page.height() - kMarginMm - blockHeight, page.width() - 2 * kMarginMm,
                              blockHeight);
        const QRectF area(kMarginMm, kMarginMm, page.width() - 2 * kMarginMm, blockBox.top() - kGapMm - kMarginMm);

        // The canvas at true scale, centred in the space above the title block.
        const QSizeF frame(canvas.ScaleWidth() * paperPerCanvas, canvas.ScaleHeight() * paperPerCanvas);
        const QPointF origin(area.center().x() - frame.width() / 2, area.center().y() - frame.height() / 2);
        const QRectF frameDots(origin * kDotsPerMm, frame * kDotsPerMm);
        painter.save();
        painter.setClipRect(frameDots);
        painter.translate(frameDots.topLeft());
        PaintShapes(painter, canvas.Shapes(), paperPerCanvas * kDotsPerMm);
        painter.restore();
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
