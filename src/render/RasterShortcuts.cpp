#include "render/RasterShortcuts.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {
namespace {

// Runs of fewer pixels than this are written into an image straight.
constexpr qint64 kLargestRunWrittenStraight = 4096;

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

bool ThirtyTwoBits(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

RasterShortcuts::RasterShortcuts(QPainter& painter, std::uint64_t& painterDraws)
    : painter_(painter), painterDraws_(painterDraws) {
    QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    if (device == nullptr || engine == nullptr || device->devType() != QInternal::Image ||
        engine->type() != QPaintEngine::Raster)
        return;
    QImage* image = static_cast<QImage*>(device);
    const QTransform toDevice = painter.deviceTransform();
    // Anything that blends, cuts or aliases the pixels differently is the
    // raster engine's alone.
    if (!ThirtyTwoBits(image->format()) || painter.hasClipping() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1 ||
        painter.testRenderHint(QPainter::Antialiasing) || toDevice.type() > QTransform::TxTranslate ||
        toDevice.dx() != std::round(toDevice.dx()) || toDevice.dy() != std::round(toDevice.dy()))
        return;
    image_ = image;
    shift_ = QPointF(toDevice.dx(), toDevice.dy());
    bounds_ = image->rect();
    rowColours_.resize(static_cast<std::size_t>(bounds_.height()));
}

// Rounded as the raster engine rounds a fill's edges, to the nearest pixel
// edge.
void RasterShortcuts::Add(QRgb colour, const QRectF& rect) {
    if (!Active()) {
        ++painterDraws_;
        painter_.fillRect(rect, QColor(colour));
        return;
    }
    const QRectF shifted = rect.translated(shift_);
    AddPixels(colour, QRect(QPoint(qRound(shifted.left()), qRound(shifted.top())),
                            QPoint(qRound(shifted.right()) - 1, qRound(shifted.bottom()) - 1)));
}

// The raster engine's line drawer takes the ends at 1/64 pixel, truncated;
// the column or row holding the line; along it, from the pixel the start
// rounds to up to the one before the pixel the end rounds to.
bool RasterShortcuts::AddLine(QRgb colour, const QLineF& line) {
    if (!Active()) return false;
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

// A raster fill costs a call per pixel row, which makes a run of bands a
// pixel or two apart expensive: pixels that adjoin are joined into one.
void RasterShortcuts::AddPixels(QRgb colour, const QRect& pixels) {
    if (pixels.isEmpty()) return;  // a fill that covers no pixel
    if (held_ && colour == colour_) {
        const bool sameRows = pixels.top() == run_.top() && pixels.bottom() == run_.bottom();
        const bool adjoin = Adjoin(pixels);
        // Runs waiting beside this one share its rows; it keeps them.
        if (adjoin && (sameRows || beside_.empty())) {
            run_ |= pixels;
            return;
        }
        // Upright bands side by side span the same rows. Written one after
        // the other, each would touch a cache line on every row; written
        // together, a row at a time, they share them.
        if (!adjoin && sameRows) {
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

void RasterShortcuts::Flush() {
    if (!held_) return;
    held_ = false;
    // A large area alone goes to the raster engine, which fills it faster
    // still.
    if (beside_.empty() && static_cast<qint64>(run_.width()) * run_.height() >= kLargestRunWrittenStraight) {
        ++painterDraws_;
        painter_.fillRect(run_.translated(-qRound(shift_.x()), -qRound(shift_.y())), QColor(colour_));
        return;
    }
    beside_.push_back(run_);
    WritePixels();
}

// The held run and those beside it, all on the same rows, row by row,
// straight into the image.
void RasterShortcuts::WritePixels() {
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
    if (top > bottom) return;
    const QRgb opaque = 0xff000000u | colour_;
    // A network level's upright bands cross its level ones, which have set
    // whole rows to the same colour already: such rows are skipped.
    const RowColour whole{opaque, painterDraws_};
    // The painter hands the image over until endNativePainting().
    painter_.beginNativePainting();
    const qsizetype bytesPerLine = image_->bytesPerLine();
    uchar* line = image_->bits() + static_cast<qsizetype>(top) * bytesPerLine;
    for (int y = top; y <= bottom; ++y, line += bytesPerLine) {
        RowColour& known = rowColours_[static_cast<std::size_t>(y - bounds_.top())];
        if (known == whole) continue;
        auto* row = reinterpret_cast<QRgb*>(line);
        for (const int column : single_) row[column] = opaque;
        for (const int column : double_) row[column] = row[column + 1] = opaque;
        for (const auto& [column, width] : wider_) FillRow(row + column, width, opaque);
        known = fullWidth ? whole : RowColour{};
    }
    painter_.endNativePainting();
}

// Whether the run and the pixels make one rectangle together.
bool RasterShortcuts::Adjoin(const QRect& pixels) const {
    const bool sameRows = pixels.top() == run_.top() && pixels.bottom() == run_.bottom();
    const bool sameColumns = pixels.left() == run_.left() && pixels.right() == run_.right();
    const bool columnsMeet = pixels.left() <= run_.right() + 1 && pixels.right() + 1 >= run_.left();
    const bool rowsMeet = pixels.top() <= run_.bottom() + 1 && pixels.bottom() + 1 >= run_.top();
    return (sameRows && columnsMeet) || (sameColumns && rowsMeet);
}

}  // namespace render
