#include "blockplan/VisibleRange.h"

#include <algorithm>
#include <cmath>

namespace blockplan {

namespace {

struct Bounds {
    double first = 1;
    double last = 0;

    bool Empty() const { return !(first <= last); }
    // Infinite when the range is unbounded above.
    double Count() const { return Empty() ? 0 : last - first + 1; }
};

Bounds Solve(double kFrom, double kTo, double origin, double step, double extentLo, double extentHi, double lo,
             double hi) {
    const Bounds none;
    if (std::isnan(kFrom) || std::isnan(kTo) || std::isnan(origin) || std::isnan(step) || std::isnan(extentLo) ||
        std::isnan(extentHi) || std::isnan(lo) || std::isnan(hi)) {
        return none;
    }
    const double nearSide = std::min(extentLo, extentHi);
    const double farSide = std::max(extentLo, extentHi);
    // The item meets [lo, hi] exactly when origin + k * step lies in [qLo, qHi].
    const double qLo = lo - farSide;
    const double qHi = hi - nearSide;
    if (!(qLo <= qHi)) return none;

    double kLo = 0;
    double kHi = 0;
    if (step == 0) {
        if (!(origin >= qLo && origin <= qHi)) return none;
        kLo = kFrom;
        kHi = kTo;
    } else {
        double a = (qLo - origin) / step;
        double b = (qHi - origin) / step;
        if (step < 0) std::swap(a, b);
        if (std::isnan(a) || std::isnan(b)) return none;
        // One more on either side makes up for rounding in the division;
        // the band is generous, so an extra item costs nothing.
        kLo = std::ceil(a) - 1;
        kHi = std::floor(b) + 1;
    }
    return Bounds{std::max(kFrom, kLo), std::min(kTo, kHi)};
}

}  // namespace

AxisWindow MakeAxisWindow(double canvasExtent, double margin) {
    return AxisWindow{0, canvasExtent, -margin, canvasExtent + margin};
}

IndexRange ItemsInWindow(double kFrom, double kTo, double origin, double step, double extentLo, double extentHi,
                         const AxisWindow& window) {
    const double cap = static_cast<double>(kMaxItemsPerLoop);
    Bounds bounds = Solve(kFrom, kTo, origin, step, extentLo, extentHi, window.bandLo, window.bandHi);
    if (!(bounds.Count() <= cap)) {
        bounds = Solve(kFrom, kTo, origin, step, extentLo, extentHi, window.canvasLo, window.canvasHi);
    }
    const double count = std::min(bounds.Count(), cap);
    if (bounds.Empty() || !(count >= 1)) return IndexRange{};
    // count lies in [1, cap] here, so the conversion is exact.
    return IndexRange{bounds.first, static_cast<std::int64_t>(count)};
}

}  // namespace blockplan
