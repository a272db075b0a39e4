#include "render/ShapePainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "render/RasterShortcuts.h"

namespace render {
namespace {

constexpr int kMaxImageSide = 8192;

// Lines within this many pixels of the origin may be inked as pixel runs;
// their ends in 1/64 pixel then fit an int with room to spare.
constexpr double kPixelRunLimit = 1e6;

// The widest pen we let a shape ask for, in pixels.
constexpr double kMaxPenWidth = 100;

double Clamp(double v) {
    return std::clamp(v, -kMaxPaintCoordinate, kMaxPaintCoordinate);
}

template <typename... Values>
bool AllFinite(Values... values) {
    return (std::isfinite(values) && ...);
}

// The rectangle between two corners given in any order, for culling.
QRectF Between(QPointF a, QPointF b) {
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Opaque, with each part cut to what it can be.
QRgb ToRgb(const canvas::Colour& c) {
    return qRgb(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

Qt::PenStyle ToPenStyle(canvas::LineStyle style) {
    return style == canvas::LineStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine;
}

// What a shape's pen is made of, as the painter will use it.
struct PenKey {
    QRgb colour = 0;
    Qt::PenStyle style = Qt::SolidLine;
    double width = 1;  // device-independent pixels
    friend bool operator==(const PenKey&, const PenKey&) = default;
};

PenKey KeyOf(const canvas::Shape& shape) {
    return PenKey{ToRgb(shape.colour), ToPenStyle(shape.style),
                  std::isfinite(shape.penWidth) ? std::clamp(shape.penWidth, 1.0, kMaxPenWidth) : 1.0};
}

// Sets a pen only when it differs from the one the painter holds: building
// and setting one per shape cost more than many of the shapes.
class PenCache {
public:
    PenCache(QPainter& painter, double devicePixelRatio) : painter_(painter), dpr_(devicePixelRatio) {}

    void Use(const PenKey& key) {
        if (held_ == Held::Shape && key == key_) return;
        QPen pen{QColor(key.colour)};
        // Cosmetic, so a scaled painter keeps thin lines thin; a cosmetic
        // width counts device pixels, hence the ratio.
        pen.setCosmetic(true);
        pen.setWidthF(key.width * dpr_);
        pen.setStyle(key.style);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter_.setPen(pen);
        held_ = Held::Shape;
        key_ = key;
    }

    // Text takes only the pen's colour.
    void UseForText(QRgb colour) {
        if (held_ == Held::Text && colour == key_.colour) return;
        painter_.setPen(QPen{QColor(colour)});
        held_ = Held::Text;
        key_ = PenKey{colour};
    }

private:
    enum class Held { None, Shape, Text };
    QPainter& painter_;
    double dpr_;
    Held held_ = Held::None;
    PenKey key_;
};

// Runs of lines with one pen, handed to the painter a few calls at a
// time. The raster engine's line drawer remembers the direction of the
// line before and gives a line that turns back along the same axis an
// extra end pixel, which one call per line never does; so each call holds
// lines that all point the same way (by the signs of dx and dy). Lines of
// one pen can go in any order: they are one opaque colour.
class LineBatch {
public:
    LineBatch(QPainter& painter, PenCache& pens, bool batching, std::uint64_t& painterDraws)
        : painter_(painter), pens_(pens), batching_(batching), painterDraws_(painterDraws) {}

    void Add(const PenKey& key, const QLineF& line) {
        if (!Empty() && !(key == key_)) Flush();
        key_ = key;
        lines_[Heading(line)].push_back(line);
        ++pending_;
        if (!batching_) Flush();
    }

    void Flush() {
        if (Empty()) return;
        ++painterDraws_;
        pens_.Use(key_);
        for (std::vector<QLineF>& lines : lines_) {
            if (lines.empty()) continue;
            painter_.drawLines(lines.data(), static_cast<int>(lines.size()));
            lines.clear();
        }
        pending_ = 0;
    }

private:
    static std::size_t Heading(const QLineF& line) {
        const auto sign = [](double d) { return d > 0 ? 2 : d < 0 ? 0 : 1; };
        return static_cast<std::size_t>(3 * sign(line.dx()) + sign(line.dy()));
    }
    // Asked before every shape that is not a line: kept as a count.
    bool Empty() const { return pending_ == 0; }

    QPainter& painter_;
    PenCache& pens_;
    bool batching_;
    std::uint64_t& painterDraws_;
    PenKey key_;
    std::array<std::vector<QLineF>, 9> lines_;
    std::size_t pending_ = 0;
};

// The part of the painter's coordinates that can reach its device: the
// device, cut to the clip when there is one. Shapes that keep clear of it
// by more than their pen are not handed to the painter at all.
class Target {
public:
    Target(const QPainter& painter, double devicePixelRatio) : dpr_(devicePixelRatio) {
        const QPaintDevice* device = painter.device();
        const QTransform toDevice = painter.combinedTransform();
        if (device == nullptr || !toDevice.isInvertible() || toDevice.isRotating()) return;
        // Devices count their size in pixels or in device-independent
        // pixels; taking it as the latter is never too tight.
        visible_ = toDevice.inverted().mapRect(
            QRectF(0, 0, device->width() * devicePixelRatio, device->height() * devicePixelRatio));
        if (painter.hasClipping()) visible_ = visible_.intersected(painter.clipBoundingRect());
        // Device pixels per painter unit, or device-independent ones where
        // the transform leaves the ratio out: the margin only grows.
        const double scale = std::min(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
        if (!(scale > 0) || !visible_.isValid()) return;
        perPixel_ = 1 / scale;
        bounded_ = true;
    }

    // Whether a shape whose geometry spans `box` and whose pen is `penWidth`
    // device-independent pixels wide can touch the target. A margin of two
    // pixels beyond half the pen covers the raster's rounding.
    bool Meets(const QRectF& box, double penWidth) const {
        if (!bounded_) return true;
        const double m = Margin(penWidth);
        return box.left() - m <= visible_.right() && box.right() + m >= visible_.left() &&
               box.top() - m <= visible_.bottom() && box.bottom() + m >= visible_.top();
    }

    // Whether a fill of the rectangle paints every pixel of the target: the
    // raster engine rounds a fill's edges to the nearest pixel edge.
    bool FilledBy(const QRectF& box) const {
        return bounded_ && box.left() <= visible_.left() && box.right() >= visible_.right() &&
               box.top() <= visible_.top() && box.bottom() >= visible_.bottom();
    }

    // Whether the target lies wholly inside the rectangle, clear of its edges.
    bool Inside(const QRectF& box, double penWidth) const {
        if (!bounded_) return false;
        const double m = Margin(penWidth);
        return box.left() + m < visible_.left() && box.right() - m > visible_.right() &&
               box.top() + m < visible_.top() && box.bottom() - m > visible_.bottom();
    }

    // Whether the target lies wholly inside the circle, clear of its line.
    // The curve is drawn as chords and cubic pieces, which stray from the
    // true circle by far less than the thousandth of the radius allowed.
    bool InsideCircle(QPointF centre, double radius, double penWidth) const {
        if (!bounded_) return false;
        const double inner = radius - Margin(penWidth) - radius * 1e-3;
        if (!(inner > 0)) return false;
        for (const QPointF& corner :
             {visible_.topLeft(), visible_.topRight(), visible_.bottomLeft(), visible_.bottomRight()}) {
            const double dx = corner.x() - centre.x();
            const double dy = corner.y() - centre.y();
            if (!(dx * dx + dy * dy < inner * inner)) return false;
        }
        return true;
    }

    // All of the painter's coordinates that can reach the device.
    QRectF Area() const {
        if (bounded_) return visible_;
        return QRectF(-kMaxPaintCoordinate, -kMaxPaintCoordinate, 2 * kMaxPaintCoordinate, 2 * kMaxPaintCoordinate);
    }

private:
    double Margin(double penWidth) const { return (penWidth * dpr_ / 2 + 2) * perPixel_; }

    double dpr_;
    bool bounded_ = false;
    QRectF visible_;
    double perPixel_ = 1;
};

}  // namespace

std::optional<std::pair<QPointF, QPointF>> ClipSegment(double x1, double y1, double x2, double y2) {
    // Nearly every line of a drawing lies inside the square already.
    const double lim = kMaxPaintCoordinate;
    if (std::abs(x1) <= lim && std::abs(y1) <= lim && std::abs(x2) <= lim && std::abs(y2) <= lim)
        return std::make_pair(QPointF(x1, y1), QPointF(x2, y2));
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        // Ends at opposite huge values: the difference overflows. Such a
        // line cannot be placed sensibly; clamp the ends instead.
        return std::make_pair(QPointF(Clamp(x1), Clamp(y1)), QPointF(Clamp(x2), Clamp(y2)));
    }
    double t0 = 0;
    double t1 = 1;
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

QSize CanvasPixelSize(const canvas::Canvas& canvas) {
    auto side = [](double mm) {
        const double px = mm * kPixelsPerMm;
        if (!std::isfinite(px)) return 1;
        return static_cast<int>(std::clamp(std::round(px), 1.0, static_cast<double>(kMaxImageSide)));
    };
    return QSize(side(canvas.ScaleWidth()), side(canvas.ScaleHeight()));
}

QFont ShapeFont(double pixelsPerMm) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::clamp(std::round(kTextHeightMm * pixelsPerMm), 1.0, 1000.0)));
    return font;
}

QSizeF TextSizeMm(const std::string& text) {
    // Measured finer than any target paints it; hinting at a coarse pixel
    // size can only widen a glyph by a fraction of a pixel there.
    constexpr double kMeasuredPixelsPerMm = 20;
    const QFontMetricsF metrics(ShapeFont(kMeasuredPixelsPerMm));
    const double width = metrics.horizontalAdvance(QString::fromStdString(text)) / kMeasuredPixelsPerMm;
    // A coarse target rounds the ascent and descent up to whole pixels:
    // allow a pixel of the screens' canvas more.
    return QSizeF(width * 1.1 + 0.5, metrics.height() / kMeasuredPixelsPerMm + 0.3);
}

void PaintShapes(QPainter& painter, const std::vector<canvas::Shape>& shapes, double pixelsPerMm,
                 std::optional<QColor> background) {
    if (!std::isfinite(pixelsPerMm) || pixelsPerMm <= 0) return;
    const double dpr = painter.device() != nullptr ? std::max(1.0, painter.device()->devicePixelRatioF()) : 1.0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const QFont font = ShapeFont(pixelsPerMm);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double ascent = metrics.ascent();
    const double textHeight = metrics.height();
    // Some fonts report no widest character; two line heights bound any.
    const double widestCharacter = std::max(metrics.maxWidth(), 2 * textHeight);

    const Target target(painter, dpr);
    PenCache pens(painter, dpr);
    // Counts every time something is handed to the painter, which may then
    // change any pixel; the straight pixel writes leave it alone.
    std::uint64_t painterDraws = 1;
    LineBatch batch(painter, pens, !painter.combinedTransform().isRotating(), painterDraws);
    RasterShortcuts fills(painter, painterDraws);
    // Before the painter draws a shape itself.
    auto flush = [&] {
        batch.Flush();
        fills.Flush();
        ++painterDraws;
    };

    // A fill over the whole target hides everything drawn before it: the
    // covered areas of dense networks are such fills, one over the other.
    std::size_t first = 0;
    for (std::size_t i = shapes.size(); i-- > 0;) {
        const canvas::Shape& s = shapes[i];
        if (s.kind != canvas::Shape::Kind::Fill || !AllFinite(s.x1, s.y1, s.x2, s.y2)) continue;
        const QRectF filled = QRectF(QPointF(Clamp(s.x1 * pixelsPerMm), Clamp(s.y1 * pixelsPerMm)),
                                     QPointF(Clamp(s.x2 * pixelsPerMm), Clamp(s.y2 * pixelsPerMm)))
                                  .normalized()
                                  .adjusted(0, 0, 1, 1);
        if (target.FilledBy(filled)) {
            first = i;
            background.reset();  // that fill paints every pixel it would
            break;
        }
    }
    if (background) painter.fillRect(target.Area(), *background);

    for (const canvas::Shape& s : std::span(shapes).subspan(first)) {
        const double x1 = s.x1 * pixelsPerMm;
        const double y1 = s.y1 * pixelsPerMm;
        const double x2 = s.x2 * pixelsPerMm;
        const double y2 = s.y2 * pixelsPerMm;
        switch (s.kind) {
            case canvas::Shape::Kind::Line: {
                if (!AllFinite(s.x1, s.y1, s.x2, s.y2)) break;
                const auto segment = ClipSegment(x1, y1, x2, y2);
                if (!segment) break;
                const PenKey key = KeyOf(s);
                if (!target.Meets(Between(segment->first, segment->second), key.width)) break;
                const QLineF line(segment->first, segment->second);
                // Most lines of a plan are upright or level: as pixel runs
                // they join their neighbours and skip the line drawer.
                if (fills.Active() && key.style == Qt::SolidLine && key.width * dpr == 1 &&
                    std::abs(line.p1().x()) < kPixelRunLimit && std::abs(line.p1().y()) < kPixelRunLimit &&
                    std::abs(line.p2().x()) < kPixelRunLimit && std::abs(line.p2().y()) < kPixelRunLimit) {
                    batch.Flush();
                    if (fills.AddLine(key.colour, line)) break;
                }
                fills.Flush();
                batch.Add(key, line);
                break;
            }
            case canvas::Shape::Kind::Box:
            case canvas::Shape::Kind::Fill: {
                if (!AllFinite(s.x1, s.y1, s.x2, s.y2)) break;
                // Cutting an upright rectangle to the square changes nothing
                // that can be seen.
                const QRectF rect = QRectF(QPointF(Clamp(x1), Clamp(y1)), QPointF(Clamp(x2), Clamp(y2))).normalized();
                if (s.kind == canvas::Shape::Kind::Fill) {
                    // A filled box includes its edge, so the fill reaches one
                    // line width further right and down, as far as the box
                    // outline would. A plain fill is many times cheaper than
                    // stroking, which matters for the thousands of bands of a
                    // wide network scale.
                    const QRectF filled = rect.adjusted(0, 0, 1, 1);
                    if (!target.Meets(filled, 0)) break;
                    batch.Flush();
                    fills.Add(ToRgb(s.colour), filled);
                    break;
                }
                const PenKey key = KeyOf(s);
                if (!target.Meets(rect, key.width)) break;
                // A box wholly around the target shows none of its edges.
                if (target.Inside(rect, key.width)) break;
                flush();
                pens.Use(key);
                painter.drawRect(rect);
                break;
            }
            case canvas::Shape::Kind::Circle: {
                if (!AllFinite(s.x1, s.y1, s.r) || s.r < 0) break;
                const double radius = std::min(s.r * pixelsPerMm, kMaxPaintCoordinate);
                const QPointF centre(Clamp(x1), Clamp(y1));
                const PenKey key = KeyOf(s);
                if (!target.Meets(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), key.width))
                    break;
                if (target.InsideCircle(centre, radius, key.width)) break;
                flush();
                pens.Use(key);
                painter.drawEllipse(centre, radius, radius);
                break;
            }
            case canvas::Shape::Kind::Text: {
                if (!AllFinite(s.x1, s.y1) || s.text.empty()) break;
                const QPointF at(Clamp(x1), Clamp(y1));
                // Every character at most the font's widest: a bound, never
                // a measurement, and the UTF-8 length bounds the characters.
                const double width = widestCharacter * static_cast<double>(s.text.size());
                // Glyphs may lean out of that box a little: allow a line height.
                const QRectF box(at.x() - textHeight, at.y() - textHeight, width + 2 * textHeight, 3 * textHeight);
                if (!target.Meets(box, 0)) break;
                flush();
                pens.UseForText(ToRgb(s.colour));
                painter.drawText(QPointF(at.x(), at.y() + ascent), QString::fromStdString(s.text));
                break;
            }
        }
    }
    flush();
    painter.restore();
}

}  // namespace render
