#include "render/ShapePainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace render {
namespace {

constexpr int kMaxImageSide = 8192;

// About 8 pt at 96 dpi, the classic dialog font size, as canvas millimetres.
constexpr double kTextHeightMm = 8.0 / 72.0 * 25.4;

// The widest pen we let a shape ask for, in pixels.
constexpr double kMaxPenWidth = 100;

double Clamp(double v) {
    return std::clamp(v, -kMaxPaintCoordinate, kMaxPaintCoordinate);
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

QColor ToQColor(const canvas::Colour& c) {
    return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

// Cuts the segment to the square of +-kMaxPaintCoordinate, keeping its
// direction (Liang-Barsky); nothing when it misses the square.
std::optional<std::pair<QPointF, QPointF>> ClipSegment(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        // Ends at opposite huge values: the difference overflows. Such a
        // line cannot be placed sensibly; clamp the ends instead.
        return std::make_pair(QPointF(Clamp(x1), Clamp(y1)), QPointF(Clamp(x2), Clamp(y2)));
    }
    double t0 = 0;
    double t1 = 1;
    const double lim = kMaxPaintCoordinate;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + lim, lim - x1, y1 + lim, lim - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return std::nullopt;
    }
    return std::make_pair(QPointF(Clamp(x1 + t0 * dx), Clamp(y1 + t0 * dy)),
                          QPointF(Clamp(x1 + t1 * dx), Clamp(y1 + t1 * dy)));
}

QPen MakePen(const canvas::Shape& shape, double devicePixelRatio, Qt::PenStyle style) {
    double width = std::isfinite(shape.penWidth) ? std::clamp(shape.penWidth, 1.0, kMaxPenWidth) : 1.0;
    QPen pen(ToQColor(shape.colour));
    // Cosmetic, so a scaled painter keeps thin lines thin; a cosmetic width
    // counts device pixels, hence the ratio.
    pen.setCosmetic(true);
    pen.setWidthF(width * devicePixelRatio);
    pen.setStyle(style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

Qt::PenStyle ToPenStyle(canvas::LineStyle style) {
    return style == canvas::LineStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine;
}

}  // namespace

QSize CanvasPixelSize(const canvas::Canvas& canvas) {
    auto side = [](double mm) {
        const double px = mm * kPixelsPerMm;
        if (!std::isfinite(px)) return 1;
        return static_cast<int>(std::clamp(std::round(px), 1.0, static_cast<double>(kMaxImageSide)));
    };
    return QSize(side(canvas.ScaleWidth()), side(canvas.ScaleHeight()));
}

void PaintShapes(QPainter& painter, const std::vector<canvas::Shape>& shapes, double pixelsPerMm) {
    if (!std::isfinite(pixelsPerMm) || pixelsPerMm <= 0) return;
    const double dpr = painter.device() != nullptr ? std::max(1.0, painter.device()->devicePixelRatioF()) : 1.0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::clamp(std::round(kTextHeightMm * pixelsPerMm), 1.0, 1000.0)));
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, painter.device()).ascent();

    for (const canvas::Shape& s : shapes) {
        const double x1 = s.x1 * pixelsPerMm;
        const double y1 = s.y1 * pixelsPerMm;
        const double x2 = s.x2 * pixelsPerMm;
        const double y2 = s.y2 * pixelsPerMm;
        switch (s.kind) {
            case canvas::Shape::Kind::Line: {
                if (!AllFinite({s.x1, s.y1, s.x2, s.y2})) break;
                const auto segment = ClipSegment(x1, y1, x2, y2);
                if (!segment) break;
                painter.setPen(MakePen(s, dpr, ToPenStyle(s.style)));
                painter.setBrush(Qt::NoBrush);
                painter.drawLine(segment->first, segment->second);
                break;
            }
            case canvas::Shape::Kind::Box:
            case canvas::Shape::Kind::Fill: {
                if (!AllFinite({s.x1, s.y1, s.x2, s.y2})) break;
                // Cutting an upright rectangle to the square changes nothing
                // that can be seen.
                const QRectF rect = QRectF(QPointF(Clamp(x1), Clamp(y1)), QPointF(Clamp(x2), Clamp(y2))).normalized();
                if (s.kind == canvas::Shape::Kind::Fill) {
                    // A filled box includes its edge, so the fill reaches one
                    // line width further right and down, as far as the box
                    // outline would. A plain fill is many times cheaper than
                    // stroking, which matters for the thousands of bands of a
                    // wide network scale.
                    painter.fillRect(rect.adjusted(0, 0, 1, 1), ToQColor(s.colour));
                    break;
                } else {
                    painter.setPen(MakePen(s, dpr, ToPenStyle(s.style)));
                    painter.setBrush(Qt::NoBrush);
                }
                painter.drawRect(rect);
                break;
            }
            case canvas::Shape::Kind::Circle: {
                if (!AllFinite({s.x1, s.y1, s.r}) || s.r < 0) break;
                const double radius = std::min(s.r * pixelsPerMm, kMaxPaintCoordinate);
                painter.setPen(MakePen(s, dpr, ToPenStyle(s.style)));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(QPointF(Clamp(x1), Clamp(y1)), radius, radius);
                break;
            }
            case canvas::Shape::Kind::Text: {
                if (!AllFinite({s.x1, s.y1}) || s.text.empty()) break;
                painter.setPen(QPen(ToQColor(s.colour)));
                painter.drawText(QPointF(Clamp(x1), Clamp(y1) + ascent), QString::fromStdString(s.text));
                break;
            }
        }
    }
    painter.restore();
}

}  // namespace render
