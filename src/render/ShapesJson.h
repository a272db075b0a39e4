#pragma once

#include <string>

#include "canvas/Canvas.h"

namespace render {

// The canvas's picture as JSON, for checking a drawing without pixels:
//   {"width": ScaleWidth, "height": ScaleHeight, "shapes": [...]}
// with the shapes in drawing order, each one of
//   {"kind": "line" | "box" | "fill", "x1", "y1", "x2", "y2", "colour": [r, g, b], "style": "solid" | "dashdot"}
//   {"kind": "circle", "x", "y", "r", "colour"}
//   {"kind": "text", "x", "y", "text", "colour"}
// in canvas millimetres ("box" an outline, "fill" a filled box), and each
// with its "layer" (a string, empty when the drawing set none). Numbers are
// written in the shortest form that reads back to the same double; values
// that are not finite are written as null. Text is escaped, and bytes that
// are not valid UTF-8 become U+FFFD.
std::string ShapesToJson(const canvas::Canvas& canvas);

}  // namespace render
