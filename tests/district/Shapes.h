#pragma once

#include "district/Polygon.h"

namespace district::test {

// The ring of an axis-parallel rectangle, counter-clockwise from its
// south-west corner.
inline Ring Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

}  // namespace district::test
