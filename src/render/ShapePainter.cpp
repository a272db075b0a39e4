#include "render/ShapePainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {
namespace {

constexpr int kMaxImageSide = 8192;

// About 8 pt at 96 dpi, the classic dialog font size, as canvas millimetres.
constexpr double kTextHeightMm = 8.0 / 72.0 * 25.4;

// Lines within this many pixels of the origin may be inked as pixel runs;
// their ends in 1/64 pixel then fit an int with room to spare.
constexpr double kPixelRunLimit = 1e6;

// Runs of fewer pixels than this are written into an image straight.
constexpr qint64 kLargestRunWrittenStraight = 4096;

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

// Sets count pixels from row on, four a step where the processor can: the
// rows of a wide network's bands run the width of the canvas.
void FillRow(QRgb* row, int count, QRgb value) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), four);
#endif
    for (; i < count; ++i) row[i] = value;
}

// Whether the device keeps the shapes as such (a PDF, an SVG, a printer, a
// recorded picture) rather than pixels: there, the pixel shortcuts would
// turn lines into rows of rectangles snapped to a grid.
bool KeepsShapes(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr) return false;
    switch (engine->type()) {
        case QPaintEngine::Pdf:
        case QPaintEngine::SVG:
        case QPaintEngine::Picture:
        case QPaintEngine::MacPrinter:
        case QPaintEngine::Windows: return true;
        default: return false;
    }
}

// Runs of fills of one colour. Where the painter makes pixels and maps to
// whole device pixels by a shift alone, fills whose pixels adjoin are joined into one:
// a raster fill costs a call per pixel row, which makes a run of bands
// a pixel or two apart expensive. The pixels are rounded as the raster
// engine rounds a fill's edges, to the nearest pixel edge.
class FillRun {
public:
    FillRun(QPainter& painter, std::uint64_t& painterDraws) : painter_(painter), painterDraws_(painterDraws) {
        const QTransform toDevice = painter.deviceTransform();
        shift_ = QPointF(toDevice.dx(), toDevice.dy());
        joining_ = !KeepsShapes(painter) && toDevice.type() <= QTransform::TxTranslate &&
                   shift_.x() == std::round(shift_.x()) && shift_.y() == std::round(shift_.y());
        // On a 32-bit image, unclipped and painted over, an opaque fill of
        // whole pixels sets them to the colour: written straight, it skips
        // the raster engine's work per call, which for the short runs of a
        // plan's lines costs far more than the pixels.
        QPaintDevice* device = painter.device();
        if (joining_ && device != nullptr && device->devType() == QInternal::Image && !painter.hasClipping() &&
            painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1) {
            QImage* image = static_cast<QImage*>(device);
            const QImage::Format format = image->format();
            if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                format == QImage::Format_ARGB32_Premultiplied) {
                // The painter made the image its own on beginning; these are
                // the pixels it paints.
                bits_ = image->bits();
                bytesPerLine_ = image->bytesPerLine();
                bounds_ = image->rect();
                rowColours_.resize(static_cast<std::size_t>(bounds_.height()));
            }
        }
    }

    void Add(QRgb colour, const QRectF& rect) {
        if (!joining_) {
            ++painterDraws_;
            painter_.fillRect(rect, QColor(colour));
            return;
        }
        const QRectF shifted = rect.translated(shift_);
        AddPixels(colour, QRect(QPoint(qRound(shifted.left()), qRound(shifted.top())),
                                QPoint(qRound(shifted.right()) - 1, qRound(shifted.bottom()) - 1)));
    }

    // Whether lines can go in as the pixels they ink: a one-pixel cosmetic
    // pen on whole device pixels.
    bool TakesLines() const { return joining_; }

    // An upright or level solid line of a one-pixel pen, as the raster
    // engine's line drawer inks it: ends at 1/64 pixel, truncated; the
    // column or row holding the line; along it, from the pixel the start
    // rounds to up to the one before the pixel the end rounds to. Nothing
    // when the line is not upright or level.
    bool AddLine(QRgb colour, const QLineF& line) {
        const QPointF a = QPointF(line.p1()) + shift_;
        const QPointF b = QPointF(line.p2()) + shift_;
        const auto fixed = [](double v) { return static_cast<int>(v * 64.); };
        const int x1 = fixed(a.x()), y1 = fixed(a.y()), x2 = fixed(b.x()), y2 = fixed(b.y());
        if (x1 == x2 && y1 != y2) {
            const int from = (std::min(y1, y2) + 32) >> 6;
            const int to = (std::max(y1, y2) + 32) >> 6;
            if (from < to) AddPixels(colour, QRect(x1 >> 6, from, 1, to - from));
            return true;
        }
        if (y1 == y2) {
            const int from = (std::min(x1, x2) + 32) >> 6;
            const int to = (std::max(x1, x2) + 32) >> 6;
            if (from < to) AddPixels(colour, QRect(from, y1 >> 6, to - from, 1));
            return true;
        }
        return false;
    }

    void AddPixels(QRgb colour, const QRect& pixels) {
        if (pixels.isEmpty()) return;  // a fill that covers no pixel
        if (held_ && colour == colour_) {
            const bool sameRows = pixels.top() == run_.top() && pixels.bottom() == run_.bottom();
            const bool adjoin = Adjoin(pixels);
            // Runs waiting beside this one share its rows; it keeps them.
            if (adjoin && (sameRows || beside_.empty())) {
                run_ |= pixels;
                return;
            }
            // Upright bands side by side span the same rows. Written one
            // after the other, each would touch a cache line on every row;
            // written together, a row at a time, they share them.
            if (!adjoin && sameRows && bits_ != nullptr) {
                beside_.push_back(run_);
                run_ = pixels;
                return;
            }
        }
        Flush();
        held_ = true;
        colour_ = colour;
        run_ = pixels;
    }

    void Flush() {
        if (!held_) return;
        held_ = false;
        // A large area alone goes to the raster engine, which fills it
        // faster still.
        if (bits_ == nullptr ||
            (beside_.empty() && static_cast<qint64>(run_.width()) * run_.height() >= kLargestRunWrittenStraight)) {
            ++painterDraws_;
            painter_.fillRect(run_.translated(-qRound(shift_.x()), -qRound(shift_.y())), QColor(colour_));
            return;
        }
        beside_.push_back(run_);
        WritePixels();
    }

