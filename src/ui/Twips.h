#pragma once

#include <QRect>

namespace ui {

// Layout positions are given in twips; at 96 dpi a pixel is 15 twips, and
// Qt scales device-independent pixels on high-density screens.
inline int Px(double twips) {
    return static_cast<int>(twips / 15.0 + 0.5);
}
inline QRect TwipsRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace ui
