#pragma once

#include "canvas/Canvas.h"

namespace networkplan {

// Centre lines closer than this (canvas millimetres), or than the canvas's
// FinestDetail when that is coarser, are more than the target can show
// apart; such bands are drawn as the area they cover.
inline constexpr double kFinestBandSpacingMm = 0.05;
// Most filled boxes one run of bands draws; a run with more bands than this
// is drawn clipped to the canvas, or as the area it covers.
inline constexpr double kMaxBandsPerRun = 4096;

// Which way the bands run: Horizontal bands span the x direction and are
// stacked along y; Vertical bands span y and are stacked along x.
enum class BandDirection { Horizontal, Vertical };

// A run of parallel filled bands: for every whole i from `first` while
// i <= `last`, a band whose leading edge lies at
// origin + i * spacing - thickness / 2 + shift across the stacking axis,
// `thickness` thick, reaching from spanFrom to spanFrom + spanLength along
// the band. All in canvas millimetres. `first` is a whole number; `last`
// may be any number, +infinity included.
struct BandRun {
    BandDirection direction = BandDirection::Horizontal;
    double first = 0;
    double last = 0;
    double origin = 0;
    double spacing = 0;
    double thickness = 0;
    double shift = 0;
    double spanFrom = 0;
    double spanLength = 0;
    canvas::Colour colour;
};

// Draws the run onto the canvas as filled boxes, at a cost bounded by
// kMaxBandsPerRun:
// - ordinary runs (bands thinner than their spacing, spacing at least
//   FinestBandSpacing(canvas), at most kMaxBandsPerRun bands) draw every
//   band;
// - bands at least as thick as their spacing, or closer than
//   FinestBandSpacing(canvas), draw one box over the area they cover,
//   clipped to the canvas;
// - longer runs draw only the bands that touch the canvas (or the area they
//   cover, when those are still too many).
// A run with a spacing of 0 or any number that is not finite (apart from
// `last` = +infinity) draws nothing.
void DrawBandRun(canvas::Canvas& canvas, const BandRun& run);

// The closest spacing at which bands are drawn one by one on this canvas.
double FinestBandSpacing(const canvas::Canvas& canvas);

}  // namespace networkplan
