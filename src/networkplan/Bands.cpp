/*
 * Draws a run of parallel bands with a limited number of filled boxes. DrawBandRun rejects
 * unusable numbers and then picks a route: bands that touch or lie too close become one box
 * through FillCoveredArea, short runs go to DrawEach, and long runs are first cut down to the
 * bands that reach the canvas. Both routes end in FillBand, the one place where "across" and
 * "along" become x and y, so the rest of the arithmetic is the same for both directions. Nothing
 * is kept between calls.
 */
#include "networkplan/Bands.h"

#include <algorithm>
#include <cmath>

namespace networkplan {

namespace {

// last is tested for NaN only, because +infinity is allowed there. Spacing must not be 0, as
// DrawBandRun divides by it.
bool IsUsable(const BandRun& run) {
    return std::isfinite(run.first) && !std::isnan(run.last) && std::isfinite(run.origin) &&
           std::isfinite(run.spacing) && run.spacing != 0 && std::isfinite(run.thickness) && std::isfinite(run.shift) &&
           std::isfinite(run.spanFrom) && std::isfinite(run.spanLength);
}

// Leading edge of band i across the stacking axis, as the bands are specified.
double LeadingEdge(const BandRun& run, double i) {
    return run.origin + i * run.spacing - run.thickness / 2 + run.shift;
}

void FillBand(canvas::Canvas& canvas, const BandRun& run, double acrossFrom, double acrossTo, double alongFrom,
              double alongTo) {
    if (run.direction == BandDirection::Horizontal) {
        canvas.FillBox(alongFrom, acrossFrom, alongTo, acrossTo, run.colour);
    } else {
        canvas.FillBox(acrossFrom, alongFrom, acrossTo, alongTo, run.colour);
    }
}

// One box over the bands `from` to `to` (whole numbers), clipped to the
// canvas; nothing when that leaves no area.
void FillCoveredArea(canvas::Canvas& canvas, const BandRun& run, double from, double to, double acrossLength,
                     double alongLength) {
    const double half = std::abs(run.thickness) / 2;
    const double centreFrom = run.origin + from * run.spacing + run.shift;
    const double centreTo = run.origin + to * run.spacing + run.shift;
    // With a negative spacing centreTo lies before centreFrom, hence min and max. Bands 0 to 3
    // with origin 10, spacing 2 and thickness 2 have centres 10 to 16 and cover 9 to 17. An
    // infinite last gives an infinite centre, which the clipping brings back to the canvas edge.
    const double acrossFrom = std::max(std::min(centreFrom, centreTo) - half, 0.0);
    const double acrossTo = std::min(std::max(centreFrom, centreTo) + half, acrossLength);
    const double spanEnd = run.spanFrom + run.spanLength;
    const double alongFrom = std::max(std::min(run.spanFrom, spanEnd), 0.0);
    const double alongTo = std::min(std::max(run.spanFrom, spanEnd), alongLength);
    // Written as negated tests so that a NaN, which fails every comparison, also draws nothing.
    if (!(acrossFrom < acrossTo) || !(alongFrom < alongTo)) return;
    FillBand(canvas, run, acrossFrom, acrossTo, alongFrom, alongTo);
}

void DrawEach(canvas::Canvas& canvas, const BandRun& run, double from, double count) {
    // count is at most kMaxBandsPerRun here, so the cast is in range.
    const long long bands = static_cast<long long>(count);
    for (long long k = 0; k < bands; ++k) {
        const double i = from + static_cast<double>(k);
        const double edge = LeadingEdge(run, i);
        // Boxes are not clipped here, so a band may reach past the canvas edge.
        FillBand(canvas, run, edge, edge + run.thickness, run.spanFrom, run.spanFrom + run.spanLength);
    }
}

}  // namespace

double FinestBandSpacing(const canvas::Canvas& canvas) {
    return std::max(kFinestBandSpacingMm, canvas.FinestDetail());
}

void DrawBandRun(canvas::Canvas& canvas, const BandRun& run) {
    if (!IsUsable(run)) return;
    const double first = run.first;
    // A fractional last is cut to the last whole band: 5.7 ends at band 5. Infinity stays
    // infinite.
    const double last = std::floor(run.last);
    if (last < first) return;

    const bool horizontal = run.direction == BandDirection::Horizontal;
    const double acrossLength = horizontal ? canvas.ScaleHeight() : canvas.ScaleWidth();
    const double alongLength = horizontal ? canvas.ScaleWidth() : canvas.ScaleHeight();
    if (!std::isfinite(acrossLength) || !std::isfinite(alongLength)) return;

    const double spacing = std::abs(run.spacing);
    const double thickness = std::abs(run.thickness);
    if (thickness >= spacing || spacing < FinestBandSpacing(canvas)) {
        FillCoveredArea(canvas, run, first, last, acrossLength, alongLength);
        return;
    }

    // Both ends count: bands 3 to 7 are 5. With an infinite last the count is infinite too and
    // falls through to the narrowing below.
    const double count = last - first + 1;
    if (count <= kMaxBandsPerRun) {
        DrawEach(canvas, run, first, count);
        return;
    }

    // Too many bands: keep those whose band can touch the canvas. Band i
    // touches it when its centre lies within half a thickness of [0, length].
    const double spanEnd = run.spanFrom + run.spanLength;
    if (std::max(run.spanFrom, spanEnd) < 0 || std::min(run.spanFrom, spanEnd) > alongLength) return;
    const double centreOfBandZero = run.origin + run.shift;
    // a and b are the band numbers whose edges just touch the two canvas sides. With centre 100,
    // spacing 2, thickness 1 and length 200 they are -50.25 and 50.25, which leaves bands -50 to
    // 50. A negative spacing swaps them, so min and max are taken below.
    const double a = (-thickness / 2 - centreOfBandZero) / run.spacing;
    const double b = (acrossLength + thickness / 2 - centreOfBandZero) / run.spacing;
    const double from = std::max(first, std::ceil(std::min(a, b)));
    const double to = std::min(last, std::floor(std::max(a, b)));
    // Fails when no band of the run reaches the canvas.
    if (!(from <= to)) return;
    if (to - from + 1 <= kMaxBandsPerRun) {
        DrawEach(canvas, run, from, to - from + 1);
    } else {
        FillCoveredArea(canvas, run, from, to, acrossLength, alongLength);
    }
}

}  // namespace networkplan