private:
    // The held run and those beside it, all on the same rows, row by row,
    // straight into the image.
    void WritePixels() {
        const int top = std::max(run_.top(), bounds_.top());
        const int bottom = std::min(run_.bottom(), bounds_.bottom());
        // Bands are a pixel or two wide: their columns are set a pixel at a
        // time without a call, the same columns on every row.
        single_.clear();
        double_.clear();
        wider_.clear();
        bool fullWidth = false;
        for (const QRect& run : beside_) {
            const int left = std::max(run.left(), bounds_.left());
            const int right = std::min(run.right(), bounds_.right());
            const int width = right - left + 1;
            fullWidth = fullWidth || (left == bounds_.left() && right == bounds_.right());
            if (width == 1)
                single_.push_back(left);
            else if (width == 2)
                double_.push_back(left);
            else if (width > 2)
                wider_.emplace_back(left, width);
        }
        beside_.clear();
        const QRgb opaque = 0xff000000u | colour_;
        // A network level's upright bands cross its level ones, which have
        // set whole rows to the same colour already: such rows are skipped.
        const RowColour whole{opaque, painterDraws_};
        uchar* line = bits_ + static_cast<qsizetype>(top) * bytesPerLine_;
        for (int y = top; y <= bottom; ++y, line += bytesPerLine_) {
            RowColour& known = rowColours_[static_cast<std::size_t>(y - bounds_.top())];
            if (known == whole) continue;
            auto* row = reinterpret_cast<QRgb*>(line);
            for (const int column : single_) row[column] = opaque;
            for (const int column : double_) row[column] = row[column + 1] = opaque;
            for (const auto& [column, width] : wider_) FillRow(row + column, width, opaque);
            known = fullWidth ? whole : RowColour{};
        }
    }

    // Whether the run and the pixels make one rectangle together.
    bool Adjoin(const QRect& pixels) const {
        const bool sameRows = pixels.top() == run_.top() && pixels.bottom() == run_.bottom();
        const bool sameColumns = pixels.left() == run_.left() && pixels.right() == run_.right();
        const bool columnsMeet = pixels.left() <= run_.right() + 1 && pixels.right() + 1 >= run_.left();
        const bool rowsMeet = pixels.top() <= run_.bottom() + 1 && pixels.bottom() + 1 >= run_.top();
        return (sameRows && columnsMeet) || (sameColumns && rowsMeet);
    }

    // A row of the image known to hold one colour only, for as long as the
    // painter has drawn nothing since: only this run's own writes leave the
    // count of the painter's draws as it was.
    struct RowColour {
        QRgb colour = 0;
        std::uint64_t painterDraws = 0;
        friend bool operator==(const RowColour&, const RowColour&) = default;
    };

    QPainter& painter_;
    std::uint64_t& painterDraws_;
    QPointF shift_;
    bool joining_ = false;
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    QRect bounds_;
    // Runs of the held colour on the rows of the held run, to be written
    // with it.
    std::vector<QRect> beside_;
    // Their columns by width while they are written.
    std::vector<int> single_;
    std::vector<int> double_;
    std::vector<std::pair<int, int>> wider_;
    // By row from the image's top; an opaque colour is never 0.
    std::vector<RowColour> rowColours_;
    bool held_ = false;
    QRgb colour_ = 0;
    QRect run_;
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

void PaintShapes(QPainter& painter, const std::vector<canvas::Shape>& shapes, double pixelsPerMm,
                 std::optional<QColor> background) {
    if (!std::isfinite(pixelsPerMm) || pixelsPerMm <= 0) return;
    const double dpr = painter.device() != nullptr ? std::max(1.0, painter.device()->devicePixelRatioF()) : 1.0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::clamp(std::round(kTextHeightMm * pixelsPerMm), 1.0, 1000.0)));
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
    FillRun fills(painter, painterDraws);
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
                if (fills.TakesLines() && key.style == Qt::SolidLine && key.width * dpr == 1 &&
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
