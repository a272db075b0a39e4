#pragma once

#include <cstdint>

namespace blockplan {

// One axis of the canvas, in canvas millimetres: the canvas itself and a
// wider band around it. Repeated items (scale bar segments, bays, lots)
// that lie wholly outside the band are not recorded. The band is wide
// enough that an ordinary plan loses nothing, even the parts the canvas
// cuts off; it only bites on absurd inputs, where it keeps the loops short.
struct AxisWindow {
    double canvasLo = 0;
    double canvasHi = 0;
    double bandLo = 0;
    double bandHi = 0;
};

// The canvas runs from 0 to canvasExtent; the band reaches margin beyond
// either end.
AxisWindow MakeAxisWindow(double canvasExtent, double margin);

// The whole numbers first, first + 1, ..., first + count - 1 (as doubles,
// since they may lie far beyond any integer type).
struct IndexRange {
    double first = 1;
    std::int64_t count = 0;

    double At(std::int64_t j) const { return first + static_cast<double>(j); }
};

// Most items one loop records. More than this within the canvas would lie
// closer together than a tenth of a millimetre, finer than any screen or
// bitmap shows.
inline constexpr std::int64_t kMaxItemsPerLoop = 2048;

// The whole numbers k, kFrom <= k <= kTo, whose item spans
// origin + k * step + [extentLo, extentHi] along the axis (the two extents
// in either order) and meets the window's band. When more than
// kMaxItemsPerLoop do, only those meeting the canvas itself count, and of
// them at most kMaxItemsPerLoop from the first on. Any value that is not a
// number gives an empty range.
IndexRange ItemsInWindow(double kFrom, double kTo, double origin, double step, double extentLo, double extentHi,
                         const AxisWindow& window);

}  // namespace blockplan
