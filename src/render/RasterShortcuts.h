#pragma once

#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <cstdint>
#include <utility>
#include <vector>

class QImage;
class QPainter;

namespace render {

// Opaque fills and one-pixel upright or level solid lines, set as the
// pixels Qt's raster engine would paint for them, without its work per
// call. Fills whose pixels adjoin are joined into one, and small runs are
// written into the image's memory straight.
//
// Taken only where that imitation is known to hold: a QImage of 32 bits a
// pixel (RGB32, ARGB32, ARGB32_Premultiplied) painted by the raster
// engine, with no clip, source-over at full opacity, and a transform that
// moves by whole device pixels alone. Anywhere else every call goes to the
// painter as it is, so vector devices get plain shapes.
//
// The straight writes are safe against the painter that stays active on
// the image: each batch of them sits between
// QPainter::beginNativePainting(), which flushes the painter's pipeline
// and hands the device over, and endNativePainting(), which hands it back
// before the painter draws again. The pointer to the pixels is taken
// inside that bracket every time, never kept across the painter's work.
// Nothing else of the painter's state is touched, so no state needs
// restoring.
//
// The rounding imitated here is the raster engine's own, not a documented
// promise; the pixel comparison with plain QPainter in the tests is what
// holds it to Qt's.
class RasterShortcuts {
public:
    // painterDraws counts what the painter draws itself; it must grow
    // whenever the painter may have changed a pixel, which ends what this
    // knows about whole rows.
    RasterShortcuts(QPainter& painter, std::uint64_t& painterDraws);

    // Whether the shortcuts are taken; lines may then go in through AddLine.
    bool Active() const { return image_ != nullptr; }

    // An opaque fill of the rectangle in painter coordinates.
    void Add(QRgb colour, const QRectF& rect);

    // An upright or level solid line of a one-pixel cosmetic pen, as the
    // raster engine's line drawer inks it. False, with nothing done, when
    // the line is neither or the shortcuts are not taken.
    bool AddLine(QRgb colour, const QLineF& line);

    // Sets what is held: before the painter draws anything itself.
    void Flush();

private:
    // A row of the image known to hold one colour only, for as long as the
    // painter has drawn nothing since: only this run's own writes leave the
    // count of the painter's draws as it was.
    struct RowColour {
        QRgb colour = 0;
        std::uint64_t painterDraws = 0;
        friend bool operator==(const RowColour&, const RowColour&) = default;
    };

    void AddPixels(QRgb colour, const QRect& pixels);
    void WritePixels();
    bool Adjoin(const QRect& pixels) const;

    QPainter& painter_;
    std::uint64_t& painterDraws_;
    QImage* image_ = nullptr;
    QPointF shift_;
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

}  // namespace render
